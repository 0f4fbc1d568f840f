#pragma once
// What the build-time art generators read of the assets folder: JSON files (comments
// allowed) and the picture entries of every manifest, each key's file and size.

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/art/Raster.h"

namespace veyra::tools {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtFailure("can't read " + path.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    nlohmann::json doc = nlohmann::json::parse(ReadFile(path), nullptr, false, /*ignore_comments=*/true);
    if (doc.is_discarded()) throw ArtFailure(path.string() + ": not valid JSON");
    return doc;
}

/// A picture entry: where its file goes (relative to an asset root) and its size.
struct Picture {
    std::string key;
    std::string file;
    int w = 256, h = 256;
};

/// Every picture entry of the manifests of `assets` (manifest*.json and manifest/*.json).
inline std::map<std::string, Picture> ReadPictures(const std::filesystem::path& assets) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(assets, ec))
        if (e.path().filename().string().starts_with("manifest") && e.path().extension() == ".json")
            files.push_back(e.path());
    for (auto& e : fs::directory_iterator(assets / "manifest", ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::map<std::string, Picture> out;
    for (const fs::path& f : files) {
        nlohmann::json doc = ReadJson(f);
        if (!doc.contains("picture")) continue;
        for (auto& [key, v] : doc["picture"].items()) {
            Picture p{key, v.is_string() ? v.get<std::string>() : v.value("file", std::string())};
            if (v.is_object() && v.contains("size") && v["size"].is_array() && v["size"].size() == 2) {
                p.w = v["size"][0].get<int>();
                p.h = v["size"][1].get<int>();
            }
            out[key] = p;
        }
    }
    return out;
}

}  // namespace veyra::tools
