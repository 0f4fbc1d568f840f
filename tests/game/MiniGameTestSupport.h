#pragma once
// A stand-in for the manager of a scene that holds only a mini game's view.

#include <functional>

#include "engine/tween/Tween.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/RoomManager.h"

namespace veyra::game::test {

/// Stands in for the scene manager a bare mini-game scene lacks: a black fade that runs its
/// action at 1.5 x its length behind a touch block, and nothing else.
class MiniGameStandIn : public RoomManager {
public:
    void hiddenButtons(float) override {}
    void SetButtonActive() override {}
    void BlackFadeInOut(std::function<void()> action, float duration) override {
        Common::TouchBlockWithTime(3.0f * duration);
        Tween::DelayedCall(1.5f * duration, std::move(action));
    }
    void TouchBackButton() override {}
    GameObject* HeaderPanel() const override { return nullptr; }
    GameObject* FooterPanel() const override { return nullptr; }
    GameObject* BackButton() const override { return nullptr; }
    GameObject* CurrentObject() const override { return nullptr; }
    int LayerCount() const override { return 1; }
    BlurParts Blur() const override { return {}; }
};

}  // namespace veyra::game::test
