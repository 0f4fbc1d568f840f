#pragma once
/// The application's private folder, and whole-file reads and writes.
///
/// Everything the game keeps between runs lives in one private folder. By default that is
/// the platform's per-user folder for the build's company and product names; tests and the
/// `--save-dir` option point it elsewhere with `SetPrivateFolder`.

#include <filesystem>
#include <functional>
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
/// Replaces the file as one step: writes "<path>.tmp" in the same folder, flushes it to
/// disk, renames it over `path` and flushes the folder. On any failure before the rename it
/// logs, removes the temporary, leaves the old file untouched and returns false. After a
/// crash at any point the file holds either all of the old bytes or all of the new ones.
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Called by `AtomicWriteFile` once the temporary is written and flushed, just before the
/// rename. Returning true simulates a crash there: the write stops, the temporary stays
/// behind as a dead process would leave it, the target is untouched, and the call returns
/// false. Pass an empty function to remove the hook. Tests only.
using AtomicWriteFault = std::function<bool(const std::filesystem::path& temporary)>;
void SetAtomicWriteFaultForTests(AtomicWriteFault fault);

}  // namespace veyra
