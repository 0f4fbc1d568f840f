#pragma once
/// Tween shortcuts for an object's transform: local position (whole or one axis), world
/// position, local scale (whole or one axis) and rotation about z.
///
/// Each tween targets and is linked to the object: it stops silently when the object goes,
/// and `Tween::Kill(object)` ends it. Rotations play linearly through the euler z angle,
/// so 0 to 720 turns twice. Like every tween they land exactly on the end value.

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace veyra {

class GameObject;

namespace tweens {

Tween LocalMove(GameObject* object, glm::vec3 to, float duration);
/// One axis of the local position: 0 = x, 1 = y, 2 = z.
Tween LocalMoveAxis(GameObject* object, int axis, float to, float duration);
Tween Move(GameObject* object, glm::vec3 worldTo, float duration);
Tween Scale(GameObject* object, glm::vec3 to, float duration);
/// One axis of the local scale: 0 = x, 1 = y, 2 = z.
Tween ScaleAxis(GameObject* object, int axis, float to, float duration);
/// The local euler z angle, in degrees.
Tween RotateZ(GameObject* object, float degrees, float duration);

enum class RotateMode {
    Fast,           ///< each angle the shorter way round to its target
    FastBeyond360,  ///< each angle straight from its current value (in [0, 360)) to the
                    ///< target as given: from 0, 720 turns twice
};
/// Turns the local Euler angles to `to` (degrees). The end reads back exactly `to`
/// brought into [0, 360).
/// @warning A zero-length tween applies at once, before the next drawn frame, whatever
/// delay is set on it afterwards.
Tween LocalRotate(GameObject* object, glm::vec3 to, float duration, RotateMode mode = RotateMode::Fast);
/// Turns the local Euler angles by exactly `by` from where they are when the tween starts,
/// through 360 where the sum does (10 by -36 ends at 334). Zero-length: as LocalRotate.
Tween LocalRotateBy(GameObject* object, glm::vec3 by, float duration);

}  // namespace tweens
}  // namespace veyra
