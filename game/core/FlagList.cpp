/*
 * Converts flag numbers into checked indices and moves whole flag lists between a manager's vector
 * and the save store. A FlagSet holds no flags of its own: Load fills the manager's vector, Get
 * and Set work on it in memory, and nothing reaches the store until Store is called. An empty
 * vector refuses any number.
 */
#include "game/core/FlagList.h"

#include <string>

#include "engine/log/Log.h"
#include "game/core/DataManager.h"

namespace veyra::game {

int FlagIndex(const std::vector<bool>& flags, int number, int first, std::string_view what) {
    // With `first` 1 and five flags, number 5 gives index 4; 0 gives -1 and 6 gives 5, and both
    // are refused.
    long index = static_cast<long>(number) - first;
    if (index < 0 || index >= static_cast<long>(flags.size())) {
        LogWarning(std::string(what) + ": " + std::to_string(number) + " has no flag; ignored");
        return -1;
    }
    return static_cast<int>(index);
}

std::vector<bool> WholeOrCleared(std::string_view key, const std::vector<bool>& saved, size_t count) {
    if (saved.size() == count) return saved;
    // An absent key also fails the length test, but that is normal for a new save, so only a key
    // with text is reported and copied aside.
    if (!DataManager::GetString(key, "").empty()) {
        LogWarning("The saved \"" + std::string(key) + "\" holds " + std::to_string(saved.size()) +
                   " flags instead of " + std::to_string(count) + "; they are cleared");
        DataManager::KeepCopyAside("held \"" + std::string(key) + "\" with " + std::to_string(saved.size()) +
                                   " flags instead of " + std::to_string(count));
    }
    return std::vector<bool>(count, false);
}

size_t FlagSet::Load(int count) {
    const std::vector<bool> saved = DataManager::GetList(key_, {});
    flags_ = WholeOrCleared(key_, saved, static_cast<size_t>(count));
    // This is the length before any clearing, so it can differ from `count`.
    return saved.size();
}

bool FlagSet::Get(int number, std::string_view what) const {
    const int i = FlagIndex(flags_, number, first_, what);
    // The index is tested first, so -1 never reaches the vector.
    return i >= 0 && flags_[i];
}

bool FlagSet::Set(int number, bool value, std::string_view what) {
    const int i = FlagIndex(flags_, number, first_, what);
    if (i < 0) return false;
    flags_[i] = value;
    return true;
}

void FlagSet::Store() const {
    DataManager::SetList(key_, flags_);
}

void FlagSet::StoreAndSave() const {
    Store();
    DataManager::Save();
}

}  // namespace veyra::game
