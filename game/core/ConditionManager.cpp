#include "game/core/ConditionManager.h"

#include "engine/log/Log.h"
#include "game/core/DataManager.h"
#include "game/core/FlagList.h"

namespace veyra::game {

namespace {

constexpr const char* kKey = "isComplate";

}  // namespace

void ConditionManager::OnCreated() {
    PersistentSingleton::OnCreated();
    _conditionNum = kLast - kFirst + 1;
    std::vector<bool> saved = DataManager::GetList(kKey, {});
    _conditionFlgs = WholeOrCleared(kKey, saved, _conditionNum);
    if (saved.size() != _conditionFlgs.size()) {
        Log("Conditiond 初期化 ");
        DataManager::SetList(kKey, _conditionFlgs);
        DataManager::Save();
    }
}

bool ConditionManager::IsComplate(ConditionType type) const {
    int i = FlagIndex(_conditionFlgs, static_cast<int>(type), kFirst, "IsComplate");
    return i >= 0 && _conditionFlgs[i];
}

void ConditionManager::ComplateCondition(ConditionType type) {
    Change(type, true, "ComplateCondition");
}

void ConditionManager::ResetCondition(ConditionType type) {
    Change(type, false, "ResetCondition");
}

void ConditionManager::Change(ConditionType type, bool value, const char* what) {
    int i = FlagIndex(_conditionFlgs, static_cast<int>(type), kFirst, what);
    if (i < 0) return;
    _conditionFlgs[i] = value;
    DataManager::SetList(kKey, _conditionFlgs);
    DataManager::Save();
}

}  // namespace veyra::game
