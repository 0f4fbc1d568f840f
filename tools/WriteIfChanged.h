#pragma once
// The build-time generators rewrite a file only when its bytes change, so that the build
// does not redo what depends on it.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace veyra::tools {

inline bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        if (in && old.str() == bytes) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace veyra::tools
