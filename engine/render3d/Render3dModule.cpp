#include "engine/render3d/Render3dModule.h"

#include "engine/core/Registry.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Outline3D.h"

namespace veyra {

void RegisterRender3dComponents() {
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<Outline3D>();
}

}  // namespace veyra
