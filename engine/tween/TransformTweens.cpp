#include "engine/tween/TransformTweens.h"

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

}  // namespace

Tween LocalMove(GameObject* object, glm::vec3 to, float duration) {
    return On(
        object, [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); },
        to, duration);
}

Tween LocalMoveAxis(GameObject* object, int axis, float to, float duration) {
    return On(
        object, [axis](Transform& t) { return t.LocalPosition()[axis]; },
        [axis](Transform& t, float v) {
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
