#pragma once
/// The padlock on the bonus stage's glass bookshelf door: three dials of 0, 2, 4, 6, 8; once
/// the screen is up the right setting turns the key, the close-up closes and the door opens.

#include "game/closeups/HandOverLock.h"

namespace veyra::game {

class SilverKey3d7 : public HandOverLock {
    VEYRA_CLOSEUP(SilverKey3d7, "18.29_Item")
public:
    SilverKey3d7();
    /// The key.
    Ref<GameObject> rotate;
    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void OnDestroy() override;

protected:
    void StartOpening() override;
};

}  // namespace veyra::game
