#pragma once
/// The trumpet on the first room's wall 2: three valves of three heights; once the TV remote
/// is on, the right setting slides the flashlight out of the bell and gives it to the player.
/// A solved trumpet refuses its zoom and stays hidden on the wall.

#include "game/closeups/HandOverLock.h"

namespace veyra::game {

class Trumpet3d : public HandOverLock {
    VEYRA_CLOSEUP(Trumpet3d, "18.06_Item")
public:
    Trumpet3d();
    /// The flashlight in the bell.
    Ref<GameObject> _light;
    void Reflect(FieldVisitor& f) override;
    /// The viewer's "trumpet" row: the zoom to the valves, refused once solved.
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

protected:
    void ShowParts() override;
    void StartOpening() override;
    GameObject* RoomObject() const override;
};

}  // namespace veyra::game
