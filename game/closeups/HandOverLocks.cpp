/*
 * Builds each lock's settings through one helper, then adds just the prerequisites, dial step or
 * rest value in which that lock differs.
 */
#include "game/closeups/HandOverLocks.h"

namespace veyra::game {
namespace {

// Fields not set here keep the `LockSettings` defaults. The three locks whose close-ups close
// themselves pass 5.2 to 6.5 for `blockTime`; the others pass 3.
LockSettings Dials(int places, float blockTime, ConditionType flag) {
    LockSettings s;
    s.places = places;
    s.blockTime = blockTime;
    s.flag = flag;
    return s;
}

}  // namespace

LockSettings Suitcase3dLock() {
    LockSettings s = Dials(4, 3.0f, ConditionType::InputSuitcase2);
    s.needsGot = {ItemType::MusicNote1};
    s.consumes = ItemType::MusicNote1;
    return s;
}

LockSettings Suitcase3d2Lock() {
    return Dials(4, 3.0f, ConditionType::InputSuitcase6);
}

LockSettings JewelryBoxLock() {
    LockSettings s = Dials(3, 3.0f, ConditionType::Not);
    s.needsComplete = ConditionType::InputFan4;
    return s;
}

LockSettings SilverKeyBook3d3Lock() {
    LockSettings s = Dials(4, 5.5f, ConditionType::InputSilverKeyBook3);
    s.needsUsed = {ItemType::Chalk1};
    return s;
}

LockSettings SilverKey3d7Lock() {
    LockSettings s = Dials(3, 6.5f, ConditionType::InputSilverKey7);
    s.step = DialStep::UpTwo;
    s.needsComplete = ConditionType::ScreenUp5;
    return s;
}

LockSettings Trumpet3dLock() {
    LockSettings s = Dials(3, 5.2f, ConditionType::InputTrumpet2);
    s.step = DialStep::Down;
    // The valves rest at the top of their 0 to 2 range because their step goes down.
    s.restValue = 2;
    s.needsComplete = ConditionType::RemoconOn;
    return s;
}

}  // namespace veyra::game
