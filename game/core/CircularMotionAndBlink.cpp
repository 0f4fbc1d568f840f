/*
 * Drives the insect from two independent clocks: a looping tween sequence that swaps the flap
 * frames, and Update, which writes the position each frame from an accumulated parameter.
 * OnStarted captures the circle's centre and starts the sequence. Both read isMoving, which
 * StopMotion and FallAction clear.
 */
#include "game/core/CircularMotionAndBlink.h"

#include <cmath>
#include <random>

#include "engine/core/BindWeak.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ActionManager.h"

namespace veyra::game {

void CircularMotionAndBlink::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(speed));
    f.Field(VEYRA_FIELD(radius));
    f.Field(VEYRA_FIELD(isSelfRotate));
    f.Field(VEYRA_FIELD(size));
    f.Field(VEYRA_FIELD(bee1), Binding::Optional);
    f.Field(VEYRA_FIELD(bee2), Binding::Optional);
}

void CircularMotionAndBlink::OnStarted() {
    GameObject* o = gameObject();
    // A generator of its own: seeding the shared one would make every later random draw of
    // the game repeat whenever an insect starts.
    std::mt19937 generator(static_cast<uint32_t>(o->InstanceId()));
    int k = std::uniform_int_distribution<int>(8, 12)(generator);
    // Must be read before Update first moves the object: from then on the position lies on the
    // circle, radius away from this point.
    centerPosition = o->transform().Position();
    o->transform().SetLocalScale({k * 0.1f, k * 0.1f, 0.0f});
    veyra::Sequence::Create()
        .AppendCallback(BindWeak(this, &CircularMotionAndBlink::Flap))
        .AppendInterval(0.1f)
        .AppendCallback(BindWeak(this, &CircularMotionAndBlink::Flap))
        .AppendInterval(0.1f)
        .SetLoops(-1)
        .SetLink(o);
}

void CircularMotionAndBlink::Flap() {
    // The counter runs on while stopped, so only the visible frame freezes.
    if (isMoving) {
        bool even = count % 2 == 0;
        if (GameObject* frame = bee1.Get()) frame->SetActive(even);
        if (GameObject* frame = bee2.Get()) frame->SetActive(!even);
    }
    ++count;
}

void CircularMotionAndBlink::Update() {
    Transform& tr = transform();
    float dt = Time::DeltaTime();
    if (isMoving && speed > 0.0f && radius > 0.0f && isSelfRotate) {
        angle += speed * dt;
        tr.SetPosition({centerPosition.x + radius * std::cos(angle), centerPosition.y + radius * std::sin(angle),
                        tr.Position().z});
    } else if (size > 0.0f) {
        t += dt * speed;
        float c = std::cos(t);
        // Lies between 1 and 2, so the divisions below are defined for any t. At t = 0 the point
        // is the origin; at t = pi / 2 it is (size, 0), the right-hand tip.
        float d = 1.0f + c * c;
        tr.SetPosition({size * std::sin(t) / d, size * std::sin(t) * c / d, 0.0f});
    }
}

void CircularMotionAndBlink::FallAction(float endValueY) {
    isMoving = false;
    GameObject* o = gameObject();
    veyra::Sequence::Create()
        .Append(tweens::RotateZ(o, 900.0f, 1.0f).SetEase(Ease::Linear))
        .Join(tweens::LocalMoveAxis(o, 1, endValueY, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback([ref = Ref<GameObject>(o)] {
            if (GameObject* target = ref.Get())
                if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(target, 1.0f);
        })
        .SetLink(o);
}

}  // namespace veyra::game
