/*
 * Reads, writes, locks and maps files and names the game's private folder. An atomic save holds
 * the lock beside its target while it writes a temporary, flushes it and renames it over the
 * target, so readers find either the old content or the new. The clean-up of leftover temporaries
 * takes the same lock and so can't delete one that a running save still needs. The folder override
 * and the test fault hook are process-wide and cleared by the process reset.
 */
#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/ProcessState.h"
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

// Call it before anything else that may set errno, such as close.
std::string ErrnoText() {
    return std::strerror(errno);
}

/// Writes all of `bytes` to `fd`, riding out short writes and signals.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    // A write may take less than asked: if 4 of 10 bytes go out, `p` moves on by 4 and 6 stay
    // left. Empty input counts as success without a write.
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
    // For an empty file this sets the fail bit on `out`, not on `in`, so the result is an empty
    // string and not nullopt.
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

BoundedRead ReadRegularFile(const fs::path& path, size_t maxBytes) {
    BoundedRead result;
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = "cannot be opened: " + ErrnoText();
        return result;
    }
    // Type and size come from the open descriptor, so they belong to the very file that is read
    // even if the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.error = "cannot be examined: " + ErrnoText();
    } else if (!S_ISREG(st.st_mode)) {
        result.error = "is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        std::string bytes;
        bytes.resize(static_cast<size_t>(st.st_size) + 1);  // one more shows a file that grew
        size_t got = 0;
        bool failed = false;
        // With a limit of 100 and a size of 10 the buffer starts at 11. A file that grew and fills
        // it makes it 22, then 44, 88 and at last 101: one byte over the limit is enough to tell
        // that the file is too large.
        while (got < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed = true;
                result.error = "cannot be read: " + ErrnoText();
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
            if (got > maxBytes) {
                failed = true;
                result.error = "is larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
            if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        if (!failed) {
            bytes.resize(got);
            result.bytes = std::move(bytes);
        }
    }
    ::close(fd);
    return result;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // Without this test a self-move would close the descriptor and lose the lock. Setting the
    // source to -1 leaves one owner, so the descriptor is closed once.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

namespace {

/// Opens the lock file and takes the lock with `operation` (LOCK_EX, maybe | LOCK_NB).
int OpenLocked(const fs::path& lockFile, int operation, bool* held, std::string* error) {
    // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock. The
    // file stays on disk afterwards: deleting it could let two processes lock different files of
    // the same name.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open the lock file " + lockFile.string() + ": " + ErrnoText();
        return -1;
    }
    while (::flock(fd, operation) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK && held)
            *held = true;
        else if (error)
            *error = "cannot lock " + lockFile.string() + ": " + ErrnoText();
        ::close(fd);
        return -1;
    }
    return fd;
}

// The lock needs a file of its own: a save replaces `path` by renaming, so a lock on `path` itself
// would stay with the old file.
fs::path LockFileOf(const fs::path& path) {
    fs::path lock = path;
    lock += ".lock";
    return lock;
}

/// A new temporary next to `path`, created exclusively, so no other writer shares it.
int CreateTemporary(const fs::path& path, fs::path& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path;
        // The process id tells processes apart and the counter tells saves within one apart, as in
        // "save.dat.tmp.4321.0". If a leftover already has that name, the next number is tried.
        temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

// Blocks until the lock is free. Separate opens conflict even within one process, so don't call
// this, or `AtomicWriteFile` for the same target, while holding the lock: the wait would never
// end.
std::optional<FileLock> FileLock::Wait(const fs::path& lockFile, std::string* error) {
    int fd = OpenLocked(lockFile, LOCK_EX, nullptr, error);
    if (fd < 0) return std::nullopt;
    return FileLock(fd);
}

std::optional<FileLock> FileLock::Try(const fs::path& lockFile, bool* held, std::string* error) {
    if (held) *held = false;
    int fd = OpenLocked(lockFile, LOCK_EX | LOCK_NB, held, error);
    if (fd < 0) return std::nullopt;
    return FileLock(fd);
}

bool AtomicWriteFile(const fs::path& path, std::string_view bytes) {
    fs::path temporary;
    auto fail = [&](const std::string& what) {
        LogError("Cannot save " + path.string() + ": " + what);
        std::error_code ec;
        if (!temporary.empty()) fs::remove(temporary, ec);
        return false;
    };

    std::string lockError;
    std::optional<FileLock> lock = FileLock::Wait(LockFileOf(path), &lockError);
    if (!lock) return fail(lockError);

    int fd = CreateTemporary(path, temporary);
    if (fd < 0) {
        // The text is built first, while errno is intact. Clearing the name then keeps `fail` from
        // removing a file that this call did not create.
        std::string why = "create a temporary next to it: " + ErrnoText();
        temporary.clear();
        return fail(why);
    }
    if (!WriteAll(fd, bytes)) {
        std::string why = ErrnoText();
        ::close(fd);
        return fail("write: " + why);
    }
    // Must come before the rename, or a power loss could leave the final name on a file whose
    // bytes never reached the disk.
    if (::fsync(fd) != 0) {
        std::string why = ErrnoText();
        ::close(fd);
        return fail("flush: " + why);
    }
    if (::close(fd) != 0) return fail("close: " + ErrnoText());

    // Unlike `fail`, this leaves the temporary in place, as a crash would.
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

int RemoveStaleTemporaries(const fs::path& path) {
    std::optional<FileLock> lock = FileLock::Wait(LockFileOf(path));
    if (!lock) return 0;
    // For "save.dat" the loop matches "save.dat.tmp" and "save.dat.tmp.4321.0", but neither
    // "save.dat.tmpl" nor "save.dat.lock".
    const std::string stem = path.filename().string() + ".tmp";
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != stem && !name.starts_with(stem + ".")) continue;
        // Separate error codes keep one unreadable entry from ending the loop, which stops when
        // `ec` is set.
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || typeError) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) Log("Removed " + std::to_string(removed) + " unfinished save(s) of " + path.filename().string());
    return removed;
}

void SetAtomicWriteFaultForTests(AtomicWriteFault fault) {
    FaultHook() = std::move(fault);
}

/// The real private folder, no write fault.
VEYRA_PROCESS_RESET(files) {
    OverrideFolder().clear();
    FaultHook() = {};
}

std::shared_ptr<const MappedFile> MappedFile::Open(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Stays MAP_FAILED for anything but a non-empty regular file; mmap refuses a length of zero,
    // so an empty file gives null like a missing one.
    void* data = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        data = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping stays
    if (data == MAP_FAILED) return nullptr;
    return std::shared_ptr<const MappedFile>(new MappedFile(data, static_cast<size_t>(st.st_size)));
}

MappedFile::~MappedFile() { ::munmap(data_, size_); }

}  // namespace veyra
