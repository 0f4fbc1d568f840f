#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

using namespace veyra;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// A float with a setter that counts its calls.
struct Prop {
    float value = 0.0f;
    int sets = 0;
    Tween To(float end, float duration, Ease ease = Ease::Linear) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; ++sets; }, end, duration)
            .SetEase(ease);
    }
};

struct Dummy : Object {
    void MarkDestroying() { destroying_ = true; }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::SetCurrent(&manager); }
    void TearDown() override { TweenManager::SetCurrent(nullptr); }
    void Step(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) manager.Update(dt);
    }
    TweenManager manager;
};

// ---- eases ----

TEST(EaseTest, EveryCurveStartsAndEndsExactlyAndIsContinuous) {
    ASSERT_EQ(AllEases().size(), 31u);
    for (const EaseEntry& entry : AllEases()) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_EQ(Evaluate(entry.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(entry.ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseFromName(entry.name), entry.ease);
        EXPECT_EQ(EaseName(entry.ease), entry.name);
        // No jumps anywhere, the ends included (a wrong piece of a piecewise curve shows here).
        float previous = 0.0f;
        for (int i = 1; i <= 1000; ++i) {
            const float y = Evaluate(entry.ease, i / 1000.0f);
            ASSERT_TRUE(std::isfinite(y));
            ASSERT_NEAR(y, previous, 0.05f) << "at t=" << i / 1000.0f;
            previous = y;
        }
        if (entry.name.starts_with("InOut")) {
            EXPECT_NEAR(Evaluate(entry.ease, 0.5f), 0.5f, 1e-5f);
        }
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},                      {Ease::InExpo, 0.5f, 1.0f / 32.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f) << EaseName(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_EQ(Evaluate(Ease::OutQuad, -1.0f), 0.0f);  // clamped
    EXPECT_EQ(Evaluate(Ease::OutQuad, 2.0f), 1.0f);
}

TEST(EaseTest, UnknownNames) {
    for (const char* name : {"", "outquad", "OutQuad ", "Quad", "InOutBounces", "Default"})
        EXPECT_FALSE(EaseFromName(name).has_value()) << '"' << name << '"';
}

// ---- value tweens ----

TEST_F(TweenTest, LandsExactlyOnItsEndOnTheLastFrame) {
    // 1/64 sums exactly; 0.02 and 1/60 sum to just under 1 in float and must still land on time.
    for (const float dt : {kDt, 0.02f, 1.0f / 60.0f, 1.0f / 30.0f}) {
        SCOPED_TRACE(dt);
        const int frames = static_cast<int>(std::lround(1.0f / dt));
        Prop p{0.1f};
        int completes = 0;
        Tween t = Tween::To<float>([&] { return p.value; }, [&](float v) { p.value = v; }, 0.7f, 1.0f)
                      .OnComplete([&] {
                          EXPECT_EQ(p.value, 0.7f);  // the end value is set before the callback
                          ++completes;
                      });
        Step(frames / 2, dt);
        EXPECT_NEAR(p.value, 0.1f + 0.6f * 0.75f, 1e-3f);  // OutQuad when no ease is named
        Step(frames / 2 - 1, dt);
        EXPECT_TRUE(t.IsActive());
        EXPECT_NE(p.value, 0.7f);
        EXPECT_EQ(completes, 0);
        Step(1, dt);
        EXPECT_EQ(p.value, 0.7f);
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(t.IsComplete());
        EXPECT_FALSE(t.IsActive());
        Step(10, dt);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST_F(TweenTest, VectorsAndAnglesLandExactly) {
    glm::vec3 position{0.3f, -1.1f, 7.0f};
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    float angle = 0.0f;
    Tween::To<glm::vec3>([&] { return position; }, [&](glm::vec3 v) { position = v; }, {2.9f, 0.1f, -3.3f}, 0.5f)
        .SetEase(Ease::InOutElastic);
    Tween::To([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4{0.2f, 0.4f, 0.6f, 0.0f}, 0.5f);
    Tween::To([&] { return angle; }, [&](float v) { angle = v; }, 720.0f, 2.0f).SetEase(Ease::Linear);
    Step(64);
    EXPECT_EQ(position, glm::vec3(2.9f, 0.1f, -3.3f));
    EXPECT_EQ(colour, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(angle, 360.0f);  // linear through a full turn, no wrapping
    Step(64);
    EXPECT_EQ(angle, 720.0f);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    Prop p{1.0f};
    Tween t = p.To(3.0f, 0.5f).SetDelay(0.25f);
    Step(15);
    EXPECT_EQ(p.sets, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    p.value = 2.0f;  // moved by someone else during the wait
    Step(1 + 16);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(p.value, 2.5f);  // halfway from 2, not from 1
    Step(15);
    EXPECT_TRUE(t.IsActive());
    Step(1);
    EXPECT_EQ(p.value, 3.0f);
    EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, RelativeAddsToTheStartValue) {
    Prop p{3.0f};
    p.To(2.0f, 0.5f).SetRelative().SetDelay(0.25f);
    p.value = 4.0f;
    Step(48);
    EXPECT_EQ(p.value, 6.0f);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        LoopType type;
        int loops;
        float midTime, midValue;  // a point in a later loop
        float endValue;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 2.25f, 2.5f, 10.0f},
        {LoopType::Yoyo, 2, 1.25f, 7.5f, 0.0f},
        {LoopType::Yoyo, 3, 2.25f, 2.5f, 10.0f},
        {LoopType::Incremental, 2, 1.5f, 15.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        Prop p;
        int completes = 0;
        Tween t = p.To(10.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        Step(static_cast<int>(c.midTime * 64));
        EXPECT_FLOAT_EQ(p.value, c.midValue);
        Step(c.loops * 64 - static_cast<int>(c.midTime * 64) - 1);
        EXPECT_EQ(completes, 0);
        Step(1);
        EXPECT_EQ(p.value, c.endValue);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    Prop restart, yoyo;
    int completes = 0;
    Tween a = restart.To(10.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    Tween b = yoyo.To(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Step(64 * 101 + 16);
    EXPECT_TRUE(a.IsActive());
    EXPECT_FLOAT_EQ(restart.value, 2.5f);
    EXPECT_FLOAT_EQ(yoyo.value, 7.5f);  // loop 102 plays backwards
    EXPECT_EQ(completes, 0);
    a.Kill(true);  // completes the current loop
    EXPECT_EQ(restart.value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(a.IsComplete());
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

// ---- frame rules and safety ----

TEST_F(TweenTest, TweensMadeDuringUpdateWaitForTheNextOne) {
    Prop p;
    Tween second;
    bool delayedFired = false;
    std::vector<int> order;
    p.To(1.0f, 2 * kDt).OnUpdate([&] { order.push_back(1); }).OnComplete([&] {
        second = p.To(10.0f, 2 * kDt);
        Tween::DelayedCall(0.0f, [&] { delayedFired = true; });
    });
    Prop q;
    q.To(1.0f, 4 * kDt).OnUpdate([&] { order.push_back(2); });
    Step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));  // creation order
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_FALSE(delayedFired);
    Step(1);
    EXPECT_FLOAT_EQ(p.value, 5.5f);  // one full frame in
    EXPECT_TRUE(delayedFired);
}

TEST_F(TweenTest, CallbacksMayKillTweens) {
    Prop a, b, c;
    int bCompletes = 0, aCompletes = 0;
    Tween ta = a.To(1.0f, 1.0f);
    Tween tb = b.To(1.0f, 1.0f).OnComplete([&] { ++bCompletes; });
    ta.OnUpdate([&] {
        if (a.sets == 10) ta.Kill();  // itself, mid-update
    }).OnComplete([&] { ++aCompletes; });
    // c completes first and kills b, which was due to complete in the same frame.
    c.To(1.0f, 0.5f).OnComplete([&] { Tween::Kill(&b); });
    tb.SetTarget(&b);
    Step(64);
    EXPECT_EQ(a.sets, 10);
    EXPECT_EQ(aCompletes, 0);
    EXPECT_EQ(b.sets, 32);
    EXPECT_EQ(bCompletes, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // Clearing from a callback stops the rest of the frame too.
    Prop d, e;
    d.To(1.0f, 1.0f).OnUpdate([&] { Tween::KillAll(); });
    e.To(1.0f, 1.0f);
    Step(3);
    EXPECT_EQ(d.sets, 1);
    EXPECT_EQ(e.sets, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, UpdateFromACallbackIsRefused) {
    LogCapture log;
    Prop p;
    p.To(1.0f, 1.0f).OnUpdate([&] { manager.Update(kDt); });
    Step(2);
    EXPECT_EQ(p.sets, 2);
    EXPECT_TRUE(log.Contains("TweenManager::Update", LogKind::Error));
}

TEST_F(TweenTest, DeadLinkOrTargetStopsSilently) {
    struct Case {
        bool asTarget;  // SetTarget(Object*) rather than SetLink
        bool destroy;   // deleted rather than marked for destruction
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(c.asTarget * 10 + c.destroy);
        auto* owner = new Dummy;
        const void* key = static_cast<const Object*>(owner);
        Prop p;
        int completes = 0;
        Tween t = p.To(1.0f, 0.5f).OnComplete([&] { ++completes; });
        c.asTarget ? t.SetTarget(owner) : t.SetLink(owner);
        Step(16);
        EXPECT_EQ(Tween::IsTweening(key), c.asTarget);
        if (c.destroy) {
            delete owner;
        } else {
            owner->MarkDestroying();
        }
        EXPECT_FALSE(Tween::IsTweening(key));
        Step(64);
        EXPECT_EQ(p.sets, 16);
        EXPECT_EQ(completes, 0);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(t.IsComplete());
        t.Kill(true);  // completing a dead tween does nothing
        EXPECT_EQ(completes, 0);
        if (!c.destroy) delete owner;
    }
}

TEST_F(TweenTest, KillByTarget) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Prop x, y;
        int completes = 0;
        int id = 0;
        Tween a = x.To(5.0f, 1.0f).SetTarget(&id).OnComplete([&] { ++completes; });
        Tween b = y.To(7.0f, 1.0f).SetTarget(&id).SetDelay(2.0f).OnComplete([&] { ++completes; });
        Prop other;
        Tween c = other.To(1.0f, 1.0f).SetTarget(&x);
        Step(8);
        EXPECT_TRUE(Tween::IsTweening(&id));
        EXPECT_EQ(Tween::Kill(&id, complete), 2);
        EXPECT_FALSE(Tween::IsTweening(&id));
        EXPECT_FALSE(a.IsActive());
        EXPECT_FALSE(b.IsActive());
        EXPECT_TRUE(c.IsActive());
        EXPECT_EQ(completes, complete ? 2 : 0);
        // Completing reads the waiting tween's start value first, then lands on the end.
        EXPECT_EQ(x.value == 5.0f && y.value == 7.0f, complete);
        Step(64);
        EXPECT_EQ(completes, complete ? 2 : 0);
        Tween::KillAll();
    }
}

TEST_F(TweenTest, DelayedCall) {
    int fired = 0, killed = 0;
    Tween::DelayedCall(0.5f, [&] { ++fired; });
    Tween::DelayedCall(0.5f, [&] { ++killed; }).Kill();
    Step(31);
    EXPECT_EQ(fired, 0);
    Step(1);
    EXPECT_EQ(fired, 1);
    Step(64);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(killed, 0);
}

// ---- sequences ----

struct Timeline {
    Prop x, y, z;
    std::vector<std::string> events;
    float xAtC1 = -1.0f;
    Sequence seq;
    int frame = 0;

    // 0.0-0.5 x 0->10 | 0.0-0.25 y 0->1 (joined) | 0.25-0.5 z 0->1 (inserted)
    // 0.125 c0 | 0.5 c1 | 0.5-0.75 interval | 0.75-1.0 x ->20 (from where x is then)
    void Build() {
        seq = Sequence::Create()
                  .Append(x.To(10.0f, 0.5f))
                  .Join(y.To(1.0f, 0.25f))
                  .AppendCallback([this] {
                      events.push_back("c1@" + std::to_string(frame));
                      xAtC1 = x.value;
                  })
                  .AppendInterval(0.25f)
                  .Append(x.To(20.0f, 0.25f))
                  .Insert(0.25f, z.To(1.0f, 0.25f))
                  .InsertCallback(0.125f, [this] { events.push_back("c0@" + std::to_string(frame)); })
                  .OnComplete([this] { events.push_back("done@" + std::to_string(frame)); });
    }
};

TEST_F(TweenTest, SequenceLayoutAndTiming) {
    Timeline t;
    t.Build();
    EXPECT_FLOAT_EQ(t.seq.Duration(), 1.0f);
    EXPECT_EQ(Tween::ActiveCount(), 1);  // the nested tweens are not on their own
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ++t.frame;
            manager.Update(kDt);
        }
    };
    step(16);
    EXPECT_EQ(t.y.value, 1.0f);
    EXPECT_FLOAT_EQ(t.x.value, 5.0f);
    EXPECT_EQ(t.z.value, 0.0f);
    step(8);
    EXPECT_FLOAT_EQ(t.z.value, 0.5f);
    step(8);
    EXPECT_EQ(t.xAtC1, 10.0f);
    const int xSets = t.x.sets;
    step(15);  // the interval
    EXPECT_EQ(t.x.sets, xSets);
    step(9);
    EXPECT_FLOAT_EQ(t.x.value, 15.0f);  // the second x tween started from 10
    step(7);
    EXPECT_TRUE(t.seq.IsActive());
    step(1);
    EXPECT_EQ(t.x.value, 20.0f);
    EXPECT_EQ(t.events, (std::vector<std::string>{"c0@8", "c1@32", "done@64"}));
    step(10);
    EXPECT_EQ(t.events.size(), 3u);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceInOneLongFrameRunsItemsInTimelineOrder) {
    Timeline t;
    t.Build();
    manager.Update(5.0f);
    EXPECT_EQ(t.events, (std::vector<std::string>{"c0@0", "c1@0", "done@0"}));
    EXPECT_EQ(t.xAtC1, 10.0f);
    EXPECT_EQ(t.x.value, 20.0f);
    EXPECT_EQ(t.y.value, 1.0f);
    EXPECT_EQ(t.z.value, 1.0f);
}

TEST_F(TweenTest, SequenceLoopsRestartFromTheCapturedStartValues) {
    for (const int loops : {-1, 2}) {
        SCOPED_TRACE(loops);
        Prop x{0.0f}, y{0.0f};
        int calls = 0, completes = 0;
        Sequence s = Sequence::Create()
                         .Append(x.To(10.0f, 0.5f))
                         .AppendCallback([&] { ++calls; })
                         .Append(y.To(1.0f, 0.5f))
                         .SetLoops(loops)
                         .OnComplete([&] { ++completes; });
        Step(63);
        EXPECT_FLOAT_EQ(y.value, 31.0f / 32.0f);
        Step(1);  // exactly on the loop boundary: the next loop has begun
        EXPECT_EQ(y.value, 0.0f);  // put back at the restart
        EXPECT_EQ(x.value, 0.0f);
        Step(1);
        EXPECT_FLOAT_EQ(x.value, 10.0f / 32.0f);
        Step(63);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(completes, loops == 2 ? 1 : 0);
        EXPECT_EQ(s.IsActive(), loops == -1);
        Step(64 * 50 + 16);
        EXPECT_EQ(calls, loops == 2 ? 2 : 52);
        EXPECT_EQ(x.value, loops == 2 ? 10.0f : 5.0f);
        Tween::KillAll();
    }
}

TEST_F(TweenTest, SequenceKilledMidway) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Prop x, y;
        int calls = 0, completes = 0;
        Tween nested = y.To(1.0f, 0.5f);
        Sequence s = Sequence::Create()
                         .Append(x.To(10.0f, 0.5f))
                         .AppendCallback([&] { ++calls; })
                         .Append(nested)
                         .OnComplete([&] { ++completes; });
        Step(16);
        s.Kill(complete);
        EXPECT_EQ(x.value, complete ? 10.0f : 5.0f);
        EXPECT_EQ(y.value, complete ? 1.0f : 0.0f);
        EXPECT_EQ(calls, complete ? 1 : 0);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_FALSE(nested.IsActive());
        const int sets = x.sets + y.sets;
        Step(64);
        EXPECT_EQ(x.sets + y.sets, sets);
        EXPECT_EQ(calls + completes, complete ? 2 : 0);
    }
}

TEST_F(TweenTest, SequenceStopsWithItsLinkAndNestedTweensWithTheirs) {
    auto* panel = new Dummy;
    auto* icon = new Dummy;
    Prop x, y, z;
    int calls = 0;
    Sequence::Create().Append(x.To(1.0f, 1.0f)).AppendCallback([&] { ++calls; }).SetLink(panel);
    // A nested tween whose own link dies is skipped; its sequence plays on.
    Sequence::Create().Append(y.To(1.0f, 0.5f).SetLink(icon)).Join(z.To(1.0f, 0.5f)).AppendCallback([&] {
        ++calls;
    });
    Step(16);
    delete panel;
    delete icon;
    Step(64);
    EXPECT_EQ(x.sets, 16);
    EXPECT_EQ(y.sets, 16);
    EXPECT_EQ(z.value, 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillByTargetReachesIntoSequences) {
    Prop x, y;
    int door = 0;
    Sequence s = Sequence::Create().Append(x.To(1.0f, 0.5f).SetTarget(&door)).Append(y.To(1.0f, 0.5f));
    Step(8);
    EXPECT_TRUE(Tween::IsTweening(&door));
    EXPECT_EQ(Tween::Kill(&door, true), 1);
    EXPECT_EQ(x.value, 1.0f);
    Step(64);
    EXPECT_EQ(y.value, 1.0f);  // the rest of the sequence played on
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(TweenTest, SequenceMisuseIsRefused) {
    LogCapture log;
    Prop x, y;
    Tween running = x.To(1.0f, 1.0f);
    Step(1);
    Sequence s = Sequence::Create().Append(running);
    EXPECT_TRUE(log.Contains("Sequence::Append", LogKind::Error));
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    Step(1);
    EXPECT_EQ(x.sets, 2);  // still runs on its own

    log.Clear();
    Tween endless = y.To(1.0f, 0.25f).SetLoops(-1);
    Sequence t = Sequence::Create().Append(endless);
    EXPECT_TRUE(log.Contains("endless", LogKind::Warning));
    EXPECT_FLOAT_EQ(t.Duration(), 0.25f);
    Step(1);
    t.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains("Sequence::AppendInterval", LogKind::Error));
    EXPECT_FLOAT_EQ(t.Duration(), 0.25f);
}

}  // namespace

namespace veyra {
namespace {

TEST_F(TweenTest, TweensSetToIgnoreTheTimeScaleRunOnUnscaledTime) {
    bool scaled = false, unscaled = false;
    Tween::DelayedCall(0.5f, [&] { scaled = true; });
    Tween::DelayedCall(0.5f, [&] { unscaled = true; }).SetUpdate(true);
    for (int i = 0; i < 40; ++i) manager.Update(0.0f, kDt);  // time scale 0 for 0.625 s
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
}

}  // namespace
}  // namespace veyra
