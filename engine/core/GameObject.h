#pragma once
/// A named node of the scene tree, with a transform and components.
///
/// Children are ordered: a later sibling draws on top. Objects are made through `World`
/// (or `GameObject::Create`) and removed with `Destroy`, which takes effect at the end of
/// the frame. Hold other objects through `Ref<GameObject>`, never raw pointers kept across
/// frames.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace veyra {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    /// Makes an object under `parent`, or at the root of the active scene when null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    std::string name;
    /// Free text used by drop targets and raycast filters ("ItemSprite", "Object", ...).
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself, every ancestor active, and its scene activated.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; hooks run at once (see Lifecycle.h).
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    /// Moves this object under `parent` (null: to the root of its scene) as the last child.
    /// Keeps the local transform unless `worldPositionStays`.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t index) const { return children_[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Scene* GetScene() const { return scene_; }
    /// Names from the root: "UICanvas/View1/desk".
    std::string Path() const;

    /// The direct child of that name (active or not), or null.
    GameObject* FindChild(std::string_view childName) const;
    /// A descendant by relative path ("View1/desk"), active or not. Null when no object or
    /// more than one matches; `error` (if given) then says which.
    GameObject* FindPath(std::string_view path, std::string* error = nullptr) const;
    /// The first descendant with that name, breadth first, active or not.
    GameObject* FindDescendant(std::string_view descendantName) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Attaches `component`; it awakes at once when this object is active in hierarchy.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    /// Depth first from this object; only active objects unless `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Scene;
    explicit GameObject(std::string name);
    size_t SiblingCount() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    Transform transform_{this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Marks `object` (with its children) or a component for removal at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Moves a root object into the persistent set, which survives scene changes.
void DontDestroyOnLoad(GameObject* object);

}  // namespace veyra
