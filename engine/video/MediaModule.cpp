#include "engine/video/MediaModule.h"

#include <mutex>

#include "engine/platform/SharedLibrary.h"

namespace veyra::media {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "libveyra_media.so";

struct Loaded {
    std::mutex mutex;
    const Api* api = nullptr;  ///< from the usual places, once found
    fs::path testFolder;       ///< when set, the only folder searched
};
Loaded& State() {
    static Loaded loaded;
    return loaded;
}

/// The folder of the running program, or empty.
fs::path ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

/// Opens the module in `folder`; null with `error` appended to when it can't.
const Api* OpenIn(const fs::path& folder, std::string& error) {
    if (folder.empty()) return nullptr;
    const fs::path file = folder / kFileName;
    std::string why;
    void* handle = OpenSharedLibrary(file, why);
    if (!handle) {
        if (fs::exists(file)) error += "; " + why;
        return nullptr;
    }
    const Api* (*entry)() = nullptr;
    const Api* api = FindFunction(handle, kEntryPoint, entry, why) ? entry() : nullptr;
    if (!api || api->version != kApiVersion) {
        error += "; " + file.string() + " is not a video module of this build";
        return nullptr;  // the handle stays open: a library may not like being closed
    }
    return api;
}

}  // namespace

const Api* Library(std::string& error) {
    Loaded& s = State();
    std::lock_guard lock(s.mutex);
    std::string why;
    if (!s.testFolder.empty()) {
        if (const Api* api = OpenIn(s.testFolder, why)) return api;
        error = "the video module " + std::string(kFileName) + " is not in " + s.testFolder.string() + why;
        return nullptr;
    }
    if (s.api) return s.api;
    for (const fs::path& folder : {ProgramFolder(), fs::path(VEYRA_MODULE_DIR)})
        if ((s.api = OpenIn(folder, why))) return s.api;
    error = "the video module " + std::string(kFileName) + " is missing (looked next to the program and in " +
            VEYRA_MODULE_DIR + ")" + why;
    return nullptr;
}

bool IsLoaded() {
    std::lock_guard lock(State().mutex);
    return State().api != nullptr;
}

void SetModuleFolderForTests(const fs::path& folder) {
    std::lock_guard lock(State().mutex);
    State().testFolder = folder;
}

}  // namespace veyra::media
