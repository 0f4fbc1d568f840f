/*
 * Builds tweens that read and write a game object's transform. Plain properties go through On,
 * which pairs a getter with a setter, while LocalRotate and LocalRotateBy go through Turn, which
 * animates a progress from 0 to 1 and derives the angles from it. Both helpers capture the raw
 * object pointer and link the tween to that object, so it stops when the object goes.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"

namespace veyra::tweens {
namespace {

/// A tween of one transform property, targeted at and linked to its object.
template <class T, class Get, class Set>
Tween On(GameObject* object, Get get, Set set, T to, float duration) {
    return Tween::To<T>([object, get] { return get(object->transform()); },
                        [object, set](T v) { set(object->transform(), v); }, to, duration)
        .SetTarget(object)
        .SetLink(object);
}

/// An Euler turn played as progress 0..1: the start angles are read when the tween starts,
/// `plan` gives the turn and the exact end from them.
struct EulerTurn {
    glm::vec3 from{0.0f};
    glm::vec3 delta{0.0f};
    // Kept apart from from + delta, which may differ by whole turns: from 350 to 10 the short way
    // has delta 20 and sum 370, but end 10.
    glm::vec3 end{0.0f};
    float progress = 0.0f;
    bool applied = false;  ///< a zero-length turn already made at creation
};

template <class Plan>
Tween Turn(GameObject* object, float duration, Plan plan) {
    // Shared, because the getter and setter closures are copied separately yet must see the same
    // start angles and plan.
    auto turn = std::make_shared<EulerTurn>();
    auto begin = [object, turn, plan] {
        turn->from = object->transform().LocalEulerAngles();
        plan(*turn);
    };
    auto set = [object, turn](float p) {
        turn->progress = p;
        object->transform().SetLocalEulerAngles(p == 1.0f ? turn->end : turn->from + turn->delta * p);
    };
    if (duration <= 0.0f) {
        begin();
        set(1.0f);
        // Keeps the getter from planning again from angles already turned; otherwise a turn by 90
        // would be made twice. It then reports 1, so the tween runs from 1 to 1 and stays at
        // `end`.
        turn->applied = true;
    }
    return Tween::To<float>(
               [turn, begin] {
                   if (!turn->applied) begin();
                   return turn->applied ? 1.0f : 0.0f;
               },
               set, 1.0f, duration)
        .SetTarget(object)
        .SetLink(object);
}

}  // namespace

Tween LocalRotate(GameObject* object, glm::vec3 to, float duration, RotateMode mode) {
    return Turn(object, duration, [to, mode](EulerTurn& t) {
        for (int a = 0; a < 3; ++a) {
            float d = to[a] - t.from[a];
            if (mode == RotateMode::Fast) {
                // fmod keeps the sign and leaves less than a full turn; the next two lines bring
                // it into [-180, 180]. From 350 to 10: -340 becomes 20.
                d = std::fmod(d, 360.0f);
                if (d > 180.0f) d -= 360.0f;
                if (d < -180.0f) d += 360.0f;
            }
            t.delta[a] = d;
        }
        t.end = to;
    });
}

Tween LocalRotateBy(GameObject* object, glm::vec3 by, float duration) {
    return Turn(object, duration, [by](EulerTurn& t) {
        t.delta = by;
        t.end = t.from + by;
    });
}

Tween LocalMove(GameObject* object, glm::vec3 to, float duration) {
    return On(
        object, [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); },
        to, duration);
}

Tween LocalMoveAxis(GameObject* object, int axis, float to, float duration) {
    return On(
        object, [axis](Transform& t) { return t.LocalPosition()[axis]; },
        [axis](Transform& t, float v) {
            // Rereads the whole vector at each step and replaces one component, so tweens on
            // different axes can run together. `axis` must be 0 to 2, as it is used unchecked.
            glm::vec3 p = t.LocalPosition();
            p[axis] = v;
            t.SetLocalPosition(p);
        },
        to, duration);
}

Tween Move(GameObject* object, glm::vec3 worldTo, float duration) {
    return On(
        object, [](Transform& t) { return t.Position(); }, [](Transform& t, glm::vec3 v) { t.SetPosition(v); }, worldTo,
        duration);
}

Tween Scale(GameObject* object, glm::vec3 to, float duration) {
    return On(
        object, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); }, to,
        duration);
}

Tween ScaleAxis(GameObject* object, int axis, float to, float duration) {
    return On(
        object, [axis](Transform& t) { return t.LocalScale()[axis]; },
        [axis](Transform& t, float v) {
            glm::vec3 s = t.LocalScale();
            s[axis] = v;
            t.SetLocalScale(s);
        },
        to, duration);
}

Tween RotateZ(GameObject* object, float degrees, float duration) {
    // Takes no shorter way round: from 350 to 10 it turns back through 340 degrees, where
    // LocalRotate in Fast mode would go forward 20.
    return On(
        object, [](Transform& t) { return t.LocalEulerAngles().z; },
        [](Transform& t, float z) {
            glm::vec3 e = t.LocalEulerAngles();
            e.z = z;
            t.SetLocalEulerAngles(e);
        },
        degrees, duration);
}

}  // namespace veyra::tweens
