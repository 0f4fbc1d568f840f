#pragma once
/// The scene manager of "GameScene3": pushes are refused while the memo pad is open; a pop
/// at the wall does nothing; the story opening with its music at once on a first visit.

#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

class GameManager3 : public PlaySceneManagerOf<GameManager3> {
    VEYRA_COMPONENT(GameManager3)
public:
    const Policy& policy() const override;

    Ref<GameObject> View9, View10, View11, View12;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

protected:
    std::vector<Ref<GameObject>> DefaultWalls() const override { return {View9, View10, View12, View11}; }
    void StartScene() override;
};

}  // namespace veyra::game
