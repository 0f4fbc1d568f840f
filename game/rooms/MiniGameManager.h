#pragma once
/// The scene manager of "MiniGameScene": the game menu `StageSelect` at the bottom of the
/// stack and the game views it opens above it. No walls and no turning; pushes are silent;
/// the back button shows above the menu and asks before leaving a game.

#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

class MiniGameManager : public PlaySceneManagerOf<MiniGameManager> {
    VEYRA_COMPONENT(MiniGameManager)
public:
    const Policy& policy() const override;

    /// The game menu, the stack's bottom.
    Ref<GameObject> StageSelect;
    /// The game views, in the menu's button order; one that the scene lacks stays null.
    Ref<GameObject> WatermelonGame, OneStroke, ChessGame, SlideGame, ScrewRemoverGame, MergePuzzle, WaterPipeGame;

    /// The game view that menu button `index` opens (0 to 6), or null.
    GameObject* GameView(int index) const;
    /// Asks (the running game's `OtherMiniGame` dialog) before leaving it.
    void TouchBackButton() override;

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroy() override;

protected:
    std::vector<Ref<GameObject>> DefaultWalls() const override { return {StageSelect}; }
    void StartScene() override;
    bool ButtonsThroughController() const override { return false; }
};

}  // namespace veyra::game
