#pragma once
/// The numbered flag lists that managers keep in the save store.

#include <string>
#include <string_view>
#include <vector>

namespace veyra::game {

/// The index of flag `number` in `flags`, whose first flag is number `first`; -1, with a
/// warning naming `what`, when the number lies outside the list.
int FlagIndex(const std::vector<bool>& flags, int number, int first, std::string_view what);

/// `saved` when it holds exactly `count` flags, else `count` cleared flags. When the store
/// holds `key` but not as `count` flags (damaged, edited by hand, written by another version),
/// the save file is first kept aside as it was (`DataManager::KeepCopyAside`) and a warning
/// names the key and both lengths.
std::vector<bool> WholeOrCleared(std::string_view key, const std::vector<bool>& saved, size_t count);

/// One flag list saved under `key`, numbered from `first`, over a vector that its manager
/// owns (and shows under its own field name):
///
///     std::vector<bool> _conditionFlgs;
///     FlagSet flags_{"isComplate", kFirst, _conditionFlgs};
///
/// Numbers outside the list are refused with a warning naming the operation.
/// @warning The set refers to the manager's vector: declare it after that vector.
class FlagSet {
public:
    FlagSet(std::string key, int first, std::vector<bool>& flags)
        : key_(std::move(key)), first_(first), flags_(flags) {}
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

    /// Reads the saved list into the vector: whole, or `count` cleared flags (see
    /// `WholeOrCleared`). Returns the length of the list as it was saved (0 when absent).
    size_t Load(int count);
    /// The flag of `number`; false, with a warning naming `what`, outside the list.
    bool Get(int number, std::string_view what) const;
    /// Sets the flag of `number` in memory; false, with a warning naming `what`, outside.
    bool Set(int number, bool value, std::string_view what);
    /// Writes the list into the store (not to the file).
    void Store() const;
    /// `Store`, then saves the file.
    void StoreAndSave() const;

    const std::string& Key() const { return key_; }

private:
    std::string key_;
    int first_;
    std::vector<bool>& flags_;
};

}  // namespace veyra::game
