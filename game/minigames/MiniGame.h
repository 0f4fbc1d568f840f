#pragma once
/// The base of the mini-game views: a room view with a reward handler.

#include "game/rooms/GameSprite.h"

namespace veyra::game {

class MiniGame : public GameSprite {
    VEYRA_COMPONENT(MiniGame)
public:
    /// The reward of the hint button while this game is the current view; each game gives
    /// its hint or, with the skip flag set, clears itself. Nothing in the base.
    virtual void Incentive() {}
};

}  // namespace veyra::game
