/*
 * Builds the settings of the container locks; fields not set here keep the LockSettings defaults,
 * so the dials rest at 0 and step up by one.
 */
#include "game/closeups/ContainerLocks.h"

namespace veyra::game {

LockSettings PenCase3dLock() {
    LockSettings s;
    s.places = 5;
    s.blockTime = 5.0f;
    s.flag = ConditionType::InputSilverKeyCase3;
    s.needsUsed = {ItemType::TapeSet1};
    return s;
}

LockSettings SchoolBag3d3Lock() {
    LockSettings s;
    s.places = 5;
    s.blockTime = 5.5f;
    s.flag = ConditionType::InputSilverKeyBag3;
    // Both items must be used, in either order, before a right code opens it.
    s.needsUsed = {ItemType::Fude1, ItemType::Ink1};
    return s;
}

LockSettings SchoolBag3dLock() {
    LockSettings s;
    s.entry = LockEntry::Window;
    s.places = 9;
    s.blockTime = 5.0f;
    s.flag = ConditionType::InputSilverKeyBag2;
    s.needsUsed = {ItemType::Pencil1};
    return s;
}

}  // namespace veyra::game
