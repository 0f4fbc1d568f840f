/*
 * Passes the outline's colour, width and offset to whichever visitor walks the component.
 */
#include "engine/render3d/Outline3D.h"

#include "engine/core/Registry.h"

namespace veyra {

void Outline3D::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_outlineColor));
    f.Field(VEYRA_FIELD(_outlineWidth));
    f.Field(VEYRA_FIELD(_outlineOffset));
}

}  // namespace veyra
