/*
 * Starts a scene of four walls whose music plays on both ways in. `StartScene` prepares items and
 * bonuses without setting any flag. `OnStarted` reads `Opening3`: when set, the panels show and
 * the music goes through `BlockThenMusic`; otherwise the opening is switched on.
 */
#include "game/rooms/GameManager3.h"

#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

const PlaySceneManager::Policy& GameManager3::policy() const {
    static const Policy policy{.slideDistance = 988.0f, .refusePushWhileMemo = true};
    return policy;
}

void GameManager3::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(View9));
    f.Field(VEYRA_FIELD(View10));
    f.Field(VEYRA_FIELD(View11));
    f.Field(VEYRA_FIELD(View12));
    ReflectShared(f, true);
}

void GameManager3::StartScene() {
    if (ItemManager* items = ItemManager::instance()) items->SetItemList();
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
}

void GameManager3::OnStarted() {
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
    _touch_manager = std::make_unique<StateManager::TouchManager>();
    SetupCanvas();
    ConditionManager* conditions = ConditionManager::instance();
    const bool opened = conditions && conditions->IsComplate(ConditionType::Opening3);
    SetPanelsShown(opened);
    // Captures nothing, so it can be run later by `BlockThenMusic` or called directly below.
    auto music = [] {
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundManager::BGM_GAME3);
    };
    if (opened) {
        BlockThenMusic(music);
        return;
    }
    if (_opening) _opening->SetActive(true);
    // Called even when `_opening` is unset, so a first visit still has music.
    music();
}

}  // namespace veyra::game
