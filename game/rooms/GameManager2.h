#pragma once
/// The scene manager of "GameScene2": four walls 740 units apart; pushes are refused while
/// the memo pad is open; the story opening on a first visit.

#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

class GameManager2 : public PlaySceneManagerOf<GameManager2> {
    VEYRA_COMPONENT(GameManager2)
public:
    const Policy& policy() const override;

    Ref<GameObject> View5, View6, View7, View8;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

protected:
    std::vector<Ref<GameObject>> DefaultWalls() const override { return {View5, View6, View8, View7}; }
    void StartScene() override;
};

}  // namespace veyra::game
