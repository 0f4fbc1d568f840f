#pragma once
/// The scene manager of the bonus stage "GameScene4": two sets of four walls, views of the
/// wall classes that count as walls for the buttons, the bonus caption hidden with the
/// letterbox, and the start notice on a first visit.

#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

class GameManager4 : public PlaySceneManagerOf<GameManager4> {
    VEYRA_COMPONENT(GameManager4)
public:
    const Policy& policy() const override;

    /// The first set of walls and the second.
    Ref<GameObject> View13, View14, View15, View16, View17, View18, View19, View20;
    /// The views that hold bonus objects.
    Ref<GameObject> Desk5, BlackBoardChalk5, MicroscopeScoll5, Speaker6, JewelryBox7, Shark8;
    /// The code locks.
    Ref<GameObject> CoolerBoxInput5, LockerInput5, Phone5, LockerInput6, TrashInput6, BookShelfDrawerInput7,
        LockerLeftInput7, LockerRightInput7_1, LockerRightInput7_3, LockerInput8, SafeInput8, ToolboxInput8;

    /// The first set of walls becomes the turning set (nothing is shown or hidden).
    void ChangeTown();
    /// The second set of walls becomes the turning set.
    void ChangeHotel();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

protected:
    std::vector<Ref<GameObject>> DefaultWalls() const override { return {View13, View14, View16, View15}; }
    void StartScene() override;
    /// The shown view carries `View13`, `View14`, `View15` or `View16`.
    bool CountsAsWall(const GameObject* view) const override;

private:
    static void StartMusic();
};

}  // namespace veyra::game
