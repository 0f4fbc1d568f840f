// The interface's particle emitter: seeded runs repeat, a fast-forward shows what playing
// that long shows, children follow, and stopping lets the living particles finish.

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ParticleEmitter.h"

namespace veyra {
namespace {

// Runs emitters that share one set of settings through engine frames and through Simulate, then
// compares live counts, elapsed time and shown positions. Make builds each emitter under the
// fixture's canvas, and Shown turns its active particles into a list of positions that can be
// compared whole. Time is counted at 64 frames a second, so 5 * 64 frames stand against
// Simulate(5.0f). The tests rest on equal seeds giving equal lists, whichever route led to that
// time.
struct Emitters : ::testing::Test {
    test::UiEngine ui;
    GameObject* canvas = test::MakeCanvas("Canvas");

    ParticleEmitter* Make(const std::string& name, GameObject* parent, int seed = 7) {
        GameObject* o = test::MakeBox(name, parent, 100, 100, 10, 10);
        auto* e = o->AddComponent<ParticleEmitter>();
        e->rate = 8.0f;
        e->lifetime = 2.0f;
        // Twice the 16 particles that 8 a second living 2 s keep alive, so this limit does not
        // shape the expected counts.
        e->maxParticles = 32;
        e->velocityJitter = {20.0f, 20.0f};
        e->sizeJitter = 4.0f;
        e->seed = seed;
        return e;
    }
    /// Where the shown particles are, in order.
    static std::vector<glm::vec2> Shown(const ParticleEmitter& e) {
        std::vector<glm::vec2> at;
        for (size_t i = 0; i < e.gameObject()->ChildCount(); ++i) {
            GameObject* p = e.gameObject()->Child(i);
            // Children can also be other objects, such as the "holder" box below, and a particle
            // object that is switched off shows nothing, so both name and active state count.
            if (p->name == ParticleEmitter::kParticleName && p->ActiveSelf())
                at.push_back(GetRect(p)->AnchoredPosition());
        }
        return at;
    }
};

TEST_F(Emitters, AFastForwardShowsWhatPlayingThatLongShowsAndThenWaitsForPlay) {
    ParticleEmitter* played = Make("played", canvas);
    ParticleEmitter* simulated = Make("simulated", canvas);
    played->Play();
    ui.engine.Frames(5 * 64);
    simulated->Simulate(5.0f);
    EXPECT_EQ(simulated->ParticleCount(), 16);  // 8 a second living 2 s
    EXPECT_EQ(Shown(*simulated), Shown(*played));
    EXPECT_FALSE(simulated->IsPlaying());

    // Paused until played; then it runs on from there, alike.
    ui.engine.Frames(10);
    EXPECT_FLOAT_EQ(simulated->Elapsed(), 5.0f);
    simulated->Play();
    ui.engine.Frames(32);
    EXPECT_FLOAT_EQ(simulated->Elapsed(), 5.5f);
    // This one kept running through the 10 frames in which the other stood still and the 32 after
    // them: 42 / 64 = 0.65625 s more.
    EXPECT_FLOAT_EQ(played->Elapsed(), 5.0f + 42 / 64.0f);
}

TEST_F(Emitters, TheSeedDecidesAndARestartBeginsAgain) {
    ParticleEmitter* a = Make("a", canvas, 3);
    ParticleEmitter* b = Make("b", canvas, 3);
    ParticleEmitter* c = Make("c", canvas, 4);
    a->Simulate(3.0f);
    b->Simulate(3.0f);
    c->Simulate(3.0f);
    EXPECT_EQ(Shown(*a), Shown(*b));
    EXPECT_NE(Shown(*a), Shown(*c));
    b->Simulate(2.0f);  // on from 3 s
    EXPECT_FLOAT_EQ(b->Elapsed(), 5.0f);
    a->Simulate(5.0f, true, true);  // again from 0
    EXPECT_FLOAT_EQ(a->Elapsed(), 5.0f);
    // One emitter got to 5 s in a single call and the other in 3 s + 2 s, so the split must not
    // matter.
    EXPECT_EQ(Shown(*a), Shown(*b));
}

TEST_F(Emitters, ChildrenFollowOnlyWhenAskedAndParticlesTakeNoTaps) {
    ParticleEmitter* parent = Make("parent", canvas);
    ParticleEmitter* child = Make("child", test::MakeBox("holder", parent->gameObject(), 0, 0, 5, 5));
    parent->Simulate(5.0f, false);
    EXPECT_EQ(child->ParticleCount(), 0);
    parent->Simulate(5.0f, true, true);
    EXPECT_FLOAT_EQ(child->Elapsed(), 5.0f);
    EXPECT_GT(child->ParticleCount(), 0);
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    for (size_t i = 0; i < parent->gameObject()->ChildCount(); ++i)
        if (auto* image = parent->gameObject()->Child(i)->GetComponent<Image>()) EXPECT_FALSE(image->raycastTarget);
}

TEST_F(Emitters, StopLetsTheLivingFinishAndClearEndsThemAtOnce) {
    ParticleEmitter* e = Make("e", canvas);
    e->Play();
    ui.engine.Frames(3 * 64);
    ASSERT_GT(e->ParticleCount(), 0);
    e->Stop();
    // One second on, the particles born in the last second before Stop still have part of their 2
    // s left.
    ui.engine.Frames(64);
    EXPECT_GT(e->ParticleCount(), 0);
    // Completes the 2 s lifetime of the youngest particle, with two frames to spare.
    ui.engine.Frames(64 + 2);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_TRUE(Shown(*e).empty());

    e->Play();
    ui.engine.Frames(64);
    e->Stop(true, true);
    EXPECT_EQ(e->ParticleCount(), 0);
    EXPECT_TRUE(Shown(*e).empty());
}

}  // namespace
}  // namespace veyra
