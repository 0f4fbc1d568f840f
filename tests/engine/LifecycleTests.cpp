// The component lifecycle: order of hooks, deferred destroy, activation, scene changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

// One log shared by all the components below, so the order between different objects can be
// checked as well as the order within one.
std::vector<std::string> g_calls;

class Probe : public Component {
    VEYRA_COMPONENT(Probe)
public:
    // Loaded scenes fill this through `Reflect` before the first hook runs, which is why even
    // Awake is logged under the right label. A probe added in code logs its first hooks as "?"
    // until the label is assigned.
    std::string label = "?";
    void Reflect(FieldVisitor& f) override { f.Field("label", label); }
    void OnCreated() override { g_calls.push_back(label + ":Awake"); }
    void OnEnable() override { g_calls.push_back(label + ":Enable"); }
    void OnStarted() override { g_calls.push_back(label + ":Start"); }
    void Update() override { g_calls.push_back(label + ":Update"); }
    void LateUpdate() override { g_calls.push_back(label + ":Late"); }
    void OnDisable() override { g_calls.push_back(label + ":Disable"); }
    void OnDestroy() override { g_calls.push_back(label + ":Destroy"); }
};

// Inherits the logging and the reflected label, and differs only in running before components with
// the default order.
class EarlyProbe : public Probe {
    VEYRA_COMPONENT(EarlyProbe)
public:
    int ExecutionOrder() const override { return -100; }
};

void RegisterProbes() {
    ComponentRegistry::Register<Probe>();
    ComponentRegistry::Register<EarlyProbe>();
}

class LifecycleTest : public ::testing::Test {
protected:
    // The engine member already exists when this runs. The probe types have to be registered
    // before a scene that names them is loaded, and the files have to be written before the
    // manifest is read.
    void SetUp() override {
        g_calls.clear();
        AddComponentRegistration(&RegisterProbes);
        RegisterEngineComponents();
        dir.Write("manifest.json", R"({"scene": {"A": "scenes/A.json", "B": "scenes/B.json"}})");
        dir.Write("scenes/A.json", R"({"objects": [
            {"name": "first", "components": [{"type": "Probe", "label": "a1"}]},
            {"name": "hidden", "active": false, "components": [{"type": "Probe", "label": "h"}]},
            {"name": "early", "components": [{"type": "EarlyProbe", "label": "e"}]}
        ]})");
        dir.Write("scenes/B.json", R"({"objects": [{"name": "b", "components": [{"type": "Probe", "label": "b"}]}]})");
        engine.assets().SetRoots({dir.Path()});
        engine.assets().LoadManifest();
    }
    // Hands over the log and leaves it empty, so each expectation covers just the hooks since the
    // previous call.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }

    // Declared before the engine and therefore destroyed after it: the folder outlives whatever
    // reads from it.
    test::TempDir dir;
    Engine engine;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, OrderOfHooksAcrossASceneLoadAndFrames) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
    // Every Awake (by execution order, then file order) before any Start; the hidden object sleeps.
    EXPECT_EQ(Take(), (Calls{"e:Awake", "e:Enable", "a1:Awake", "a1:Enable"}));
    // Start is delayed to the first frame. All Starts come first, then all Updates, then all
    // LateUpdates, with "e" ahead of "a1" in each pass although it is last in the file.
    engine.Frames(1);
    EXPECT_EQ(Take(), (Calls{"e:Start", "a1:Start", "e:Update", "a1:Update", "e:Late", "a1:Late"}));

    GameObject* hidden = engine.world().FindPath("hidden");
    ASSERT_NE(hidden, nullptr);
    hidden->SetActive(true);
    // Waking happens inside `SetActive`, before it returns; only Start waits for the next frame.
    EXPECT_EQ(Take(), (Calls{"h:Awake", "h:Enable"}));
    engine.Frames(1);
    EXPECT_EQ(Take(), (Calls{"h:Start", "e:Update", "a1:Update", "h:Update", "e:Late", "a1:Late", "h:Late"}));

    hidden->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"h:Disable"}));
    hidden->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"h:Enable"}));  // awake and start run once only

    // Destroy marks now: no more updates; hooks and removal at the end of the frame.
    GameObject* first = engine.world().FindPath("first");
    // A `Ref` follows the object's life: it stays true while the object is merely marked and turns
    // false once the frame's end removes it.
    Ref<GameObject> firstRef = first;
    Destroy(first);
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_TRUE(firstRef);
    engine.Frames(1);
    EXPECT_EQ(Take(), (Calls{"e:Update", "h:Update", "e:Late", "h:Late", "a1:Disable", "a1:Destroy"}));
    EXPECT_FALSE(firstRef);

    // A scene change tears down the old scene's objects (hooks run) and wakes the new ones.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("B"));
    Calls calls = Take();
    // The old scene's hooks come first, so the last entry belongs to the new scene.
    EXPECT_EQ(calls.back(), "b:Enable");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "e:Destroy"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "h:Destroy"), calls.end());
}

