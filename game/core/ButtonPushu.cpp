/*
 * Shrinks a button while it is pressed and restores it afterwards. Pointer events arrive in
 * OnPointerEvent, which passes them to the OnPress methods, and these scale the target through
 * ScaleTo. EnsureStarted records the resting size once, and each return goes back to that record.
 */
#include "game/core/ButtonPushu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace veyra::game {

void ButtonPushu::OnStarted() {
    EnsureStarted();
}

void ButtonPushu::EnsureStarted() {
    // The size must be read only once: a second reading during a press would take the shrunken
    // scale as the resting one.
    if (ready_) return;
    ready_ = true;
    _button = gameObject()->GetComponent<Button>();
    // Target depends on _button, so the lookup above has to come first.
    glm::vec3 s = Target()->transform().LocalScale();
    _localScale = {s.x, s.y};
    // The engine's buttons have no colour or sprite response of their own to switch off.
}

GameObject* ButtonPushu::Target() const {
    Button* button = _button.Get();
    return button ? button->gameObject() : gameObject();
}

bool ButtonPushu::HandlesPointerEvent(PointerEventType type) const {
    if (!Enabled()) return false;
    switch (type) {
        case PointerEventType::PointerEnter:
        case PointerEventType::PointerExit:
        case PointerEventType::PointerDown:
        case PointerEventType::PointerUp:
        case PointerEventType::PointerClick:
            return true;
        default:
            return false;
    }
}

void ButtonPushu::OnPointerEvent(PointerEventType type, PointerEventData&) {
    if (!Enabled()) return;
    switch (type) {
        case PointerEventType::PointerEnter:
            OnPressEnter();
            break;
        case PointerEventType::PointerExit:
            OnPressExit();
            break;
        case PointerEventType::PointerDown:
            OnPressDown();
            break;
        case PointerEventType::PointerUp:
            OnPressUp();
            break;
        case PointerEventType::PointerClick:
            OnPressClick();
            break;
        default:
            break;
    }
}

void ButtonPushu::ScaleTo(glm::vec2 scale) {
    GameObject* target = Target();
    // Ends the running tween first, so a quick release does not compete with the shrink for the
    // same scale.
    Tween::Kill(target);
    float z = target->transform().LocalScale().z;
    tweens::Scale(target, {scale.x, scale.y, z}, kPressSeconds);
}

void ButtonPushu::OnPressDown() {
    // A press may come before OnStarted, and the resting size must be known before the first
    // shrink.
    EnsureStarted();
    // A resting scale of 1.15 shrinks to 1, and a mirrored -1.15 to -1.
    ScaleTo(_localScale / kPressDivisor);
    _isButtonPressed = true;
}

void ButtonPushu::OnPressUp() {
    EnsureStarted();
    ScaleTo(_localScale);
    _isButtonPressed = false;
}

void ButtonPushu::OnPressExit() {
    // A finger passing over without a press changes nothing. The mark is set only after
    // EnsureStarted, so _localScale is valid here.
    if (!_isButtonPressed) return;
    ScaleTo(_localScale);
}

void ButtonPushu::OnDisable() {
    // A return already under way finishes on its own; a held press is undone at once.
    if (!ready_ || !_isButtonPressed) return;
    // Cleared here because a disabled component ignores pointer events, so the release would never
    // reach OnPressUp.
    _isButtonPressed = false;
    GameObject* target = Target();
    Tween::Kill(target);
    // Written directly, not tweened, so the size is right as soon as the component is off.
    target->transform().SetLocalScale({_localScale.x, _localScale.y, target->transform().LocalScale().z});
}

}  // namespace veyra::game
