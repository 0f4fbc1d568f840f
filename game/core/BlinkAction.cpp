/*
 * Plays the pulse-and-fade as one tween sequence that drives a CanvasGroup's alpha and the
 * object's scale together. Enabling the component calls Action, which clears earlier tweens before
 * it builds a new sequence.
 */
#include "game/core/BlinkAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace veyra::game {

void BlinkAction::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(duration));
    f.Field(VEYRA_FIELD(repeat));
}

void BlinkAction::OnCreated() {
    image = gameObject()->GetComponent<CanvasGroup>();
    if (!image) image = gameObject()->AddComponent<CanvasGroup>();
}

void BlinkAction::Action() {
    // Action needs the group, so it is fetched or added here if OnCreated has not supplied it.
    if (!image) OnCreated();
    CanvasGroup* group = image.Get();
    GameObject* o = gameObject();
    group->alpha = 1.0f;
    glm::vec3 scale = o->transform().LocalScale();
    // Only the sign of the scale is kept, so a restart in mid-pulse at -1.3 still grows to -1.5
    // and returns to -1.
    float signX = scale.x < 0.0f ? -1.0f : 1.0f;
    float signY = scale.y < 0.0f ? -1.0f : 1.0f;
    Tween::Kill(o);
    Tween::Kill(group);

    float half = duration * 0.5f;
    veyra::Sequence blink = veyra::Sequence::Create();
    // Join runs the growth alongside the fade: with duration 1, both take 0.5 s. The callback then
    // resets the scale while alpha is 0, so the snap is not seen.
    blink.Append(tweens::Fade(group, 0.0f, half))
        .Join(tweens::Scale(o, {1.5f * signX, 1.5f * signY, scale.z}, half))
        .AppendCallback([ref = Ref<GameObject>(o), signX, signY] {
            if (GameObject* target = ref.Get()) {
                float z = target->transform().LocalScale().z;
                target->transform().SetLocalScale({signX, signY, z});
            }
        });
    if (repeat) blink.Append(tweens::Fade(group, 1.0f, half)).SetLoops(-1);
    // Tagging the sequence with the object lets Tween::Kill(o) find it on the next Action.
    blink.SetTarget(o);
}

}  // namespace veyra::game
