#pragma once
/// The locks of the suitcases, the jewellery box, the two padlocks and the trumpet: what each
/// is, apart from the shared lock. The answers are rows of the level's answer file
/// (`CloseupAnswers`), read by the close-up, the clue art and the tests.

#include "game/closeups/CloseupLockBase.h"

namespace veyra::game {

/// Four digit dials; needs the sheet music got and uses it up; completes `InputSuitcase2`.
LockSettings Suitcase3dLock();
/// Four digit dials, no prerequisite; completes `InputSuitcase6`.
LockSettings Suitcase3d2Lock();
/// Three digit dials set by the box's own controls; needs `InputFan4`; completes nothing.
LockSettings JewelryBoxLock();
/// Four digit dials; needs the chalk used; completes `InputSilverKeyBook3`.
LockSettings SilverKeyBook3d3Lock();
/// Three dials of 0, 2, 4, 6, 8; needs `ScreenUp5`; completes `InputSilverKey7`.
LockSettings SilverKey3d7Lock();
/// Three valves of 0 to 2 resting at 2; needs `RemoconOn`; completes `InputTrumpet2`.
LockSettings Trumpet3dLock();

}  // namespace veyra::game
