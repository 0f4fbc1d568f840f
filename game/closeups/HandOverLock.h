#pragma once
/// The lock close-ups that end by closing themselves and handing over to the room: the two
/// padlocks (`SilverKeyBook3d3`, `SilverKey3d7`) and the trumpet (`Trumpet3d`). Their room
/// picture comes back only when the close-up closes unsolved.

#include "engine/time/Time.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/CloseupLockBase.h"

namespace veyra::game {

class HandOverLock : public CloseUpClass, public CloseupLockBase {
public:
    HandOverLock(const char* lock, LockSettings settings);
    void Update() override { Judge(Time::DeltaTime()); }
};

}  // namespace veyra::game
