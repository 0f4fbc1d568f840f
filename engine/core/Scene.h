#pragma once
/// A scene: a named list of root objects. The world holds the active scene and the
/// persistent set ("DontDestroyOnLoad"), which survives scene changes.

#include <memory>
#include <string>
#include <vector>

namespace veyra {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    size_t RootCount() const { return roots_.size(); }
    GameObject* Root(size_t index) const { return roots_[index].get(); }
    /// Objects of a scene count as active in hierarchy only once it is activated.
    bool IsActivated() const { return activated_; }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool activated_ = false;
};

}  // namespace veyra
