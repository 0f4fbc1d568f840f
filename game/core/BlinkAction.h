#pragma once
/// A pulse-and-fade blink: the object fades out while it grows to 1.5 times its size, snaps
/// back to its size, and (with `repeat`) fades in again, without end. It starts each time the
/// object is switched on, from full opacity; a mirrored object stays mirrored (a scale of -1
/// in x pulses to -1.5 and returns to -1). Without `repeat` it ends transparent at unit size.

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {
class CanvasGroup;
}

namespace veyra::game {

class BlinkAction : public Component {
    VEYRA_COMPONENT(BlinkAction)
public:
    /// Seconds of one fade-out and fade-in together.
    float duration = 1.0f;
    bool repeat = true;
    /// The object's group opacity (added when it has none).
    Ref<CanvasGroup> image;

    /// Starts the blink again from full opacity.
    void Action();

    void OnCreated() override;
    void OnEnable() override { Action(); }
    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra::game
