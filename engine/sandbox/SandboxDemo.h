#pragma once
/// Behaviours of the "Sandbox" scene, where the engine's pieces are tried together: a
/// button that changes a text and plays a sound, a picture dragged onto a tagged target,
/// a looping tween and a short video that reports its end.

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

void RegisterSandboxComponents();

}  // namespace veyra
