/*
 * Owns the active and the persistent scene and drives the components in them from creation to
 * destruction. Objects live in a tree owned by scene roots, while components_ lists the components
 * flat for the frame loops, with hooks_ beside it at the same indexes. Changes to the tree end in
 * Wake or Retire, whose flags keep the lifecycle calls paired. Destroy only marks and queues;
 * ProcessDestroys frees later. RunStarts must come before RunUpdates and RunLateUpdates, since it
 * sorts the list and starts what they run.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/NoEngine.h"
#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/time/Routine.h"

namespace veyra {
namespace {
World* g_current = nullptr;
// Shared by all worlds and never reset here, so a later component has a higher number; ByOrder
// uses it to break ties.
uint64_t g_nextSequence = 1;

// A static inside the function is made on first use, so hooks can be added even during static
// initialisation.
std::vector<std::function<void()>>& FirstSceneHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
bool g_firstSceneDone = false;

bool ByOrder(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    return oa != ob ? oa < ob : a->Sequence() < b->Sequence();
}

void SetSceneRecursive(GameObject* o, Scene* scene, const std::function<void(GameObject*, Scene*)>& set) {
    set(o, scene);
    for (size_t i = 0; i < o->ChildCount(); ++i) SetSceneRecursive(o->Child(i), scene, set);
}

size_t CountSubtree(const GameObject* o) {
    size_t n = 1;
    for (size_t i = 0; i < o->ChildCount(); ++i) n += CountSubtree(o->Child(i));
    return n;
}
}  // namespace

World::World()
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous_(g_current) {
    // Objects made in these two scenes are active from the start; a staged scene gets the flag in
    // ReplaceActiveScene.
    active_->activated_ = true;
    persistent_->activated_ = true;
    g_current = this;
}

World::~World() {
    // Tear down with hooks, persistent set last.
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        for (auto& root : scene->roots_) Teardown(root.get());
        scene->roots_.clear();
    }
    // Restored only after the teardown, so hooks can still reach this world through Current().
    g_current = previous_;
}

World& World::Current() {
    if (!g_current) throw NoEngineError("World::Current");
    return *g_current;
}

// With a parent, `scene` is ignored and the parent's scene is used; with neither, the object
// becomes a root of the active scene. The returned pointer is not owning: the parent or the scene
// holds the object.
GameObject* World::CreateObject(std::string name, GameObject* parent, Scene* scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* o = owned.get();
    if (parent) {
        o->parent_ = parent;
        o->scene_ = parent->scene_;
        parent->children_.push_back(std::move(owned));
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        Scene* s = scene ? scene : active_.get();
        o->scene_ = s;
        s->roots_.push_back(std::move(owned));
        o->activeInHierarchy_ = s->activated_;
    }
    ++objectCount_;
    return o;
}

void World::OnComponentAdded(Component* c) {
    c->sequence_ = g_nextSequence++;
    // The slot in components_ and hooks_, which grow together; Unregister uses it to clear the
    // entry without a search.
    c->worldIndex_ = components_.size();
    // Only a lower order than the last entry's breaks the sorting, as an equal one already has the
    // higher sequence. The sort is put off to SortIfNeeded, so a loop now walking the list is not
    // reordered.
    if (!components_.empty() && components_.back() && c->ExecutionOrder() < components_.back()->ExecutionOrder())
        needsSort_ = true;
    components_.push_back(c);
    hooks_.push_back(c->FrameHooks());
    // On an inactive object nothing is called yet; RecomputeActive collects the component when the
    // object becomes active.
    if (c->gameObject_->activeInHierarchy_) {
        std::vector<Component*> one{c};
        Wake(one, false);
    }
}

void World::Wake(std::vector<Component*>& list, bool sortByOrder) {
    if (sortByOrder) std::stable_sort(list.begin(), list.end(), ByOrder);
    // The hooks below may destroy other entries of the list, so each is held by a Ref and looked
    // up again before use.
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->awake_) {
            c->awake_ = true;
            c->OnCreated();
        }
        // Checked again because OnCreated may have switched the object or component off. A
        // disabled component thus gets OnCreated but no OnEnable until it is enabled.
        if (c->gameObject_->activeInHierarchy_ && c->enabled_ && !c->enableCalled_) {
            c->enableCalled_ = true;
            c->OnEnable();
            // Can queue a component twice if it is switched off and on before its start; RunStarts
            // skips the second entry through started_.
            if (!c->started_) pendingStart_.push_back(c);
        }
    }
}

// Ends a component's activity: routines stop first, then OnDisable runs if OnEnable did. Without
// `destroy` it stays registered and can wake again; with it, OnDestroy follows only if OnCreated
// ran.
void World::Retire(Component* c, bool destroy) {
    RoutineScheduler::Current().StopAllOf(c);
    if (c->enableCalled_) {
        // Cleared before the call, so a change made inside OnDisable cannot trigger it again.
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (!destroy) return;
    if (c->awake_) c->OnDestroy();
    Unregister(c);
}

void World::Sleep(const std::vector<Component*>& list) {
    std::vector<Ref<Component>> refs(list.begin(), list.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get()) Retire(c, false);
}

// Only updates flags and collects components; the caller runs the hooks afterwards, when the whole
// subtree is consistent.
void World::RecomputeActive(GameObject* o, std::vector<Component*>& woke, std::vector<Component*>& slept) {
    bool now = o->activeSelf_ && (o->parent_ ? o->parent_->activeInHierarchy_ : o->scene_ && o->scene_->activated_);
    // An unchanged node ends the walk, as its children depend on nothing else above them.
    // Switching off a parent does not enter a child that was already off by itself.
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    auto& out = now ? woke : slept;
    for (auto& c : o->components_) out.push_back(c.get());
    for (auto& child : o->children_) RecomputeActive(child.get(), woke, slept);
}

void World::OnActiveChanged(GameObject* o) {
    std::vector<Component*> woke, slept;
    RecomputeActive(o, woke, slept);
    Sleep(slept);
    // Unsorted, so components wake in tree order, a parent's before its children's.
    Wake(woke, false);
}

void World::OnEnabledChanged(Component* c) {
    if (c->enabled_) {
        std::vector<Component*> one{c};
        // Wake does nothing if the object is inactive; activating the object later calls OnEnable.
        Wake(one, false);
    } else if (c->enableCalled_) {
        // Unlike Sleep, this path does not itself stop the component's routines.
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void World::OnReparented(GameObject* o) {
    // The scene is set first because the active state of a root depends on its scene's flag.
    SetSceneRecursive(o, o->parent_ ? o->parent_->scene_ : o->scene_, [](GameObject* g, Scene* s) { g->scene_ = s; });
    OnActiveChanged(o);
}

// Marks the whole subtree at once, so searches skip it and repeated calls on it or its descendants
// are ignored. The memory stays valid until ProcessDestroys.
void World::Destroy(GameObject* o) {
    if (!o || o->destroying_) return;
    MarkDestroying(o);
    destroyObjects_.push_back(o);
}

void World::Destroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    destroyComponents_.push_back(c);
}

void World::MarkDestroying(GameObject* o) {
    o->destroying_ = true;
    for (auto& c : o->components_) c->destroying_ = true;
    for (auto& child : o->children_) MarkDestroying(child.get());
}

// Scenes own only roots, so the whole tree containing `o` moves, not just `o`.
void World::DontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;
    Scene* from = o->scene_;
    if (!from || from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& r) { return r.get() == o; });
    if (it == from->roots_.end()) return;
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    SetSceneRecursive(o, persistent_.get(), [](GameObject* g, Scene* s) { g->scene_ = s; });
    OnActiveChanged(o);
}

// Runs the closing hooks from the parent down but frees nothing; the caller must drop the owning
// pointer and adjust objectCount_.
void World::Teardown(GameObject* o) {
    for (auto& c : o->components_) {
        // Set before the hooks, so a Destroy of this component from inside them is ignored.
        c->destroying_ = true;
        Retire(c.get(), true);
    }
    o->destroying_ = true;
    for (auto& child : o->children_) Teardown(child.get());
}

void World::Unregister(Component* c) {
    // The slot is nulled rather than erased, which keeps other indexes and running loops valid.
    // The comparison makes a second call harmless.
    if (c->worldIndex_ < components_.size() && components_[c->worldIndex_] == c) {
        components_[c->worldIndex_] = nullptr;
        hooks_[c->worldIndex_] = 0;
        needsCompact_ = true;
    }
}

std::vector<std::unique_ptr<GameObject>>& World::SiblingsOf(GameObject* o) {
    return o->parent_ ? o->parent_->children_ : o->scene_->roots_;
}

void World::ProcessDestroys() {
    // Hooks may queue more destroys, so rounds repeat, up to 16; what is left then waits for the
    // next call.
    for (int guard = 0; guard < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
        // Taken into a local list, so a Destroy called by a hook appends to the member and not to
        // the list being walked.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            Retire(c, true);
            auto& list = c->gameObject_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objs) {
            GameObject* o = ref.Get();
            if (!o) continue;
            Teardown(o);
            // Counted after Teardown, so that children added by its hooks are included, and before
            // the subtree is freed.
            objectCount_ -= CountSubtree(o);
            auto& siblings = SiblingsOf(o);
            auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
            if (it != siblings.end()) {
                // Taken out first, so the sibling list no longer holds the object when it is freed
                // at the end of this block.
                std::unique_ptr<GameObject> doomed = std::move(*it);
                siblings.erase(it);
            }
        }
    }
}

std::unique_ptr<Scene> World::NewStagedScene(std::string name) {
    return std::make_unique<Scene>(std::move(name));
}

void World::DiscardScene(std::unique_ptr<Scene> staged) {
    if (!staged) return;
    for (auto& root : staged->roots_) {
        Teardown(root.get());
        // CreateObject counts staged objects too, so discarding them must subtract them.
        objectCount_ -= CountSubtree(root.get());
    }
    staged->roots_.clear();
}

void World::ReplaceActiveScene(std::unique_ptr<Scene> staged) {
    std::unique_ptr<Scene> old = std::move(active_);
    // Swapped before the old scene's hooks run, so a root object they create goes into the new
    // scene and is not deleted with the old one.
    active_ = std::move(staged);
    for (auto& root : old->roots_) {
        Teardown(root.get());
        objectCount_ -= CountSubtree(root.get());
    }
    old->roots_.clear();
    // Must precede RecomputeActive, which would otherwise find every root inactive and wake
    // nothing.
    active_->activated_ = true;
    std::vector<Component*> woke, slept;
    for (auto& root : active_->roots_) RecomputeActive(root.get(), woke, slept);
    // Sorted by execution order across the whole scene, not object by object.
    Wake(woke, true);
    if (!g_firstSceneDone) {
        // Set before the hooks, so a hook that replaces the scene again does not run them a second
        // time.
        g_firstSceneDone = true;
        for (auto& hook : FirstSceneHooks()) hook();
    }
}

void World::AddFirstSceneHook(std::function<void()> hook) {
    FirstSceneHooks().push_back(std::move(hook));
}

void World::ResetFirstSceneForTests() {
    g_firstSceneDone = false;
    FirstSceneHooks().clear();
}

// Moves all staged roots under `parent`, or into the active scene, and returns the first; null
// when there are none. objectCount_ stays as it is, since the objects were counted on creation.
GameObject* World::AdoptStaged(std::unique_ptr<Scene> staged, GameObject* parent) {
    if (!staged || staged->roots_.empty()) return nullptr;
    GameObject* first = staged->roots_.front().get();
    std::vector<GameObject*> moved;
    for (auto& root : staged->roots_) {
        GameObject* o = root.get();
        moved.push_back(o);
        o->parent_ = parent;
        Scene* scene = parent ? parent->scene_ : active_.get();
        SetSceneRecursive(o, scene, [](GameObject* g, Scene* s) { g->scene_ = s; });
        (parent ? parent->children_ : scene->roots_).push_back(std::move(root));
    }
    staged->roots_.clear();
    std::vector<Component*> woke, slept;
    // Runs after all roots are linked, so the first hook already sees the complete tree.
    for (GameObject* o : moved) RecomputeActive(o, woke, slept);
    Wake(woke, true);
    return first;
}

namespace {
// Depth first, and an inactive object hides its whole subtree; CollectNamed below includes
// inactive ones.
GameObject* FindIn(GameObject* o, std::string_view name) {
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return nullptr;
    if (o->name == name) return o;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (GameObject* f = FindIn(o->Child(i), name)) return f;
    return nullptr;
}
void CollectNamed(GameObject* o, std::string_view name, std::vector<GameObject*>& out) {
    if (o->IsDestroying()) return;
    if (o->name == name) out.push_back(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectNamed(o->Child(i), name, out);
}
}  // namespace

// The active scene comes first, so Find prefers its objects to persistent ones of the same name.
void World::ForEachRoot(const std::function<void(GameObject*)>& fn) const {
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (size_t i = 0; i < scene->roots_.size(); ++i) fn(scene->roots_[i].get());
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject* root) {
        if (!found) found = FindIn(root, name);
    });
    return found;
}

std::vector<GameObject*> World::FindAllNamed(std::string_view name) const {
    std::vector<GameObject*> out;
    ForEachRoot([&](GameObject* root) { CollectNamed(root, name, out); });
    return out;
}

// For "Panel/Title", exactly one live root must be named "Panel"; the rest, "Title", is looked up
// below it. No match or several give null, with the reason in `error` if supplied.
GameObject* World::FindPath(std::string_view path, std::string* error) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::vector<GameObject*> roots;
    ForEachRoot([&](GameObject* root) {
        if (root->name == head && !root->IsDestroying()) roots.push_back(root);
    });
    if (roots.size() != 1) {
        if (error)
            *error = roots.empty() ? "no root object \"" + std::string(head) + "\""
                                   : "path is ambiguous: " + std::to_string(roots.size()) + " root objects named \"" +
                                         std::string(head) + "\"";
        return nullptr;
    }
    if (slash == std::string_view::npos) return roots.front();
    return roots.front()->FindPath(path.substr(slash + 1), error);
}

size_t World::ComponentCount() const {
    return std::count_if(components_.begin(), components_.end(), [](Component* c) { return c != nullptr; });
}

void World::SortIfNeeded() {
    const bool sorted = needsCompact_ || needsSort_;
    if (needsCompact_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        needsCompact_ = false;
        // Removal shifts indexes, so the sort step must run to renumber them: in [a, null, b], b
        // moves from 2 to 1.
        needsSort_ = true;
    }
    if (needsSort_) {
        std::stable_sort(components_.begin(), components_.end(), ByOrder);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = i;
        needsSort_ = false;
    }
    if (hooks_.size() != components_.size() || sorted) {
        // Rebuilt after any move, because each mask must sit at its component's index.
        hooks_.resize(components_.size());
        for (size_t i = 0; i < components_.size(); ++i) hooks_[i] = components_[i] ? components_[i]->FrameHooks() : 0;
    }
}

void World::RunStarts() {
    SortIfNeeded();
    // OnStarted may create components that need starting too, so new entries get further passes,
    // up to 8; the rest wait for the next call.
    for (int pass = 0; pass < 8 && !pendingStart_.empty(); ++pass) {
        std::vector<Component*> batch;
        for (auto& ref : pendingStart_)
            if (Component* c = ref.Get()) batch.push_back(c);
        pendingStart_.clear();
        std::stable_sort(batch.begin(), batch.end(), ByOrder);
        std::vector<Ref<Component>> refs(batch.begin(), batch.end());
        for (auto& ref : refs) {
            Component* c = ref.Get();
            // One that is inactive now leaves the queue; Wake queues it again on its next
            // OnEnable, as started_ is still false.
            if (!c || c->started_ || c->destroying_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            c->OnStarted();
        }
    }
}

void World::RunUpdates() {
    // Walks by index because Update may add components and reallocate the list. A new one is not
    // started yet, so it is passed over until RunStarts has run.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!(hooks_[i] & Component::kRunsUpdate)) continue;
        Component* c = components_[i];
        if (c && c->started_ && c->enabled_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) c->Update();
    }
}

void World::RunLateUpdates() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!(hooks_[i] & Component::kRunsLateUpdate)) continue;
        Component* c = components_[i];
        // Tested anew, since an earlier call this frame may have disabled or destroyed the
        // component.
        if (c && c->started_ && c->enabled_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) c->LateUpdate();
    }
}

void World::SetApplicationPaused(bool paused) {
    // Repeating the current state sends nothing, so components hear only of changes.
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    SendApplicationPause(paused);
}

void World::SendApplicationPause(bool paused) {
    // Collected before any call, since a hook may add or destroy components. Disabled components
    // on active objects are told too.
    std::vector<Ref<Component>> refs;
    for (Component* c : components_)
        if (c && c->awake_ && !c->destroying_ && c->gameObject_->activeInHierarchy_) refs.push_back(c);
    for (auto& ref : refs)
        if (Component* c = ref.Get()) c->OnApplicationPause(paused);
}

VEYRA_PROCESS_RESET(first_scene) {
    World::ResetFirstSceneForTests();
}

}  // namespace veyra
