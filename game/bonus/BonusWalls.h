#pragma once
/// The bonus stage's first set of walls. The walls' own content comes later; for now each
/// class only marks its view as a wall (`GameManager4`'s button rule counts a shown view
/// that carries one of them as a wall) and stays shown when created.

#include "engine/core/Registry.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

/// A wall view of the bonus stage: shown at creation, loaded once at its start-up.
class BonusWall : public GameSprite {
public:
    void OnStarted() override {
        init = true;
        Load();
    }

protected:
    void OnCreated() override {}
};

class View13 : public BonusWall {
    VEYRA_COMPONENT(View13)
};
class View14 : public BonusWall {
    VEYRA_COMPONENT(View14)
};
class View15 : public BonusWall {
    VEYRA_COMPONENT(View15)
};
class View16 : public BonusWall {
    VEYRA_COMPONENT(View16)
};

}  // namespace veyra::game
