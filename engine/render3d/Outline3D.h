#pragma once
/// An outline drawn around a 3D object's mesh, with its own colour and width.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace veyra {

class Outline3D : public Component {
    VEYRA_COMPONENT(Outline3D)
public:
    /// Colour of the outline; alpha 0 hides it.
    glm::vec4 _outlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Width in screen pixels.
    float _outlineWidth = 2.0f;

    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra
