/*
 * Starts a scene of four walls, either with its story opening or straight into play. `StartScene`
 * prepares items and bonuses and marks `ClearScene1`, so entering this scene is enough to set that
 * flag. `OnStarted` reads `Opening2` to choose the way in.
 */
#include "game/rooms/GameManager2.h"

#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

const PlaySceneManager::Policy& GameManager2::policy() const {
    static const Policy policy{.slideDistance = 740.0f, .refusePushWhileMemo = true};
    return policy;
}

void GameManager2::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(View5));
    f.Field(VEYRA_FIELD(View6));
    f.Field(VEYRA_FIELD(View7));
    f.Field(VEYRA_FIELD(View8));
    ReflectShared(f, true);
}

void GameManager2::StartScene() {
    if (ItemManager* items = ItemManager::instance()) items->SetItemList();
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::ClearScene1);
}

void GameManager2::OnStarted() {
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
    _touch_manager = std::make_unique<StateManager::TouchManager>();
    SetupCanvas();
    ConditionManager* conditions = ConditionManager::instance();
    // A missing condition manager counts as a first visit: the panels stay hidden and the opening
    // runs.
    const bool opened = conditions && conditions->IsComplate(ConditionType::Opening2);
    SetPanelsShown(opened);
    if (!opened) {
        // The opening plays the music and records the flag when it ends.
        if (_opening) _opening->SetActive(true);
        return;
    }
    // Reached only on a later visit; the sound manager is looked up when the callback runs, not
    // now.
    BlockThenMusic([] {
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundManager::BGM_GAME2);
    });
}

}  // namespace veyra::game
