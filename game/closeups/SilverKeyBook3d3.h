#pragma once
/// The padlock on the first room's bookshelf: four dials; once the chalk is used the right
/// digits turn the key, the close-up closes and the shelf opens.

#include "game/closeups/HandOverLock.h"

namespace veyra::game {

class SilverKeyBook3d3 : public HandOverLock {
    VEYRA_CLOSEUP(SilverKeyBook3d3, "SilverKeyBook3d3")
public:
    SilverKeyBook3d3();
    /// The key.
    Ref<GameObject> rotate;
    void Reflect(FieldVisitor& f) override;

protected:
    void StartOpening() override;
    GameObject* RoomObject() const override;
};

}  // namespace veyra::game
