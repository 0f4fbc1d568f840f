/*
 * Starts one endless tween sequence that glides the object and then puts it back at its starting
 * place.
 */
#include "game/core/MoveLocalY.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace veyra::game {

void MoveLocalY::OnStarted() {
    GameObject* o = gameObject();
    glm::vec3 start = o->transform().LocalPosition();
    // Up follows the object's rotation: unrotated, a start at y 0 ends at y -1600.
    glm::vec3 up = o->transform().Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    veyra::Sequence::Create()
        .Append(tweens::LocalMove(o, start - kDistance * up, kSeconds).SetEase(Ease::InOutSine))
        .AppendCallback([ref = Ref<GameObject>(o), start] {
            // Resets to the captured start, so repeated loops add no drift.
            if (GameObject* target = ref.Get()) target->transform().SetLocalPosition(start);
        })
        .SetLoops(-1)
        .SetTarget(o);
}

}  // namespace veyra::game
