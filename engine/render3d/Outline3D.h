#pragma once
/// A silhouette drawn behind a 3D object and everything below it: the object's faces in
/// one colour, shifted by `offset` screen pixels, drawn before the model itself.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace veyra {

class Outline3D : public Component {
    VEYRA_COMPONENT(Outline3D)
public:
    /// Colour of the silhouette; alpha 0 hides it.
    glm::vec4 _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Kept for scene files; the silhouette's reach is `_outlineOffset`.
    float _outlineWidth = 2.0f;
    /// Shift of the silhouette in screen pixels (x right, y up).
    glm::vec2 _outlineOffset{3.0f, 3.0f};

    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra
