// Timed effects: interface and 3D fades (order of action and switch-off, the 3D errors,
// materials and outline), blinking, and delayed calls tied to their owner.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Outline3D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/ActionManager.h"

namespace veyra::game {
namespace {

// Drives ActionManager on a live Engine, stepping the clock by hand and reading alpha, activity,
// log lines and callbacks at chosen frames. Members are built in declaration order, so the Engine
// exists before the object that carries the ActionManager is created. A frame lasts 1/64 s, so
// most waits are whole numbers of frames, and "one frame short" is written as the duration minus
// 1/64. The helpers let one table of cases run interface and 3D fades through the same steps.
struct ActionTest : ::testing::Test {
    Engine engine;
    LogCapture log;
    ActionManager* actions = GameObject::Create("ActionManager")->AddComponent<ActionManager>();

    // Needs a CanvasGroup on the object. The tests never add one themselves, so they read this
    // only after FadeIn, FadeOut or Blink has been called on it.
    static float Alpha(GameObject* o) { return o->GetComponent<CanvasGroup>()->alpha; }
    static float MaterialAlpha(GameObject* o, size_t slot = 0) {
        return o->GetComponent<MeshRenderer>()->GetMaterial(slot)->color.a;
    }
    /// A fade operation, for tables of cases.
    using Fade = void (*)(ActionManager*, GameObject*, float, ActionManager::Action);
    // Captures nothing, so it converts to the plain function pointer Fade; the manager therefore
    // comes in as an argument.
    static constexpr Fade kFadeOut = [](ActionManager* m, GameObject* o, float d, ActionManager::Action a) {
        m->FadeOut(o, d, std::move(a));
    };
    static constexpr Fade kFadeIn3D = [](ActionManager* m, GameObject* o, float d, ActionManager::Action a) {
        m->FadeIn3DObject(o, d, std::move(a));
    };
    static constexpr Fade kFadeOut3D = [](ActionManager* m, GameObject* o, float d, ActionManager::Action a) {
        m->FadeOut3DObject(o, d, std::move(a));
    };

