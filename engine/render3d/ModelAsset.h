#pragma once
/// A model by key: the node tree of a glTF 2.0 file (.gltf or .glb), in game axes.
///
/// glTF is right-handed; the loader converts once: x negated, rotations as (x, -y, -z, w),
/// triangle winding reversed. Every primitive becomes a sub-mesh with its own material
/// (base colour with alpha, base colour texture). Only triangle lists are read; other
/// primitives are skipped with a log line.
///
/// Manifest entries (`assets/manifest/models.json`): "model": {"Key": "models/Key.gltf"}.
/// A real file under `assets/` wins over the generated placeholder of the same name.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"

namespace veyra {

struct ModelNode {
    std::string name;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    /// Null for a node without geometry.
    std::shared_ptr<const Mesh> mesh;
    /// One per sub-mesh.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<ModelNode> children;
};

struct ModelAsset {
    static constexpr AssetKind kKind = AssetKind::Model;
    std::vector<ModelNode> roots;
    std::string file;
};

/// Reads a glTF file. Null with `error` set when it cannot be read.
std::shared_ptr<ModelAsset> LoadGltfFile(const std::filesystem::path& path, std::string& error);

/// Picture bytes of models no object was made from lately that stay loaded, the most
/// recently asked-for first (see `AssetManager::SetRetention`).
inline constexpr size_t kModelBudgetBytes = size_t{16} << 20;

/// Registers the model loader with the current asset manager. Models are shared by key
/// while something holds them; beyond that only the budget above keeps them.
void RegisterModelLoader();

}  // namespace veyra
