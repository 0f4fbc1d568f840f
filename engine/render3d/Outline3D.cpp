#include "engine/render3d/Outline3D.h"

#include "engine/core/Registry.h"

namespace veyra {

void Outline3D::Reflect(FieldVisitor& f) {
    f.Field("_outlineColor", outlineColor);
    f.Field("_outlineWidth", outlineWidth);
}

}  // namespace veyra
