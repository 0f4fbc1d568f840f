/*
 * Keeps the object tree, in which a unique_ptr in the parent's child list, or in the scene's root
 * list, owns each object. Reordering and reparenting move that pointer within or between lists.
 * Creation, activation, reparenting, new components and destruction go through the current World,
 * while the searches by name only read the tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace veyra {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Components first (they may look at children while they go), then children.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only the object's own switch changes here; activeInHierarchy_ is left to the world.
    World::Current().OnActiveChanged(this);
}

size_t GameObject::SiblingCount() const {
    if (parent_) return parent_->children_.size();
    return scene_ ? scene_->roots_.size() : 1;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    if (from < 0) return;
    // The bound size - 1 is the end of the list once this object is taken out, so inserting there
    // stays valid. Moving A to 2 in [A, B, C] leaves [B, C], then gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        SetAsLastSibling();
        return;
    }
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Taken before parent_ changes, while the matrix still describes the old place.
    glm::mat4 world = transform_.WorldMatrix();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& o) { return o.get() == this; });
    if (it == from.end()) return;
    auto self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent) {
        scene_ = parent->scene_;
        parent->children_.push_back(std::move(self));
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        glm::mat4 local = parent ? glm::inverse(parent->transform_.WorldMatrix()) * world : world;
        // Only the translation is carried over; local rotation and scale stay as they were. With
        // neither in play, world x 10 under a parent at x 4 becomes local x 6.
        transform_.SetLocalPosition(glm::vec3(local[3]));
    }
    World::Current().OnReparented(this);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (auto& child : children_)
        if (child->name == childName && !child->IsDestroying()) return child.get();
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path, std::string* error) const {
    const GameObject* current = this;
    size_t start = 0;
    // With <=, an empty last part is looked up too, so "desk/" searches desk for a child with an
    // empty name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        GameObject* found = nullptr;
        int matches = 0;
        for (auto& child : current->children_)
            if (child->name == part && !child->IsDestroying()) {
                if (!found) found = child.get();
                // Counting goes on after the first match, so duplicate names at any step fail the
                // lookup.
                ++matches;
            }
        if (matches != 1) {
            if (error)
                *error = matches == 0 ? "no object \"" + std::string(part) + "\" under \"" + current->Path() + "\""
                                      : "path is ambiguous: " + std::to_string(matches) + " objects named \"" +
                                            std::string(part) + "\" under \"" + current->Path() + "\"";
            return nullptr;
        }
        current = found;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
    std::vector<const GameObject*> level{this};
    while (!level.empty()) {
        std::vector<const GameObject*> next;
        for (const GameObject* o : level)
            for (auto& child : o->children_) {
                // Testing children level by level makes a shallower match win. An object being
                // destroyed is not returned, but its children are still searched.
                if (child->name == descendantName && !child->IsDestroying()) return child.get();
                next.push_back(child.get());
            }
        level.swap(next);
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and the list entry come before the world call, because the component may
    // awake inside it and use its object.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Current().OnComponentAdded(c);
    return c;
}

void Destroy(GameObject* object) { World::Current().Destroy(object); }
void Destroy(Component* component) { World::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

Scene::~Scene() = default;

}  // namespace veyra
