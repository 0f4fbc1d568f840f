#pragma once
/// Turns a model into triangles for the screen, on the CPU.
///
/// Every active MeshRenderer of the subtree is projected through the 3D view (Raycast.h);
/// faces turned away from the viewer are dropped; each face is shaded flat:
///   colour × (kAmbient + kDiffuse × max(0, n · L)), alpha = material alpha × `alpha`;
/// and the faces of the whole model are added back to front (farthest centre first), with
/// the silhouettes of `Outline3D` objects before everything else.

#include <glm/glm.hpp>

namespace veyra {

class GameObject;
class MeshDrawList;

namespace ModelDrawing {
constexpr float kAmbient = 0.55f;
constexpr float kDiffuse = 0.5f;
/// Toward the light: from the upper left, in front of the model.
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(-0.35f, 0.6f, -1.0f));
}  // namespace ModelDrawing

/// Adds the model rooted at `root` to `out`, `alpha` being the product of the interface
/// group alphas above it.
void AddModelToDrawList(GameObject* root, float alpha, MeshDrawList& out);

}  // namespace veyra
