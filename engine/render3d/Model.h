#pragma once
/// Models in the object tree.
///
/// A model is a 3D subtree: objects with a `Model`, `MeshRenderer` or `BoxCollider`, and
/// everything below them. Its topmost object (the model root) has no 3D object above it;
/// the interface draws and hit-tests the whole subtree as one piece at the root's place in
/// its order (see UiRenderer.h and EventSystem.h). Models outside any canvas draw below
/// the interface.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {

struct ModelAsset;

/// Marks the object a scene file gave a "model" key, and names the model.
class Model : public Component {
    VEYRA_COMPONENT(Model)
public:
    std::string _model;
    void Reflect(FieldVisitor& f) override { f.AssetKey(VEYRA_FIELD(_model), AssetKind::Model); }
};

/// True when `o` itself is a 3D object (it has a Model, MeshRenderer or BoxCollider).
bool IsModelObject(const GameObject* o);

/// Adds the nodes of `asset` under `object` as named children, each with its transform
/// and, when it has geometry, a MeshRenderer with its mesh and materials. Returns every
/// object made.
std::vector<GameObject*> AddModelNodes(GameObject* object, const ModelAsset& asset);

}  // namespace veyra