/// Only updates late: the frame loop must tell it apart from `Probe` by its own hooks.
class LateOnly : public Component {
    VEYRA_COMPONENT(LateOnly)
public:
    void LateUpdate() override { g_calls.push_back("late-only"); }
};
/// Declares no type name of its own, so the loop calls it for both hooks.
class Unnamed : public Component {
public:
    void Update() override { g_calls.push_back("unnamed"); }
};
// Has no frame hooks at all. It sits between the other components so that the loop has entries to
// pass over.
class Quiet : public Component {
    VEYRA_COMPONENT(Quiet)
};

TEST_F(LifecycleTest, EachTypeGetsTheFrameHooksItHasThroughRemovalsAndReordering) {
    // `AddComponent` wakes the probe before the label is assigned, so Awake and Enable are logged
    // as "?". The first `Take` throws those entries away.
    auto probe = [](GameObject* o, const char* label) { o->AddComponent<Probe>()->label = label; };
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Quiet>();
    probe(a, "p1");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<LateOnly>();
    b->AddComponent<Quiet>();
    probe(b, "p2");
    GameObject::Create("c")->AddComponent<Unnamed>();
    // This frame uses up the Start calls, so the next one shows nothing but the steady per-frame
    // hooks.
    engine.Frames(1);
    Take();
    engine.Frames(1);
    EXPECT_EQ(Take(), (Calls{"p1:Update", "p2:Update", "unnamed", "p1:Late", "late-only", "p2:Late"}));
    // A removal leaves a gap, an early component re-sorts the list: each keeps its hooks.
    Destroy(a);
    // The removal is completed at the end of this frame, so the components added next meet a list
    // that has already lost entries.
    engine.Frames(1);
    GameObject::Create("d")->AddComponent<EarlyProbe>()->label = "e";
    b->AddComponent<Quiet>();
    Take();
    // Two frames are run because Start must appear in the first only, while the re-sorted order
    // must hold in both.
    engine.Frames(2);
    EXPECT_EQ(Take(), (Calls{"e:Start", "e:Update", "p2:Update", "unnamed", "e:Late", "late-only", "p2:Late",
                             "e:Update", "p2:Update", "unnamed", "e:Late", "late-only", "p2:Late"}));
}

TEST_F(LifecycleTest, InactiveObjectsNeverWokenGetNoDestroyHook) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
    Take();
    Destroy(engine.world().FindPath("hidden"));
    engine.Frames(1);
    // `rfind` with position 0 can match only at the start of the string, so this is a prefix test:
    // no entry may begin with "h:".
    for (auto& c : Take()) EXPECT_NE(c.rfind("h:", 0), 0u) << c;
}

