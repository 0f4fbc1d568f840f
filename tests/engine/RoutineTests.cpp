// Timed routines versus the tween library's delayed calls, and weak handles.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/tween/Tween.h"

namespace veyra {
namespace {

// Checks when a routine resumes, what ends it early, and when a weak handle goes null. Small
// coroutines report through raw pointers to a test's locals, and the tests step the engine by hand
// with Frames or Advance and then compare counts. StartRoutine runs the body up to its first wait
// at once, so the counts begin there and not at the first frame.
class Host : public Component {
    VEYRA_COMPONENT(Host)
};

Routine WaitThen(float seconds, int* fired) {
    co_await WaitSeconds(seconds);
    ++*fired;
}

// Counts before it waits and never ends, so n frames after the start the total is 1 + n.
Routine Counter(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine Inner(std::vector<int>* order) {
    order->push_back(2);
    co_await NextFrame();
    order->push_back(3);
}

Routine Outer(std::vector<int>* order) {
    order->push_back(1);
    // Resumes in the same frame in which Inner ends, so one frame adds both 3 and 4.
    co_await Inner(order);
    order->push_back(4);
}

struct RoutineTest : ::testing::Test {
    Engine engine;
    GameObject* view = GameObject::Create("view");
    Host* host = view->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitSecondsResumesExactlyOnTime) {
    int fired = 0;
    host->StartRoutine(WaitThen(1.0f, &fired));
    // 64 frames make up the second here, so after 63 the wait still has one frame to go.
    engine.Frames(63);
    EXPECT_EQ(fired, 0);
    engine.Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    int ticks = 0;
    host->StartRoutine(Counter(&ticks));
    EXPECT_EQ(ticks, 1);
    engine.Frames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    std::vector<int> order;
    host->StartRoutine(Outer(&order));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    engine.Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

// Which lifetimes stop a routine, and that the tween library's delayed call belongs to
// no object and always fires.
TEST_F(RoutineTest, RoutineDiesWithItsOwnerWhileDelayedCallAlwaysFires) {
    struct Case {
        const char* what;
        void (*act)(GameObject*, Host*);
        bool routineFires;
    };
    // Switching the object or a parent off ends the routine for good, so switching it on again
    // does not bring it back; disabling just the component leaves it running.
    const Case cases[] = {
        {"untouched", [](GameObject*, Host*) {}, true},
        {"component disabled", [](GameObject*, Host* h) { h->SetEnabled(false); }, true},
        {"object switched off", [](GameObject* o, Host*) { o->SetActive(false); }, false},
        {"parent switched off", [](GameObject* o, Host*) { o->Parent()->SetActive(false); }, false},
        {"off and on again", [](GameObject* o, Host*) { o->SetActive(false); o->SetActive(true); }, false},
        {"object destroyed", [](GameObject* o, Host*) { Destroy(o); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = GameObject::Create("parent");
        GameObject* o = GameObject::Create("owner", parent);
        Host* h = o->AddComponent<Host>();
        int routineFired = 0, callFired = 0;
        h->StartRoutine(WaitThen(0.5f, &routineFired));
        Tween::DelayedCall(0.5f, [&] { ++callFired; }).SetTarget(h);
        // The change comes in mid-wait: at 64 frames a second, 8 frames are 0.125 s of the 0.5 s.
        engine.Frames(8);
        c.act(o, h);
        engine.Advance(1.0);
        EXPECT_EQ(routineFired, c.routineFires ? 1 : 0);
        // A delayed call whose target was destroyed stops with it; a plain one always fires.
        if (std::string(c.what) != "object destroyed") {
            EXPECT_EQ(callFired, 1);
        }
        Destroy(parent);
        // Destroy takes effect at the end of a frame, so this clears the tree before the next
        // case.
        engine.Frames(1);
    }
    int plain = 0;
    GameObject* o = GameObject::Create("gone");
    o->AddComponent<Host>();
    Tween::DelayedCall(0.25f, [&] { ++plain; });
    Destroy(o);
    engine.Advance(0.5);
    EXPECT_EQ(plain, 1);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    view->SetActive(false);
    int fired = 0;
    // The start is refused, not put off: the zero wait would otherwise be over within the two
    // frames after the object is active again.
    EXPECT_FALSE(host->StartRoutine(WaitThen(0.0f, &fired)));
    view->SetActive(true);
    engine.Frames(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFrameAndStopRoutineStops) {
    int ticks = 0;
    auto id = host->StartRoutine(Counter(&ticks));
    host->StopRoutine(id);
    engine.Frames(2);
    EXPECT_EQ(ticks, 1);
    static int phase = 0;
    phase = 0;
    // The pointer is a parameter because parameters are copied into the coroutine frame, while
    // captures stay in the lambda object.
    auto eof = [](int* p) -> Routine {
        co_await EndOfFrame();
        *p = Time::FrameCount();
    };
    host->StartRoutine(eof(&phase));
    int frame = Time::FrameCount();
    engine.Frames(1);
    EXPECT_EQ(phase, frame + 1);
}

TEST(HandleTest, StaleHandlesReadNullAndAreNeverRevived) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    Host* host = a->AddComponent<Host>();
    Ref<GameObject> objRef = a;
    Ref<Host> compRef = host;
    HandleId oldId = objRef.Id();
    Destroy(a);
    EXPECT_TRUE(objRef);  // removal happens at the end of the frame
    engine.Frames(1);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    // Many new objects may reuse the slot (and the address); the old handle stays null.
    for (int i = 0; i < 100; ++i) {
        GameObject* b = GameObject::Create("b");
        EXPECT_FALSE(objRef);
        // Index and generation together identify an object; a reused index must come with a new
        // generation, or the old handle would match b.
        if (b->Handle().index == oldId.index) {
            EXPECT_NE(b->Handle().generation, oldId.generation);
        }
    }
    Ref<GameObject> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Get(), nullptr);
}

}  // namespace
}  // namespace veyra
