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

constexpr int kFirstStageCondition = 2050;  // the bonus stage's progress flags start here
constexpr int kFirstStageItem = 1045;
constexpr int kLastStageItem = 1151;

}  // namespace

void BonusManager::OnCreated() {
    PersistentSingleton::OnCreated();
    _itemNum = kCount;
    if (flags_.Load(_itemNum) == 0) StoreAndSave();
}

bool BonusManager::IsGet(BonusType type) const {
    return flags_.Get(static_cast<int>(type), "BonusManager::IsGet");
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
    if (flags_.Set(static_cast<int>(type), found, what)) StoreAndSave();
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
    flags_.StoreAndSave();
}

}  // namespace veyra::game
