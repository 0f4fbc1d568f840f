#include "game/core/BonusManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FlagList.h"
#include "game/core/ItemManager.h"

namespace veyra::game {

namespace {

constexpr const char* kKey = "getBonus";
constexpr int kFirstStageCondition = 2050;  // the bonus stage's progress flags start here
constexpr int kFirstStageItem = 1045;
constexpr int kLastStageItem = 1151;

}  // namespace

void BonusManager::OnCreated() {
    PersistentSingleton::OnCreated();
    _itemNum = kCount;
    std::vector<bool> saved = DataManager::GetList(kKey, {});
    _isGetFlgs = WholeOrCleared(kKey, saved, _itemNum);
    if (saved.empty()) StoreAndSave();
}

bool BonusManager::IsGet(BonusType type) const {
    int i = FlagIndex(_isGetFlgs, static_cast<int>(type), kFirst, "BonusManager::IsGet");
    return i >= 0 && _isGetFlgs[i];
}

int BonusManager::GetCount() const {
    return static_cast<int>(std::count(_isGetFlgs.begin(), _isGetFlgs.end(), true));
}

void BonusManager::SetFound(BonusType type) {
    SetFlag(type, true, "BonusManager::SetFound");
}

void BonusManager::AddItem(BonusType type) {
    int i = FlagIndex(_isGetFlgs, static_cast<int>(type), kFirst, "BonusManager::AddItem");
    if (i < 0) return;
    if (_isGetFlgs[i]) {
        LogWarning("BonusManager::AddItem: bonus " + std::to_string(static_cast<int>(type)) + " is already found");
        return;
    }
    SetFlag(type, true, "BonusManager::AddItem");
}

void BonusManager::ResetItem(BonusType type) {
    SetFlag(type, false, "BonusManager::ResetItem");
}

void BonusManager::SetFlag(BonusType type, bool found, const char* what) {
    int i = FlagIndex(_isGetFlgs, static_cast<int>(type), kFirst, what);
    if (i < 0) return;
    _isGetFlgs[i] = found;
    StoreAndSave();
}

void BonusManager::Setup() {
    ConditionManager* conditions = ConditionManager::instance();
    if (!conditions || !conditions->IsComplate(ConditionType::Escape)) return;
    if (SceneManager::Current().ActiveSceneName() != "GameScene4") return;
    Log("BonusManager::Setup: the bonus caption comes with the bonus stage");
}

void BonusManager::ResetAll() {
    DataManager::DeferSaves gathered;
    std::fill(_isGetFlgs.begin(), _isGetFlgs.end(), false);
    ConditionManager* conditions = ConditionManager::instance();
    if (conditions)
        for (int n = ConditionManager::kFirst; n <= ConditionManager::kLast; ++n)
            if (n >= kFirstStageCondition) conditions->ResetCondition(static_cast<ConditionType>(n));
    for (int i = 0; i < _itemNum; ++i) ResetItem(static_cast<BonusType>(kFirst + i));
    if (ItemManager* items = ItemManager::instance())
        for (int n = ItemManager::kFirstItem; n <= ItemManager::kLastItem; ++n)
            if (n >= kFirstStageItem && n <= kLastStageItem) items->ResetItem(static_cast<ItemType>(n));
    if (conditions) conditions->ResetCondition(ConditionType::ShowBonusStageAlert);
    StoreAndSave();
}

void BonusManager::StoreAndSave() {
    DataManager::SetList(kKey, _isGetFlgs);
    DataManager::Save();
}

}  // namespace veyra::game
