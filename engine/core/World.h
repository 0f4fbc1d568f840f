#pragma once
/// The world: every live object, the lifecycle dispatch and the lookups.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace veyra {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine. @warning Throws `NoEngineError` when none runs.
    static World& Current();

    // --- objects ---
    /// Makes an object under `parent`, or at the root of `scene` (null: the active scene).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // --- scenes ---
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    /// A new, unactivated scene for a loader to fill; not yet part of the world.
    std::unique_ptr<Scene> NewStagedScene(std::string name);
    /// Destroys the active scene's objects (hooks run now), installs `staged` and activates
    /// it: every Awake of its objects runs, by execution order then file order, before this
    /// returns. The persistent set is kept.
    void ReplaceActiveScene(std::unique_ptr<Scene> staged);
    /// Runs once per process, after the first scene's objects are awake, before any Start.
    static void AddFirstSceneHook(std::function<void()> hook);
    /// Lets the next scene activation count as the first again (tests only).
    static void ResetFirstSceneForTests();
    /// Throws away a staged scene that will not be used (its objects never woke).
    void DiscardScene(std::unique_ptr<Scene> staged);
    /// Moves the roots of a staged scene under `parent` (null: the active scene's root) and
    /// wakes them, by execution order then file order. Returns the first moved root.
    GameObject* AdoptStaged(std::unique_ptr<Scene> staged, GameObject* parent);

    // --- lookups ---
    /// The first object active in hierarchy with that name (active scene, then persistent).
    GameObject* Find(std::string_view name) const;
    /// An object by path from a root ("UICanvas/View1/desk"), active or not; null when none or
    /// ambiguous, with `error` saying which.
    GameObject* FindPath(std::string_view path, std::string* error = nullptr) const;
    /// Every object with that name, active or not.
    std::vector<GameObject*> FindAllNamed(std::string_view name) const;
    /// The first live component of type T on an active object in the loaded scenes.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->IsDestroying() && (includeInactive || c->gameObject()->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->IsDestroying() && (includeInactive || c->gameObject()->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    /// Calls `fn` on every root object (active scene first, then persistent).
    void ForEachRoot(const std::function<void(GameObject*)>& fn) const;
    size_t ObjectCount() const { return objectCount_; }
    size_t ComponentCount() const;

    // --- frame phases (called by the engine loop) ---
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();
    void SendApplicationPause(bool paused);
    /// The application goes to the background or loses focus (`paused`), or comes back:
    /// `OnApplicationPause` reaches every awake component on an active object, once per
    /// change (a second pause before a resume sends nothing). The window calls it; headless
    /// runs and tests call it to play a pause.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return applicationPaused_; }

    // --- used by GameObject ---
    void OnComponentAdded(Component* component);
    void OnActiveChanged(GameObject* object);
    void OnEnabledChanged(Component* component);
    void OnReparented(GameObject* object);

private:
    friend class GameObject;
    void Activate(GameObject* root, bool sortByOrder);
    void RecomputeActive(GameObject* object, std::vector<Component*>& woke, std::vector<Component*>& slept);
    void Wake(std::vector<Component*>& components, bool sortByOrder);
    /// Takes a component out of play: stops its routines and, when it was enabled, calls
    /// `OnDisable`; with `destroy`, then `OnDestroy` (once it has woken) and unregisters it.
    void Retire(Component* c, bool destroy);
    void Sleep(const std::vector<Component*>& components);
    void MarkDestroying(GameObject* object);
    void Teardown(GameObject* object);
    void Unregister(Component* component);
    void SortIfNeeded();
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* object);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> components_;  ///< by execution order, then creation
    /// `FrameHooks()` of each entry of `components_` (0 for a removed one), so that the frame
    /// loops skip components that have no `Update` or `LateUpdate` without reading them.
    std::vector<uint8_t> hooks_;
    bool needsSort_ = false;
    bool needsCompact_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    size_t objectCount_ = 0;
    bool applicationPaused_ = false;
    World* previous_;
};

}  // namespace veyra
