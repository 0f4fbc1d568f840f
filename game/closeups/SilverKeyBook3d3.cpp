#include "game/closeups/SilverKeyBook3d3.h"

#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/HandOverLocks.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {

SilverKeyBook3d3::SilverKeyBook3d3() : HandOverLock("SilverKeyBook3d3", SilverKeyBook3d3Lock()) {}

void SilverKeyBook3d3::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(rotate));
}

void SilverKeyBook3d3::StartOpening() {
    // Counted from the success, 0.5 s before this: the key goes in at 1.5 s, turns at 2.5 s,
    // the close-up closes at 4 s and the shelf opens from 4.5 s.
    AfterOn(*this, 1.0f, [this] {
        if (rotate) tweens::LocalMoveAxis(rotate.Get(), 1, 0.0372f, 0.5f);
    });
    AfterOn(*this, 2.0f, [this] {
        if (rotate) tweens::LocalRotate(rotate.Get(), {90.0f, 0.0f, 271.0f}, 1.0f);
    });
    AfterOn(*this, 3.5f, &CloseUpRouter::CloseItemSprite);
    After(4.0f, &OpenBookShelf3);
}

GameObject* SilverKeyBook3d3::RoomObject() const {
    return IsSchedule() ? RoomPart("BookShelf3", "key") : nullptr;
}

}  // namespace veyra::game
