#pragma once
/// Builds object trees from scene and template files.
///
/// A file is `{"objects": [OBJECT, ...]}`; an OBJECT is
///
///     {"name": "desk", "active": true, "tag": "Object",
///      "transform": {"position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z]},
///      "template": "SomeTemplateKey",          // optional: start from a template's root
///      "model": "SomeModelKey",                // optional: the model's nodes as children
///      "overrides": {"": {"active": false},     // with a template: change what it built,
///                    "Panel/Title": {"Text": {"text": "Room 2"}}},  // by path below it
///      "components": [{"type": "Image", "enabled": true, "field": value, ...}],
///      "children": [OBJECT, ...]}
///
/// An instance of a template takes the template's root under its own name, then its own
/// "components" and "children" are added, then "overrides" change the built tree: each key
/// is a path below the instance ("" for the instance itself), each value sets "active",
/// "tag", "transform" and the fields of a component by its type name. Fields an override
/// leaves out keep what the template gave them.
///
/// A child whose name is that of one of the model's nodes extends that node (adds
/// components, children, a transform) instead of making a new object; so a real model
/// file replaces a generated one without touching the scene files.
///
/// Errors name the file, the object path and the field. A tree with any error is thrown
/// away whole: nothing half-made reaches a running scene. A required reference that stays
/// unbound (see Registry.h) is not an error: it is reported as a warning when the tree is
/// built, or handed to the caller that asks for the list.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace veyra {

class SceneLoader {
public:
    /// Builds the roots of `doc` into the staged `scene`. Returns false (and appends to
    /// `errors`) when anything is wrong; the scene then holds a partial tree to discard.
    /// Required references left unbound go to `unbound`, or without it to the log as
    /// warnings ("file: object path: Type: field \"name\": unbound: ...").
    static bool Build(const nlohmann::json& doc, const std::string& file, Scene& scene, std::vector<std::string>& errors,
                      std::vector<std::string>* unbound = nullptr);

    /// Builds a template and puts it under `parent` (null: the active scene's root), awake.
    /// Returns the first root, or null after logging the errors.
    static GameObject* Instantiate(const TreeAsset& asset, GameObject* parent);
    /// The same, loading the template by key now.
    static GameObject* Instantiate(const std::string& templateKey, GameObject* parent);

    /// Builds the scene named `name` (a "scene" asset) into a new staged scene, or returns
    /// null after appending the errors.
    static std::unique_ptr<Scene> BuildScene(const std::string& name, std::vector<std::string>& errors);

    /// Adds the nodes of model `key` under `object`, listing the objects it made. False
    /// with `error` set when the key is unusable (the tree then fails to build).
    using ModelExpander = std::function<bool(GameObject* object, const std::string& key, std::vector<GameObject*>& made,
                                             std::string& error)>;
    /// Installed by the 3D module.
    static void SetModelExpander(ModelExpander expander);

    /// Parses "#rrggbb" / "#rrggbbaa" or [r, g, b(, a)] (0..1) into a colour.
    static bool ParseColor(const nlohmann::json& value, glm::vec4& out);
};

}  // namespace veyra
