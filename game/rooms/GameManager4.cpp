/*
 * Runs the bonus stage, which can turn through either of two sets of four walls. `StartScene`
 * completes the flags of the earlier scenes, and `OnStarted` uses `ShowBonusStageAlert` to choose
 * between the start notice and a plain entry. `ChangeTown` and `ChangeHotel` later swap the set
 * that turning uses.
 */
#include "game/rooms/GameManager4.h"

#include "game/bonus/BonusStageAlert.h"
#include "game/bonus/BonusWalls.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game {

const PlaySceneManager::Policy& GameManager4::policy() const {
    static const Policy policy{.slideDistance = 988.0f,
                               .refusePushWhileMemo = true,
                               .pop = Policy::Pop::ButtonsThenShown,
                               .buttons = Policy::Buttons::BonusWalls,
                               .letterbox = Policy::Letterbox::BarsAndBonusCaption};
    return policy;
}

void GameManager4::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(View13));
    f.Field(VEYRA_FIELD(View14));
    f.Field(VEYRA_FIELD(View15));
    f.Field(VEYRA_FIELD(View16));
    f.Field(VEYRA_FIELD(View17));
    f.Field(VEYRA_FIELD(View18));
    f.Field(VEYRA_FIELD(View19));
    f.Field(VEYRA_FIELD(View20));
    f.Field(VEYRA_FIELD(Desk5));
    f.Field(VEYRA_FIELD(BlackBoardChalk5));
    f.Field(VEYRA_FIELD(MicroscopeScoll5));
    f.Field(VEYRA_FIELD(Speaker6));
    f.Field(VEYRA_FIELD(JewelryBox7));
    f.Field(VEYRA_FIELD(Shark8));
    f.Field(VEYRA_FIELD(CoolerBoxInput5));
    f.Field(VEYRA_FIELD(LockerInput5));
    f.Field(VEYRA_FIELD(Phone5));
    f.Field(VEYRA_FIELD(LockerInput6));
    f.Field(VEYRA_FIELD(TrashInput6));
    f.Field(VEYRA_FIELD(BookShelfDrawerInput7));
    f.Field(VEYRA_FIELD(LockerLeftInput7));
    f.Field(VEYRA_FIELD(LockerRightInput7_1));
    f.Field(VEYRA_FIELD(LockerRightInput7_3));
    f.Field(VEYRA_FIELD(LockerInput8));
    f.Field(VEYRA_FIELD(SafeInput8));
    f.Field(VEYRA_FIELD(ToolboxInput8));
    ReflectShared(f, true);
}

void GameManager4::StartScene() {
    if (ItemManager* items = ItemManager::instance()) items->SetItemList();
    // Completes all three flags on each start, whether or not they were set before.
    if (ConditionManager* conditions = ConditionManager::instance())
        for (ConditionType flag : {ConditionType::ClearScene1, ConditionType::ClearScene2, ConditionType::Escape})
            conditions->ComplateCondition(flag);
}

// Static, so the delayed callback in `OnStarted` can call it even when the manager is gone.
void GameManager4::StartMusic() {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    sound->PlayBgm(SoundManager::BGM_GAME4);
    sound->PlayBgmSub(TutorialLayer::kWaterTrack, 1.0f);
}

void GameManager4::OnStarted() {
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
    _touch_manager = std::make_unique<StateManager::TouchManager>();
    SetupCanvas();
    ConditionManager* conditions = ConditionManager::instance();
    const bool noticed = conditions && conditions->IsComplate(ConditionType::ShowBonusStageAlert);
    SetPanelsShown(noticed);
    // A first visit starts the music at once, under the notice, and returns so that it is not
    // started again below.
    if (!noticed) {
        StartMusic();
        BonusStageAlert::Create();
        return;
    }
    Ref<GameManager4> self(this);
    BlockThenMusic([self] {
        StartMusic();
        // The canvas is set up a second time after the music starts; this needs the manager, hence
        // the test of `self`.
        if (self) self->SetupCanvas();
    });
}

// Judged by component, not by which field holds the view; null is no wall. The `game::` prefix is
// needed because inside this class `View13` names the member, not the component type.
bool GameManager4::CountsAsWall(const GameObject* view) const {
    return view && (view->GetComponent<game::View13>() || view->GetComponent<game::View14>() ||
                    view->GetComponent<game::View15>() || view->GetComponent<game::View16>());
}

// The order repeats `DefaultWalls`, with `View16` before `View15`; keep the two alike. The current
// view type goes back to `View1` so that it fits the start of the new set.
void GameManager4::ChangeTown() {
    _slideObjects = {View13, View14, View16, View15};
    _currentViewTyep = ViewType::View1;
}

void GameManager4::ChangeHotel() {
    _slideObjects = {View17, View18, View20, View19};
    _currentViewTyep = ViewType::View1;
}

}  // namespace veyra::game
