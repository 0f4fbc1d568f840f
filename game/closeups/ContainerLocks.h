#pragma once
/// The locks of the first room's pen case and two school bags: what each is, apart from
/// the shared lock. The answers are rows of the level's answer file.

#include "game/closeups/CloseupLockBase.h"

namespace veyra::game {

/// Five digit dials; needs the tape dispenser used; completes `InputSilverKeyCase3`.
LockSettings PenCase3dLock();
/// Five digit dials; needs the brush and the ink used; completes `InputSilverKeyBag3`.
LockSettings SchoolBag3d3Lock();
/// A window of the last nine keys 1 to 9; needs the pencil used; completes
/// `InputSilverKeyBag2`.
LockSettings SchoolBag3dLock();

}  // namespace veyra::game
