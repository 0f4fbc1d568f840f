#pragma once
/// The press effect of a button: while a finger holds it down the button shrinks a little,
/// and it comes back when the finger lets go or slides off. Switching the component off
/// stops the effect (the button keeps its size).

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"

namespace veyra::game {

class ButtonPushu : public Component, public PointerHandler {
    VEYRA_COMPONENT(ButtonPushu)
public:
    /// Scale while pressed, relative to the scale at the press.
    float pressedScale = 0.9f;

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void OnDisable() override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(pressedScale)); }

private:
    void Release();
    bool pressed_ = false;
    glm::vec3 restScale_{1.0f};
};

}  // namespace veyra::game
