/*
 * Resolves the mesh and materials of one renderer when they are first asked for. The mesh comes
 * from SetMesh or else from the model key. Material slots sit in `materials_`, and `owned_` tells
 * which of them are private copies, so the two vectors must keep equal length.
 */
#include "engine/render3d/MeshRenderer.h"

#include "engine/core/Registry.h"
#include "engine/render3d/ModelAsset.h"

namespace veyra {

void MeshRenderer::EnsureMaterials() const {
    if (materialsMade_) return;
    materialsMade_ = true;
    for (int i = 0; i < _materialCount; ++i) {
        auto material = std::make_shared<Material>();
        material->color = _color;
        materials_.push_back(std::move(material));
        owned_.push_back(true);
    }
}

std::shared_ptr<const Mesh> MeshRenderer::GetMesh() const {
    if (meshData_ || _mesh.empty() || loadedKey_ == _mesh) return meshData_;
    // Noted before loading, so a model that fails to load or has no mesh is not loaded again on
    // each call.
    loadedKey_ = _mesh;
    auto asset = AssetManager::Current().LoadNow<ModelAsset>(_mesh);
    std::vector<const ModelNode*> open;
    if (asset)
        for (auto& r : asset->roots) open.push_back(&r);
    // Breadth-first, so a mesh nearer the roots wins over a deeper one.
    while (!open.empty() && !meshData_) {
        const ModelNode* n = open.front();
        open.erase(open.begin());
        meshData_ = n->mesh;
        for (auto& c : n->children) open.push_back(&c);
    }
    return meshData_;
}

size_t MeshRenderer::MaterialCount() const {
    EnsureMaterials();
    return materials_.size();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Keeps EnsureMaterials from appending the default slots later.
    materialsMade_ = true;
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial(size_t index) const {
    static const std::shared_ptr<Material> none;
    EnsureMaterials();
    return index < materials_.size() ? materials_[index] : none;
}

Material* MeshRenderer::GetMaterial(size_t index) {
    EnsureMaterials();
    if (index >= materials_.size() || !materials_[index]) return nullptr;
    // Copied before the first change, so other renderers keep the material they share.
    if (!owned_[index]) {
        materials_[index] = std::make_shared<Material>(*materials_[index]);
        owned_[index] = true;
    }
    return materials_[index].get();
}

Material* MeshRenderer::AddMaterial(const glm::vec4& color, std::string name) {
    // Makes the default slots first, so the new one comes after them.
    EnsureMaterials();
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    materials_.push_back(material);
    owned_.push_back(true);
    return material.get();
}

void MeshRenderer::Reflect(FieldVisitor& f) {
    f.AssetKey(VEYRA_FIELD(_mesh), AssetKind::Model);
    f.Field(VEYRA_FIELD(_color));
    f.Field(VEYRA_FIELD(_materialCount));
}

}  // namespace veyra
