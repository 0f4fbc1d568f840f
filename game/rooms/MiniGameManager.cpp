/*
 * Sets up the mini-game scene on top of the shared scene-manager base: a fixed policy, the list of
 * game views and the music. Leaving a game takes two steps: TouchBackButton only has the running
 * game ask its question, and the answer comes back through the static hook
 * MiniGame::closeMenuGame, which pops the view. OnCreated installs that hook and OnDestroy clears
 * it.
 */
#include "game/rooms/MiniGameManager.h"

#include "engine/log/Log.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/minigames/MiniGame.h"

namespace veyra::game {

const PlaySceneManager::Policy& MiniGameManager::policy() const {
    // Built once on the first call and shared, so the returned reference stays valid after the
    // manager is gone.
    static const Policy policy{.slideDistance = 0.0f,
                               .pushSound = false,
                               .pop = Policy::Pop::Bare,
                               .buttons = Policy::Buttons::BackOnly,
                               .letterbox = Policy::Letterbox::HeaderOnly,
                               .layout = Policy::Layout::MiniGame,
                               .sampleTouch = false};
    return policy;
}

void MiniGameManager::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(StageSelect));
    f.Field(VEYRA_FIELD(WatermelonGame), Binding::Optional);
    f.Field(VEYRA_FIELD(OneStroke), Binding::Optional);
    f.Field(VEYRA_FIELD(ChessGame), Binding::Optional);
    f.Field(VEYRA_FIELD(SlideGame), Binding::Optional);
    f.Field(VEYRA_FIELD(ScrewRemoverGame), Binding::Optional);
    f.Field(VEYRA_FIELD(MergePuzzle), Binding::Optional);
    f.Field(VEYRA_FIELD(WaterPipeGame), Binding::Optional);
    ReflectShared(f, false);
}

GameObject* MiniGameManager::GameView(int index) const {
    // The position in this array is the button index: 0 is WatermelonGame, 3 is SlideGame and 6 is
    // WaterPipeGame. Reordering it changes which game each button opens. An index of -1 or 7 gives
    // null, and so does a view the scene lacks.
    const Ref<GameObject>* views[] = {&WatermelonGame,   &OneStroke,   &ChessGame,    &SlideGame,
                                      &ScrewRemoverGame, &MergePuzzle, &WaterPipeGame};
    if (index < 0 || index >= static_cast<int>(std::size(views))) return nullptr;
    return views[index]->Get();
}

void MiniGameManager::OnCreated() {
    PlaySceneManagerOf::OnCreated();
    // A game's "another game" answer takes it off the stack behind the black.
    MiniGame::closeMenuGame = [] {
        if (MiniGameManager* manager = MiniGameManager::instance()) {
            manager->CloseObject(1);
            manager->SetButtonActive();
        }
    };
}

void MiniGameManager::OnDestroy() {
    // Only the current instance clears the hook, and the test is made before the base class tears
    // down.
    if (instance() == this) MiniGame::closeMenuGame = {};
    PlaySceneManagerOf::OnDestroy();
}

void MiniGameManager::StartScene() {
    if (ItemManager* items = ItemManager::instance()) items->SetItemList();
    if (BonusManager* bonus = BonusManager::instance()) bonus->Setup();
}

void MiniGameManager::OnStarted() {
    // Reaching this scene is itself enough to mark Escape as complete.
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::Escape);
    _touch_manager = std::make_unique<StateManager::TouchManager>();
    SetPanelsShown(true);
    SetupCanvas();
    // The music starts from the callback handed to BlockThenMusic and not directly here.
    BlockThenMusic([] {
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(SoundManager::BGM_GAME4);
    });
}

void MiniGameManager::TouchBackButton() {
    // Ignores calls made while the button is hidden, and a count of 0, when no game is stacked
    // above the menu.
    if (!_backButton || !_backButton->ActiveSelf() || _count == 0) return;
    MiniGame* game = _currentObject ? _currentObject->GetComponent<MiniGame>() : nullptr;
    if (!game) {
        LogWarning("MiniGameManager::TouchBackButton: " + (_currentObject ? _currentObject->Path() : std::string("?")) +
                   " is no mini game");
        return;
    }
    // Nothing is closed here; the view stays on the stack until the player's answer runs
    // closeMenuGame.
    game->ShowAlert(SentenceManager::SentenceType::OtherMiniGame);
}

}  // namespace veyra::game
