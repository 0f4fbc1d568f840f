/*
 * Keeps the flags in a FlagSet that works on _conditionFlgs and is loaded on creation; both
 * setters go through Change.
 */
#include "game/core/ConditionManager.h"

#include "engine/log/Log.h"
#include "game/core/DataManager.h"
#include "game/core/FlagList.h"

namespace veyra::game {

void ConditionManager::OnCreated() {
    PersistentSingleton::OnCreated();
    // 2400 - 2001 + 1 = 400, both ends included.
    _conditionNum = kLast - kFirst + 1;
    // When the loaded count differs from the list's size, the list is written back at once.
    if (flags_.Load(_conditionNum) != _conditionFlgs.size()) {
        Log("Conditiond 初期化 ");
        flags_.StoreAndSave();
    }
}

bool ConditionManager::IsComplate(ConditionType type) const {
    return flags_.Get(static_cast<int>(type), "IsComplate");
}

void ConditionManager::ComplateCondition(ConditionType type) {
    Change(type, true, "ComplateCondition");
}

void ConditionManager::ResetCondition(ConditionType type) {
    Change(type, false, "ResetCondition");
}

void ConditionManager::Change(ConditionType type, bool value, const char* what) {
    // Saves only when Set reports success.
    if (flags_.Set(static_cast<int>(type), value, what)) flags_.StoreAndSave();
}

}  // namespace veyra::game
