#pragma once
/// The application's private folder, and whole-file reads and writes.
///
/// Everything the game keeps between runs lives in one private folder. By default that is
/// the platform's per-user folder for the build's company and product names; tests and the
/// `--save-dir` option point it elsewhere with `SetPrivateFolder`.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veyra {

/// The private folder, created if missing. Default: the platform's per-user preference
/// folder for (VEYRA_COMPANY, VEYRA_PRODUCT); when the platform has none, the current
/// folder (logged as an error).
std::filesystem::path PrivateFolder();
/// Replaces the private folder for the rest of the process (tests, `--save-dir`).
/// An empty path goes back to the default.
/// @warning Whoever has already asked for the folder keeps the old answer; the save store
/// reads it once, at its first use.
void SetPrivateFolder(const std::filesystem::path& folder);

/// The whole file as bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
/// Truncates and writes the file in place. False (logged) on failure.
/// @warning A crash in the middle leaves a partial file; use `AtomicWriteFile` for data that
/// must survive.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
/// What `ReadRegularFile` found.
struct BoundedRead {
    std::optional<std::string> bytes;  ///< the whole file; nullopt on any refusal
    std::string error;                 ///< why not, e.g. "is not a regular file"
};
/// The whole file, if it is a regular file of at most `maxBytes` bytes. It is opened so that
/// a FIFO or a device cannot block the call, checked after opening (so a symlink to a device
/// is refused too), and never read past `maxBytes` + 1 bytes.
BoundedRead ReadRegularFile(const std::filesystem::path& path, size_t maxBytes);

/// Replaces the file as one step: writes a temporary of its own ("<path>.tmp.<unique>") in
/// the same folder, flushes it to disk, renames it over `path` and flushes the folder, all
/// while holding an exclusive lock on "<path>.lock", so that two processes saving the same
/// file never touch each other's temporary. On any failure before the rename it logs,
/// removes the temporary, leaves the old file untouched and returns false. After a crash at
/// any point the file holds either all of the old bytes or all of the new ones (a killed
/// writer leaves its temporary behind; see `RemoveStaleTemporaries`).
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Removes the temporaries that killed `AtomicWriteFile`s of `path` left behind (also the
/// old fixed "<path>.tmp"), under the same lock, so a save in progress elsewhere is safe.
/// Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& path);

/// An exclusive advisory lock on a lock file, held while the object lives (and released by
/// the system when the process dies). Move-only.
class FileLock {
public:
    /// Takes the lock, waiting for another holder to let go. Nullopt (with `error`) when the
    /// lock file cannot be opened.
    static std::optional<FileLock> Wait(const std::filesystem::path& lockFile, std::string* error = nullptr);
    /// Takes the lock only if nobody holds it. Nullopt when it is held elsewhere (`held` set)
    /// or the lock file cannot be opened (`error` set).
    static std::optional<FileLock> Try(const std::filesystem::path& lockFile, bool* held = nullptr,
                                       std::string* error = nullptr);
    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

/// Called by `AtomicWriteFile` once the temporary is written and flushed, just before the
/// rename. Returning true simulates a crash there: the write stops, the temporary stays
/// behind as a dead process would leave it, the target is untouched, and the call returns
/// false. Pass an empty function to remove the hook. Tests only.
using AtomicWriteFault = std::function<bool(const std::filesystem::path& temporary)>;
void SetAtomicWriteFaultForTests(AtomicWriteFault fault);

/// A file's bytes mapped read-only into memory: pages are read when first touched, so a
/// reader that looks at parts of a large file (a font collection) makes no system call per
/// read. Unmapped when the last holder lets go.
class MappedFile {
public:
    /// Null when the file can't be opened or mapped (or is empty).
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const void* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    MappedFile(void* data, size_t size) : data_(data), size_(size) {}
    void* data_;
    size_t size_;
};

}  // namespace veyra
