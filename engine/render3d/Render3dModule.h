#pragma once
/// The 3D module's registration with the component registry.

namespace veyra {

/// Registers MeshRenderer and Outline3D (idempotent).
void RegisterRender3dComponents();

}  // namespace veyra
