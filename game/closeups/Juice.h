#pragma once
/// The bonus stage's juice box: the hammer breaks it; the close-up closes at 0.8 s, the
/// hammer and the juice are used up and the bonus object is found, in that order.

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Juice : public CloseUpClass {
    VEYRA_CLOSEUP(Juice, "JuicePrefab")
public:
    bool CanMix() override;
    void Mix() override;
};

}  // namespace veyra::game