TEST_F(LifecycleTest, InstantiateAwakesAtOnceAndStartsBeforeFirstUpdate) {
    dir.Write("templates/T.json", R"({"objects": [{"name": "t", "components": [{"type": "Probe", "label": "t"}]}]})");
    dir.Write("manifest.json", R"({"template": {"T": "templates/T.json"}, "scene": {"A": "scenes/A.json"}})");
    // The fixture has already read the old manifest; the template key is known only after reading
    // it again.
    engine.assets().LoadManifest();
    GameObject* parent = GameObject::Create("parent");
    Take();
    GameObject* copy = SceneLoader::Instantiate("T", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(Take(), (Calls{"t:Awake", "t:Enable"}));
    engine.Frames(1);
    EXPECT_EQ(Take(), (Calls{"t:Start", "t:Update", "t:Late"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate) {
    GameObject* o = GameObject::Create("o");
    // The raw pointer allows the label and the disabled state to be set before any hook can run.
    // Ownership goes back into a `unique_ptr` when the component is attached.
    auto* p = std::make_unique<Probe>().release();
    p->label = "p";
    p->SetEnabled(false);
    o->AddComponent(std::unique_ptr<Component>(p));
    EXPECT_EQ(Take(), (Calls{"p:Awake"}));
    engine.Frames(1);
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    engine.Frames(1);
    EXPECT_EQ(Take(), (Calls{"p:Enable", "p:Start", "p:Update", "p:Late"}));
}

// A persistent manager pattern: the first instance survives scene changes; a later copy
// (from a reloaded scene) destroys itself, yet its creation work still runs.
class Keeper : public Component {
    VEYRA_COMPONENT(Keeper)
public:
    // Static, so it carries over from one scene to the next, and as a `Ref` it reads as empty once
    // its object is gone.
    static inline Ref<Keeper> instance;
    static inline int creations = 0;
    void OnCreated() override {
        if (!instance) instance = this;
        // `Destroy` only marks the object, so a duplicate carries on to the counter below. The
        // first instance moves to the persistent scene instead and is left alone by later loads.
        if (instance.Get() != this) Destroy(gameObject());
        else DontDestroyOnLoad(gameObject());
        ++creations;  // the creation work
    }
};

TEST_F(LifecycleTest, DuplicatePersistentObjectDestroysItselfWhileFirstSurvives) {
    ComponentRegistry::Register<Keeper>();
    dir.Write("manifest.json", R"({"scene": {"Title": "scenes/Title.json", "B": "scenes/B.json"}})");
    dir.Write("scenes/Title.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "Keeper"}]}]})");
    engine.assets().LoadManifest();
    // Statics survive from one test to the next, so both are put back to a known start.
    Keeper::instance.Reset();
    Keeper::creations = 0;

    ASSERT_TRUE(engine.scenes().LoadSceneNow("Title"));
    Keeper* first = Keeper::instance.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("B"));
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Title"));
    // One creation for each load of "Title": the survivor's and the duplicate's. The duplicate
    // itself is removed by the frame that follows.
    EXPECT_EQ(Keeper::creations, 2);
    engine.Frames(1);
    auto keepers = engine.world().FindAll<Keeper>(true);
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0], first);
    EXPECT_EQ(first->gameObject()->GetScene(), &engine.world().PersistentScene());
    EXPECT_EQ(engine.world().FindAllNamed("Keeper").size(), 1u);
}

TEST_F(LifecycleTest, FirstSceneHookRunsOnceAfterAwakeBeforeStart) {
    World::AddFirstSceneHook([] { g_calls.push_back("hook"); });
    engine.scenes().LoadSceneNow("A");
    engine.Frames(1);
    engine.scenes().LoadSceneNow("B");
    Calls calls = Take();
    // Guards the fixed indexes below. Scene A logs four wake entries (0 to 3), so the hook is
    // entry 4 and the first Start is entry 5.
    ASSERT_GT(calls.size(), 5u);
    EXPECT_EQ(calls[4], "hook");
    EXPECT_EQ(calls[5], "e:Start");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "hook"), 1);
}

TEST_F(LifecycleTest, AsyncLoadHoldsActivationUntilAllowed) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
    auto op = engine.scenes().LoadSceneAsync("B");
    op->allowActivation = false;
    float last = 0;
    // Progress may only rise and has to stop at 0.9 while activation is held, however many frames
    // pass.
    for (int i = 0; i < 10; ++i) {
        engine.Frames(1);
        EXPECT_GE(op->progress, last);
        EXPECT_LE(op->progress, 0.9f);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "A");
    op->allowActivation = true;
    engine.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "B");
    EXPECT_EQ(engine.world().FindPath("first"), nullptr);
}

class Loader : public Component {
    VEYRA_COMPONENT(Loader)
public:
    std::vector<std::string> seen;
    // The name is taken by value because a coroutine keeps its own copy of such a parameter across
    // the suspension. A reference to the caller's temporary string would dangle after the first
    // wait.
    Routine LoadThenNote(std::string scene) {
        auto op = SceneManager::Current().LoadSceneAsync(scene);
        co_await WaitFor(op);
        seen.push_back(SceneManager::Current().ActiveSceneName());
    }
};

TEST_F(LifecycleTest, RoutineWaitsForAnAsyncLoad) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
    GameObject* keeper = GameObject::Create("loader");
    // Keeps the loader, and the routine running on it, alive when B replaces A.
    DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    loader->StartRoutine(loader->LoadThenNote("B"));
    // The load has not reached the waiting routine after exactly this many frames; two more cover
    // the scene change and the routine's resumption.
    engine.Frames(SceneManager::kLoadFrames);
    EXPECT_TRUE(loader->seen.empty());
    engine.Frames(2);
    EXPECT_EQ(loader->seen, (std::vector<std::string>{"B"}));
}

TEST_F(LifecycleTest, AsyncLoadOfBrokenSceneFailsWithoutTouchingTheRunningOne) {
    ASSERT_TRUE(engine.scenes().LoadSceneNow("A"));
    // Created before the load begins, so an error logged at the request or in a later frame is
    // caught either way.
    LogCapture log;
    auto op = engine.scenes().LoadSceneAsync("Nope");
    engine.Frames(SceneManager::kLoadFrames + 1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "A");
    EXPECT_TRUE(log.Contains("Nope", LogKind::Error));
}

}  // namespace
}  // namespace veyra
