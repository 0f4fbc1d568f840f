/*
 * Connects the 3D module to the engine: the model loader goes to the asset manager current at the
 * time of the call, then the scene expander and four component types are registered.
 */
#include "engine/render3d/Render3dModule.h"

#include "engine/core/Registry.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/ModelAsset.h"
#include "engine/render3d/Outline3D.h"

namespace veyra {

void InstallModelExpander();  // engine/render3d/Model.cpp

void RegisterRender3dComponents() {
    RegisterModelLoader();
    InstallModelExpander();
    ComponentRegistry::Register<MeshRenderer>();
    ComponentRegistry::Register<Outline3D>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<Model>();
}

}  // namespace veyra
