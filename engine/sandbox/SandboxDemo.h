#pragma once
/// Behaviours of the "Sandbox" scene, where the engine's pieces are tried together: a
/// button that changes a text and plays a sound, a picture dragged onto a tagged target,
/// a looping tween, a short video that reports its end and a model that turns under a drag.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"

namespace veyra {

class AudioSource;
class Button;
class Text;
class VideoPlayer;

/// Wires the scene: the button's clicks, the pulsing tween and the video's end.
class SandboxDemo : public Component {
    VEYRA_COMPONENT(SandboxDemo)
public:
    Ref<Button> button;
    Ref<Text> status;
    Ref<AudioSource> sound;
    std::string soundClip = "sandbox_beep";
    Ref<GameObject> pulse;
    Ref<VideoPlayer> video;
    Ref<Text> videoStatus;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

private:
    int taps_ = 0;
};

/// A picture the finger can carry. Dropped over an element tagged `dropTag` it snaps
/// there and reports it; dropped anywhere else it slides back.
class SandboxDraggable : public Component, public PointerHandler {
    VEYRA_COMPONENT(SandboxDraggable)
public:
    std::string dropTag = "DropTarget";
    Ref<Text> status;

    void Reflect(FieldVisitor& f) override;
    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

private:
    glm::vec3 home_{0.0f};
    glm::vec3 grabOffset_{0.0f};
};

/// A model that a drag turns (about the screen's up and right axes) and that logs the name
/// of a tapped part ("Sandbox: tapped part NAME"). It sits on the model root; the parts'
/// colliders take the touches and the events bubble up to it.
class SandboxTurner : public Component, public PointerHandler {
    VEYRA_COMPONENT(SandboxTurner)
public:
    /// Degrees per pixel of finger movement.
    float degreesPerPixel = 0.5f;
    Ref<Text> status;

    void Reflect(FieldVisitor& f) override;
    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
};

void RegisterSandboxComponents();

}  // namespace veyra
