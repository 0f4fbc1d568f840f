#pragma once
/// The bonus stage's suitcase: four dials, no prerequisite, a bonus coin inside.

#include "game/closeups/Suitcase3d.h"

namespace veyra::game {

class Suitcase3d2 : public SuitcaseBase {
    VEYRA_CLOSEUP(Suitcase3d2, "18.28_Item")
public:
    Suitcase3d2();
    void OnDestroy() override;

protected:
    void TakeInside(RotateObject&) override {}  // the coin is the viewer's own row
};

}  // namespace veyra::game
