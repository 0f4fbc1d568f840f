#include "game/core/ButtonPushu.h"

namespace veyra::game {

bool ButtonPushu::HandlesPointerEvent(PointerEventType type) const {
    return Enabled() && (type == PointerEventType::PointerDown || type == PointerEventType::PointerUp ||
                         type == PointerEventType::Cancel);
}

void ButtonPushu::OnPointerEvent(PointerEventType type, PointerEventData&) {
    if (!Enabled()) return;
    if (type == PointerEventType::PointerDown && !pressed_) {
        pressed_ = true;
        restScale_ = transform().LocalScale();
        transform().SetLocalScale(restScale_ * pressedScale);
    } else if (type != PointerEventType::PointerDown) {
        Release();
    }
}

void ButtonPushu::OnDisable() {
    Release();
}

void ButtonPushu::Release() {
    if (!pressed_) return;
    pressed_ = false;
    transform().SetLocalScale(restScale_);
}

}  // namespace veyra::game
