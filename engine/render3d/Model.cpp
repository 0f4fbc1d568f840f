/*
 * Turns a loaded model into objects in the world. The expander installed here checks the key,
 * marks the object with a Model, loads the asset and has AddModelNodes build one object per node
 * below it.
 */
#include "engine/render3d/Model.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/ModelAsset.h"

namespace veyra {

bool IsModelObject(const GameObject* o) {
    if (!o) return false;
    for (auto& c : o->Components()) {
        Component* p = c.get();
        if (dynamic_cast<Model*>(p) || dynamic_cast<MeshRenderer*>(p) || dynamic_cast<BoxCollider*>(p)) return true;
    }
    return false;
}

namespace {
// Recursive and parent first, so `made` lists an object ahead of its descendants.
void AddNode(GameObject* parent, const ModelNode& node, std::vector<GameObject*>& made) {
    GameObject* o = World::Current().CreateObject(node.name, parent);
    made.push_back(o);
    o->transform().SetLocalPosition(node.position);
    o->transform().SetLocalRotation(node.rotation);
    o->transform().SetLocalScale(node.scale);
    if (node.mesh) {
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(node.mesh);
        // Handed over as shared, so GetMaterial still copies a slot before giving it out for
        // changes.
        r->SetSharedMaterials(node.materials);
    }
    for (auto& child : node.children) AddNode(o, child, made);
}
}  // namespace

// `object` itself is not in the result.
std::vector<GameObject*> AddModelNodes(GameObject* object, const ModelAsset& asset) {
    std::vector<GameObject*> made;
    for (auto& root : asset.roots) AddNode(object, root, made);
    return made;
}

void InstallModelExpander() {
    SceneLoader::SetModelExpander(
        [](GameObject* object, const std::string& key, std::vector<GameObject*>& made, std::string& error) {
            // An unknown key is a failure; a known one that does not load is logged, and `made`
            // stays as it was.
            if (!AssetManager::Current().Find(AssetKind::Model, key)) {
                error = "no model \"" + key + "\" in the manifest";
                return false;
            }
            // Set before loading, so IsModelObject is true for the object even when the load
            // fails.
            auto* marker = object->GetComponent<Model>();
            if (!marker) marker = object->AddComponent<Model>();
            marker->_model = key;
            std::string loadError;
            auto asset = AssetManager::Current().LoadNow<ModelAsset>(key, &loadError);
            if (!asset) {  // missing art leaves the object empty, the scene goes on
                LogError("Failed to load model \"" + key + "\": " + loadError);
                return true;
            }
            made = AddModelNodes(object, *asset);
            return true;
        });
}

}  // namespace veyra