    static GameObject* Model(const char* name, int materials) {
        GameObject* o = GameObject::Create(name);
        auto* renderer = o->AddComponent<MeshRenderer>();
        // Empties the list first, so the renderer ends with exactly the requested number of
        // materials. With 0 it has a renderer but no material, which is the state the error cases
        // need.
        renderer->SetSharedMaterials({});
        for (int i = 0; i < materials; ++i) renderer->AddMaterial({0.2f, 0.4f, 0.6f, 1.0f});
        return o;
    }
};

TEST_F(ActionTest, FadeInSwitchesOnAtZeroAndEndsAtOneThenRunsTheAction) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    int done = 0;
    actions->FadeIn(panel, 0.5f, [&] { ++done; });
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Alpha(panel), 0.0f);
    // Halfway through, only "strictly between" is checked, so the test does not fix the shape of
    // the curve.
    engine.Advance(0.25);
    EXPECT_GT(Alpha(panel), 0.0f);
    EXPECT_LT(Alpha(panel), 1.0f);
    EXPECT_EQ(done, 0);
    engine.Advance(0.25);
    EXPECT_EQ(Alpha(panel), 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(ActionTest, FadeOutRunsItsActionBeforeSwitchingOffAndTheThreeDFadeAfter) {
    struct Case {
        const char* name;
        Fade fade;
        // Whether the object is still on while the action runs: the interface fade calls it before
        // switching off, the 3D fade after.
        bool activeInAction;
    };
    for (const Case& c : {Case{"interface", kFadeOut, true}, Case{"3D", kFadeOut3D, false}}) {
        SCOPED_TRACE(c.name);
        GameObject* o = Model(c.name, 1);
        int calls = 0;
        // Starts as the opposite of the expected value, so an action that never ran cannot pass
        // the check below.
        bool activeInAction = !c.activeInAction;
        c.fade(actions, o, 0.5f, [&] {
            ++calls;
            activeInAction = o->ActiveSelf();
        });
        // 31 of the 32 frames: the action and the switch-off must both wait for the last one.
        engine.Advance(0.5 - 1.0 / 64);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(o->ActiveSelf());
        engine.Frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(activeInAction, c.activeInAction);
        EXPECT_FALSE(o->ActiveSelf());
    }
}

TEST_F(ActionTest, FadeOutFollowedAtOnceByFadeInStillSwitchesTheObjectOff) {
    GameObject* panel = GameObject::Create("panel");
    int fadedIn = 0;
    // The second fade does not cancel the end of the first. Both finish at 0.5 s: FadeIn leaves
    // the alpha at 1, yet the switch-off of FadeOut still happens, so the panel ends opaque but
    // inactive.
    actions->FadeOut(panel, 0.5f);
    actions->FadeIn(panel, 0.5f, [&] { ++fadedIn; });
    engine.Advance(0.5);
    EXPECT_EQ(fadedIn, 1);
    EXPECT_EQ(Alpha(panel), 1.0f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ActionTest, FadeOutOfAnInactiveObjectRunsUnseen) {
    GameObject* panel = GameObject::Create("panel");
    panel->SetActive(false);
    int done = 0;
    // FadeOut does not switch the object on, and being inactive does not stall it: alpha still
    // reaches 0 and the action still runs.
    actions->FadeOut(panel, 0.25f, [&] { ++done; });
    EXPECT_FALSE(panel->ActiveSelf());
    engine.Advance(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Alpha(panel), 0.0f);
}

TEST_F(ActionTest, ThreeDFadesWithoutRendererOrMaterialLogAndChangeNothing) {
    struct Case {
        const char* name;
        int materials;  // -1: no renderer
        bool startsActive;
        Fade fade;
        const char* error;
    };
    const Case cases[] = {
        {"fade in, no renderer", -1, false, kFadeIn3D, "Renderer not found on the object"},
        {"fade in, no material", 0, false, kFadeIn3D, "Material not found on the renderer"},
        {"fade out, no renderer", -1, true, kFadeOut3D, "Renderer not found on the object"},
        {"fade out, no material", 0, true, kFadeOut3D, "Material not found on the renderer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share their error texts, so a message left from an earlier row would let a later
        // one pass.
        log.Clear();
        GameObject* o = c.materials < 0 ? GameObject::Create(c.name) : Model(c.name, c.materials);
        // Fade-in rows start off and fade-out rows start on, so a fade that went ahead despite the
        // error would flip the state and be seen.
        o->SetActive(c.startsActive);
        bool ran = false;
        c.fade(actions, o, 0.25f, [&] { ran = true; });
        // Twice the fade's length, so an action that came late would be caught too.
        engine.Advance(0.5);
        EXPECT_TRUE(log.Contains(c.error, LogKind::Error));
        EXPECT_EQ(o->ActiveSelf(), c.startsActive);
        EXPECT_FALSE(ran);
    }
}

TEST_F(ActionTest, OutlineFadesEvenWhenTheRendererIsMissing) {
    GameObject* o = GameObject::Create("no renderer");
    auto* outline = o->AddComponent<Outline3D>();
    outline->_outlineColor = {1.0f, 0.5f, 0.0f, 1.0f};
    actions->FadeOut3DObject(o, 1.0f);
    EXPECT_TRUE(log.Contains("Renderer not found on the object", LogKind::Error));
    engine.Advance(0.4);
    // One frame is worth (1/64) / 0.8, about 0.02 of alpha, so the tolerance allows for a single
    // frame's offset.
    EXPECT_NEAR(outline->_outlineColor.a, 0.5f, 0.03f);  // linear over 0.8 s
    engine.Advance(0.4);
    EXPECT_EQ(outline->_outlineColor, glm::vec4(1.0f, 0.5f, 0.0f, 0.0f));
    // With no renderer the fade proper never starts, so nothing switches the object off, even once
    // its outline is transparent.
    EXPECT_TRUE(o->ActiveSelf());
}

TEST_F(ActionTest, OutlineTakesItsFirstStepAtOnceThenOneAFrame) {
    // Over 0.8 x 1.25 = 1 s: one frame time in when the fade starts, whether that is between
    // frames or in a routine, then 1/64 a frame, transparent in the 63rd frame after.
    engine.Frames(1);  // the clock has a frame time
    for (bool inRoutine : {false, true}) {
        SCOPED_TRACE(inRoutine ? "in a routine" : "between frames");
        GameObject* o = GameObject::Create("outlined");
        auto* outline = o->AddComponent<Outline3D>();
        outline->_outlineColor = {1.0f, 0.5f, 0.0f, 1.0f};
        auto start = [this, o] { actions->FadeOut3DObject(o, 1.25f); };
        if (inRoutine) {
            // A zero delay makes the fade start from inside a running routine; the frame after it
            // lets the routine get that far.
            actions->StartRoutine(ActionManager::DelayMethod(0.0f, start));
            engine.Frames(1);
        } else {
            start();
        }
        for (int k = 0; k <= 65; ++k) {
            // k counts the frames since the start: k = 0 gives 1 - 1/64, k = 63 gives 0, and the
            // min holds it at 0 for k = 64 and 65.
            const float alpha = 1.0f - std::min(k + 1, 64) / 64.0f;
            EXPECT_NEAR(outline->_outlineColor.a, alpha, 1e-6f) << "frame " << k;
            EXPECT_EQ(glm::vec3(outline->_outlineColor), glm::vec3(1.0f, 0.5f, 0.0f));
            engine.Frames(1);
        }
        EXPECT_EQ(outline->_outlineColor.a, 0.0f);
    }
}

TEST_F(ActionTest, ThreeDFadesTouchOnlyTheObjectsOwnMaterials) {
    GameObject* a = Model("a", 0);
    GameObject* b = Model("b", 0);
    auto shared = std::make_shared<Material>();
    shared->color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto second = std::make_shared<Material>(*shared);
    // Slot 0 of a and the only slot of b are the same Material object, so a fade that wrote to it
    // directly would show on b.
    a->GetComponent<MeshRenderer>()->SetSharedMaterials({shared, second});
    b->GetComponent<MeshRenderer>()->SetSharedMaterials({shared});

    actions->FadeOut3DObject(a, 0.5f);
    engine.Advance(0.5);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(MaterialAlpha(a, 0), 0.0f);
    EXPECT_EQ(MaterialAlpha(a, 1), 0.0f);
    // The shared material keeps its alpha although a's slot 0 now reads 0: the fade worked on a
    // material belonging to a alone.
    EXPECT_EQ(shared->color.a, 1.0f);
    EXPECT_EQ(MaterialAlpha(b), 1.0f);

    // Fading in brings back only the first material; the colour channels stay.
    actions->FadeIn3DObject(a, 0.5f);
    EXPECT_TRUE(a->ActiveSelf());
    engine.Advance(0.5);
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->GetMaterial(0)->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(MaterialAlpha(a, 1), 0.0f);
}

TEST_F(ActionTest, AModelThatStartsHiddenInATemplateFadesIn) {
    TemplateAsset model;
    model.file = "model.json";
    model.doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({"objects": [{"name": "whale", "active": false,
        "components": [{"type": "MeshRenderer", "_color": [0.5, 0.5, 1.0, 1.0]}]}]})"));
    GameObject* whale = SceneLoader::Instantiate(model, nullptr);
    ASSERT_NE(whale, nullptr);
    actions->FadeIn3DObject(whale, 0.5f);
    EXPECT_TRUE(whale->ActiveSelf());
    // The template gives alpha 1, so the 0 here comes from the fade, which makes the model
    // transparent as it switches it on.
    EXPECT_EQ(MaterialAlpha(whale), 0.0f);
    engine.Advance(0.5);
    EXPECT_EQ(whale->GetComponent<MeshRenderer>()->GetMaterial(0)->color, glm::vec4(0.5f, 0.5f, 1.0f, 1.0f));
}

TEST_F(ActionTest, BlinkPulsesAnActiveObjectAndFlashesAnInactiveOne) {
    struct Case {
        const char* name;
        bool startsOn;
        // Alpha at half a cycle and at its end. An active object goes 1, 0, 1; an inactive one is
        // switched on and goes 0, 1, 0.
        float atHalf, atEnd;
    };
    for (const Case& c : {Case{"on", true, 0.0f, 1.0f}, Case{"off", false, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create(c.name);
        o->SetActive(c.startsOn);
        int halves = 0;
        actions->Blink(o, 1.0f, [&] { ++halves; });
        EXPECT_TRUE(o->ActiveSelf());
        EXPECT_EQ(Alpha(o), c.startsOn ? 1.0f : 0.0f);
        engine.Advance(0.5);
        EXPECT_FLOAT_EQ(Alpha(o), c.atHalf);
        EXPECT_EQ(halves, 1);
        engine.Advance(0.5 - 1.0 / 64);
        // One frame before the end a linear ramp would still be about 0.03 away, so this tolerance
        // needs a curve that flattens towards the end.
        EXPECT_NEAR(Alpha(o), c.atEnd, 0.01f);
        // One frame completes the first cycle and 32 more reach the middle of the second, where
        // the action runs again.
        engine.Frames(1 + 32);  // into the next cycle: it repeats
        EXPECT_FLOAT_EQ(Alpha(o), c.atHalf);
        EXPECT_EQ(halves, 2);
        // The blink repeats without end and its action refers to this pass's local counter, so it
        // must stop before the counter goes out of scope.
        actions->StopBlinking(o);
    }
}

TEST_F(ActionTest, SecondBlinkIsIgnoredAndStopBlinkingFreezesTheLook) {
    GameObject* o = GameObject::Create("arrow");
    actions->Blink(o, 1.0f);
    actions->Blink(o, 0.2f);  // ignored: the running blink keeps its one-second cycle
    engine.Advance(0.25);
    const float reached = Alpha(o);
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    actions->StopBlinking(o);
    EXPECT_FALSE(actions->IsBlinking(o));
    engine.Advance(1.0);
    // Exact equality is meant: after the stop nothing may write the alpha, not even to restore it.
    EXPECT_EQ(Alpha(o), reached);
    EXPECT_TRUE(o->ActiveSelf());

    actions->Blink(o, 0.5f);  // after a stop it blinks anew
    engine.Advance(0.25);
    EXPECT_FLOAT_EQ(Alpha(o), 0.0f);
}

// An empty component whose only job is to own the delayed routine.
struct View : Component {
    VEYRA_COMPONENT(View)
};

TEST_F(ActionTest, DelayMethodDiesWithItsOwnerWhileATweenDelayedCallFires) {
    struct Case {
        const char* name;
        void (*close)(GameObject*);
        int expected;
    };
    const Case cases[] = {
        {"left open", [](GameObject*) {}, 1},
        {"switched off", [](GameObject* o) { o->SetActive(false); }, 0},
        {"destroyed", [](GameObject* o) { Destroy(o); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* view = GameObject::Create("view");
        int delayed = 0, tweened = 0;
        view->AddComponent<View>()->StartRoutine(ActionManager::DelayMethod(1.0f, [&] { ++delayed; }));
        // Belongs to no object, so it must fire in all three cases, whatever happens to the view.
        Tween::DelayedCall(1.0f, [&] { ++tweened; });
        engine.Advance(0.5);
        c.close(view);
        engine.Advance(0.5 - 1.0 / 64);
        EXPECT_EQ(delayed, 0);
        // Runs well past the 1 s mark, so both calls have had their chance before the counters
        // they refer to go out of scope.
        engine.Advance(1.0);
        EXPECT_EQ(delayed, c.expected);
        EXPECT_EQ(tweened, 1);
        // In the destroyed case the pointer must not be used again; expected is 0 there, which
        // skips this.
        if (c.expected) Destroy(view);
    }
}

}  // namespace
}  // namespace veyra::game
