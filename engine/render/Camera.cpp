/*
 * Reads the camera's position from its transform; Camera stores none.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

namespace veyra {

glm::vec3 Camera::Position() const { return transform().Position(); }

}  // namespace veyra
