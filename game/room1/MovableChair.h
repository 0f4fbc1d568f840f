#pragma once
/// The chair the player carries between its spots: the blackboard of wall 1 (spot 1), the
/// speaker of wall 2 (spot 2) and the bookshelf of wall 4 (spot 4). Where it stands is the
/// saved integer "Chair" (0: nowhere). Set down where it is still needed elsewhere, it only
/// hides its bar slot; once needed nowhere else it is used up and stays for good.
///
///     MovableChair::Place(chair.Get(), 2);     // the chair selected, set down here
///     MovableChair::TakeBack(chair.Get());     // a tap on the standing chair

#include "engine/core/GameObject.h"

namespace veyra::game {

class MovableChair {
public:
    static constexpr const char* kSaveKey = "Chair";
    static constexpr float kPlaceSeconds = 1.0f;
    static constexpr float kTakeBackBlock = 0.4f;
    static constexpr float kTakeBackFade = 0.2f;

    /// Where the chair stands (0 nowhere).
    static int Spot();
    /// True when the tasks the chair serves at every other spot are done, so that setting it
    /// down at `spot` is for good.
    static bool ForGood(int spot);
    /// Sets the chair down at `spot`: 1 s block, `picture` faded in, the sound, "Chair"
    /// saved, then the chair used up (for good) or its slot hidden.
    static void Place(GameObject* picture, int spot);
    /// Takes the chair standing on `picture` back into the bar and opens its close-up once
    /// the picture has faded out. Nothing while the picture is hidden or the chair is there
    /// for good.
    static void TakeBack(GameObject* picture);
};

}  // namespace veyra::game
