#include "game/rooms/GameManager.h"

#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game {
GameManager* GameManager::instance() {
    return SlotOf<GameManager>().Get();
}

const PlaySceneManager::Policy& GameManager::policy() const {
    static const Policy policy{.slideDistance = kSlideDistance};
    return policy;
}

void GameManager::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(View1));
    f.Field(VEYRA_FIELD(View2));
    f.Field(VEYRA_FIELD(View3));
    f.Field(VEYRA_FIELD(View4));
    f.Field(VEYRA_FIELD(ScrewRemoverGame));
    ReflectShared(f, true);
}

void GameManager::OnCreated() {
    SlotOf<GameManager>() = this;
    PlaySceneManager::OnCreated();
}

void GameManager::StartScene() {
    if (ItemManager* items = ItemManager::instance()) items->SetItemList();
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
    if (ConditionManager* conditions = ConditionManager::instance()) conditions->ResetCondition(ConditionType::Escape);
    if (ItemManager* items = ItemManager::instance()) items->ResetItem(ItemType::EnglishBook1);
}

void GameManager::OnStarted() {
    _touch_manager = std::make_unique<StateManager::TouchManager>();
    ConditionManager* conditions = ConditionManager::instance();
    const bool opened = conditions && conditions->IsComplate(ConditionType::Opening1);
    SetPanelsShown(opened);
    SetupCanvas();
    Common::TouchBlockWithTime(2.0f);
    StartBeforeFirstFrame(opened);
}

void GameManager::StartBeforeFirstFrame(bool opened) {
    if (opened) {
        StartRoutine(ActionManager::DelayMethod(2.0f, [] { TutorialLayer::StartRoomMusic(); }));
        return;
    }
    TutorialLayer::Create(_headerPanel.Get(), _footerPanel.Get());
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::Opening1);
}

void GameManager::OnDestroy() {
    if (SlotOf<GameManager>().Get() == this) SlotOf<GameManager>().Reset();
    PlaySceneManager::OnDestroy();
}

}  // namespace veyra::game
