#pragma once
/// Draws a model with one material per sub-_mesh.
///
/// The renderer holds shared materials, as they came from the model or the scene file.
/// `GetMaterial` gives the renderer its own copy of a slot first, so that changing it
/// (fading one object's alpha) never changes another object that uses the same material.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"

namespace veyra {

class MeshRenderer : public Component {
    VEYRA_COMPONENT(MeshRenderer)
public:
    /// Model key of the mesh to draw when no mesh is given directly (its first mesh).
    std::string _mesh;

    /// The geometry drawn: the one given (a model's node), else the first mesh of the
    /// model `_mesh`, else null.
    std::shared_ptr<const Mesh> GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> m) { meshData_ = std::move(m); }

    size_t MaterialCount() const;
    /// Replaces every slot with shared materials (copied on first `GetMaterial`).
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The material of slot `index` as shared with other renderers, or null.
    const std::shared_ptr<Material>& SharedMaterial(size_t index) const;
    /// This renderer's own material of slot `index` (copied from the shared one the first
    /// time), or null when there is no such slot.
    Material* GetMaterial(size_t index = 0);
    /// Appends a slot holding a new material of that colour; returns it.
    Material* AddMaterial(const glm::vec4& color, std::string name = {});

    /// Scene files give "_mesh", and "_materialCount" plain materials of "_color" (one
    /// white material by default). They are made at the first material query, so a renderer
    /// on an object that has never been active has them too.
    void Reflect(FieldVisitor& f) override;

private:
    void EnsureMaterials() const;

    mutable std::shared_ptr<const Mesh> meshData_;
    mutable std::string loadedKey_;
    mutable std::vector<std::shared_ptr<Material>> materials_;
    mutable std::vector<bool> owned_;
    mutable bool materialsMade_ = false;
    glm::vec4 _color{1.0f, 1.0f, 1.0f, 1.0f};
    int _materialCount = 1;
};

}  // namespace veyra
