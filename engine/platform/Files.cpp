#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace veyra {

namespace fs = std::filesystem;

namespace {

fs::path& OverrideFolder() {
    static fs::path folder;
    return folder;
}

AtomicWriteFault& FaultHook() {
    static AtomicWriteFault hook;
    return hook;
}

fs::path DefaultFolder() {
    static fs::path folder = [] {
        if (char* pref = SDL_GetPrefPath(VEYRA_COMPANY, VEYRA_PRODUCT)) {
            fs::path p(pref);
            SDL_free(pref);
            return p;
        }
        LogError(std::string("No private folder from the platform (") + SDL_GetError() + "); using the current folder");
        return fs::current_path();
    }();
    return folder;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

/// Writes all of `bytes` to `fd`, riding out short writes and signals.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

/// Flushes a folder's entries (the rename) to disk.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

fs::path PrivateFolder() {
    fs::path folder = OverrideFolder().empty() ? DefaultFolder() : OverrideFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) LogError("Cannot create the private folder " + folder.string() + ": " + ec.message());
    return folder;
}

void SetPrivateFolder(const fs::path& folder) {
    OverrideFolder() = folder;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        LogError("Cannot write " + path.string());
        return false;
    }
    return true;
}

bool AtomicWriteFile(const fs::path& path, std::string_view bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    auto fail = [&](const std::string& what) {
        LogError("Cannot save " + path.string() + ": " + what);
        std::error_code ec;
        fs::remove(temporary, ec);
        return false;
    };

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open " + temporary.string() + ": " + ErrnoText());
    if (!WriteAll(fd, bytes)) {
        std::string why = ErrnoText();
        ::close(fd);
        return fail("write: " + why);
    }
    if (::fsync(fd) != 0) {
        std::string why = ErrnoText();
        ::close(fd);
        return fail("flush: " + why);
    }
    if (::close(fd) != 0) return fail("close: " + ErrnoText());

    if (FaultHook() && FaultHook()(temporary)) {
        LogError("Save of " + path.string() + " stopped before the rename (simulated crash)");
        return false;
    }

    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename: " + ErrnoText());
    // The new bytes are in place; a failed folder flush only weakens durability.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!SyncFolder(folder)) LogWarning("Cannot flush the folder " + folder.string() + ": " + ErrnoText());
    return true;
}

void SetAtomicWriteFaultForTests(AtomicWriteFault fault) {
    FaultHook() = std::move(fault);
}

}  // namespace veyra
