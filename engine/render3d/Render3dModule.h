#pragma once
/// The 3D module's registration: its components, the model loader and scene files'
/// "model" key.

namespace veyra {

/// Registers MeshRenderer, Outline3D, BoxCollider and Model, the model loader of the
/// current asset manager and the scene loader's model expansion (idempotent).
void RegisterRender3dComponents();

}  // namespace veyra
