/*
 * Implements three demo behaviours that react to clicks, drags and taps. SandboxDemo wires its
 * listeners and tween in OnStarted, while the other two say which pointer events they take and
 * receive them in OnPointerEvent. Scene references are checked before use, so a scene may leave
 * them unset.
 */
#include "engine/sandbox/SandboxDemo.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace veyra {

void SandboxDemo::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(button));
    f.Field(VEYRA_FIELD(status));
    f.Field(VEYRA_FIELD(sound));
    f.Field(VEYRA_FIELD(soundClip));
    f.Field(VEYRA_FIELD(pulse));
    f.Field(VEYRA_FIELD(video));
    f.Field(VEYRA_FIELD(videoStatus));
}

void SandboxDemo::OnStarted() {
    if (sound && !soundClip.empty()) {
        auto clips = AudioClip::LoadFolder("Audio/SE");
        if (auto it = clips.find(soundClip); it != clips.end()) sound->clip = it->second;
        else LogWarning("Sandbox: no sound clip " + soundClip);
    }
    if (button) {
        // The button may outlive this component, so the listener holds a Ref and does nothing once
        // it reads null.
        Ref<SandboxDemo> self(this);
        button->AddListener([self] {
            if (!self) return;
            ++self->taps_;
            if (self->status) self->status->text = "Tapped " + std::to_string(self->taps_) + "x";
            if (self->sound) self->sound->Play();
            Log("Sandbox: button tapped");
        });
    }
    if (GameObject* p = pulse.Get()) {
        Transform* t = &p->transform();
        // The lambdas hold a raw Transform pointer, so this endless tween must stop with its
        // object; SetLink ties the two together.
        Tween::To<glm::vec3>([t] { return t->LocalScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); },
                             glm::vec3(1.25f), 0.6f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetLink(p);
    }
    if (video) {
        Ref<Text> label = videoStatus;
        video->AddEndListener([label](VideoPlayer&) {
            if (label) label->text = "Video ended";
            Log("Sandbox: video ended");
        });
    }
}

void SandboxDraggable::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(dropTag));
    f.Field(VEYRA_FIELD(status));
}

bool SandboxDraggable::HandlesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void SandboxDraggable::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    RectTransform* rect = GetRect(gameObject());
    if (!rect) return;
    const glm::vec3 finger(data.position, 0.0f);
    switch (type) {
        case PointerEventType::BeginDrag:
            // Stops a slide back still running from an earlier miss, which would otherwise keep
            // moving the picture against the finger.
            Tween::Kill(gameObject());
            home_ = rect->WorldPosition();
            // The offset is taken from the press point, so the picture keeps hanging from the spot
            // first touched. Depth stays out of it and is added back on each move: home
            // (100,200,5) pressed at (110,190) gives (-10,10,0), and a finger at (150,190) puts
            // the picture at (140,200,5).
            grabOffset_ = home_ - glm::vec3(data.pressPosition, 0.0f);
            grabOffset_.z = 0.0f;
            rect->SetWorldPosition(finger + grabOffset_ + glm::vec3(0, 0, home_.z));
            break;
        case PointerEventType::Drag:
            rect->SetWorldPosition(finger + grabOffset_ + glm::vec3(0, 0, home_.z));
            break;
        case PointerEventType::EndDrag: {
            GameObject* target = nullptr;
            for (const RaycastResult& hit : RaycastAll(data.position)) {
                GameObject* o = hit.gameObject.Get();
                // The carried picture lies under the finger itself, so it is skipped; the first
                // other hit with the tag wins.
                if (o && o != gameObject() && o->tag == dropTag) {
                    target = o;
                    break;
                }
            }
            if (target) {
                rect->SetWorldPosition(GetRect(target) ? GetRect(target)->WorldPosition() : finger);
                if (status) status->text = "Dropped on " + target->name;
                Log("Sandbox: dropped on " + target->name);
                break;
            }
            glm::vec3 from = rect->WorldPosition();
            Ref<RectTransform> r(rect);
            // The slide can outlast the picture's rect: a null Ref makes the getter return the
            // start point and the setter do nothing. SetTarget lets the next BeginDrag kill it.
            Tween::To<glm::vec3>([r, from] { return r ? r->WorldPosition() : from; },
                                 [r](glm::vec3 p) { if (r) r->SetWorldPosition(p); }, home_, 0.25f)
                .SetTarget(gameObject());
            if (status) status->text = "Missed the target";
            break;
        }
        default:
            break;
    }
}

void SandboxTurner::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(degreesPerPixel));
    f.Field(VEYRA_FIELD(status));
}

bool SandboxTurner::HandlesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::Drag || type == PointerEventType::PointerClick;
}

void SandboxTurner::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    if (type == PointerEventType::Drag) {
        transform().Rotate({0, 1, 0}, -data.delta.x * degreesPerPixel, true);
        transform().Rotate({1, 0, 0}, data.delta.y * degreesPerPixel, true);
        return;
    }
    // Only PointerClick gets here. The name comes from the press raycast, since gameObject() would
    // be the model root that the event bubbled up to.
    const std::string& part = data.pointerPressRaycast.name;
    Log("Sandbox: tapped part " + part);
    if (status) status->text = "Tapped " + part;
}

void RegisterSandboxComponents() {
    ComponentRegistry::Register<SandboxDemo>();
    ComponentRegistry::Register<SandboxDraggable>();
    ComponentRegistry::Register<SandboxTurner>();
}

}  // namespace veyra
