// Fuzz target: the save reader. Each input is written as the save file and read by a fresh
// store. Whatever it holds, the load must not crash or throw, and a file it refuses must be
// kept aside byte for byte.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "game/core/DataManager.h"

namespace fs = std::filesystem;
using veyra::game::DataManager;

namespace {
fs::path g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/veyra-fuzz-save-XXXXXX";
    g_folder = mkdtemp(pattern);
    veyra::SetPrivateFolder(g_folder);
    veyra::Logger::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path file = g_folder / DataManager::FileName();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_folder)) fs::remove_all(entry.path(), ec);
    if (!veyra::WriteWholeFile(file, bytes)) std::abort();

    DataManager::ResetForTests();
    try {
        DataManager::GetInt("BGM", 0);
        for (const char* key : {"isComplate", "isGet", "isUse", "getBonus", "isOpen", "Event"})
            DataManager::GetList(key, {});
    } catch (...) {
        std::fprintf(stderr, "a load threw\n");
        std::abort();
    }
    if (!fs::exists(file)) {  // refused: it must lie aside unchanged
        auto copy = veyra::ReadWholeFile(g_folder / (DataManager::FileName() + ".corrupt.1"));
        if (!copy || *copy != bytes) {
            std::fprintf(stderr, "a refused file was not kept aside as it was\n");
            std::abort();
        }
    }
    return 0;
}
