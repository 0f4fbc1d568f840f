#pragma once
/// Helpers shared by the managers that keep numbered flag lists in the save store.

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

}  // namespace veyra::game
