#pragma once
/// The press effect of a button: pressed, the button shrinks to 1 / 1.15 of its size in
/// 0.05 s; released, or when the finger slides off it, it grows back in 0.05 s. The button
/// keeps its "pressed" mark until the press ends, even after sliding off (a release then
/// runs the same return again, which shows no change).
///
/// The sizes are the button's x and y scale when it first runs. Switching the component
/// off ends the effect at once: the button is put back at that size.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace veyra::game {

class ButtonPushu : public Component, public PointerHandler {
    VEYRA_COMPONENT(ButtonPushu)
public:
    /// The press shrinks the button by this factor.
    static constexpr float kPressDivisor = 1.15f;
    /// Seconds of each shrink and return.
    static constexpr float kPressSeconds = 0.05f;

    /// The button on this object (looked up before the first frame; may be none).
    Ref<Button> _button;
    /// The x and y scale to return to.
    glm::vec2 _localScale{1.0f};
    bool _isButtonPressed = false;

    void OnPressEnter() {}
    void OnPressExit();
    void OnPressDown();
    void OnPressUp();
    void OnPressClick() {}

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void OnStarted() override;
    void OnDisable() override;

private:
    /// The object the effect scales: the button's, else this one.
    GameObject* Target() const;
    void ScaleTo(glm::vec2 scale);
    void EnsureStarted();
    bool ready_ = false;
};

}  // namespace veyra::game
