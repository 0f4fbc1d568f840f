#include "game/closeups/SilverKey3d7.h"

#include "engine/tween/TransformTweens.h"
#include "game/closeups/BonusStageSeams.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/HandOverLocks.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {

SilverKey3d7::SilverKey3d7() : HandOverLock("SilverKey3d7", SilverKey3d7Lock()) {}

void SilverKey3d7::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(rotate));
}

void SilverKey3d7::OnStarted() {
    HandOverLock::OnStarted();
    // The dials come to the front.
    if (_image) {
        tweens::LocalRotate(_image.Get(), {0.0f, 90.0f, 90.0f}, 0.5f);
        tweens::LocalMove(_image.Get(), {0.0f, 81.0f, -888.0f}, 0.5f);
    }
}

void SilverKey3d7::StartOpening() {
    // Counted from the success: the key face turns to the front at 1.5 s, the key goes in
    // at 2.5 s and turns at 3.5 s; the close-up closes at 5 s, the door opens from 5.5 s.
    AfterOn(*this, 1.0f, [this] {
        if (!_image) return;
        tweens::LocalRotate(_image.Get(), {90.0f, 0.0f, 0.0f}, 0.5f);
        tweens::LocalMove(_image.Get(), {0.0f, 0.0f, -888.0f}, 0.5f);
    });
    AfterOn(*this, 2.0f, [this] {
        if (rotate) tweens::LocalMoveAxis(rotate.Get(), 2, -0.0677f, 0.5f);
    });
    AfterOn(*this, 3.0f, [this] {
        if (rotate) tweens::LocalRotate(rotate.Get(), {0.0f, 0.0f, 180.0f}, 1.0f);
    });
    AfterOn(*this, 4.5f, &CloseUpRouter::CloseItemSprite);
    After(5.0f, [] {
        BonusStage::Call(&BonusStageSeams::openBookShelf7, "BookShelf7.OpenAction");
        BonusStage::SetBookShelf7Key(false);
    });
}

void SilverKey3d7::OnDestroy() {
    HandOverLock::OnDestroy();
    if (IsSchedule()) BonusStage::SetBookShelf7Key(true);
}

}  // namespace veyra::game
