// The interface widgets on the test scene "WidgetBench" (press effect, blinks, outline hit
// test, pinch zoom, letter-by-letter text, the self-removing marker) and on plain objects
// (drift, flying insect), through real presses and fingers and 1/64 s frames.

#include <gtest/gtest.h>

#include <cmath>

#include "TitleTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/ButtonPushu.h"
#include "game/core/CircularMotionAndBlink.h"
#include "game/core/MoveLocalY.h"
#include "game/core/PhysicsShapeRaycastFilter.h"
#include "game/core/PinchScalingManager.h"
#include "game/core/SlowTextDisplay.h"

namespace veyra::game {
namespace {

constexpr double kFrame = 1.0 / 64;

class WidgetTest : public test::TitleFixture {
protected:
    void SetUp() override { Open("WidgetBench"); }
    glm::vec3 Scale(const char* path) { return Play().Find(path)->transform().LocalScale(); }
    float Alpha(const char* path) { return Play().Find(path)->GetComponent<CanvasGroup>()->alpha; }
    /// The screen point at (fx, fy) of the element's rect, 0..1 from its lower-left corner.
    glm::vec2 PointIn(const char* path, float fx, float fy) {
        auto c = GetRect(Play().Find(path))->WorldCorners();
        return glm::vec2(c[0]) + glm::vec2(fx, fy) * (glm::vec2(c[2]) - glm::vec2(c[0]));
    }
    std::string FrontMostAt(glm::vec2 p) {
        auto hits = RaycastAll(p);
        return hits.empty() ? "" : hits.front().name;
    }
};

// ---- press effect ----

TEST_F(WidgetTest, ButtonShrinksWhilePressedAndGrowsBackOnReleaseOrWhenTheFingerSlidesOff) {
    const float pressed = 1.0f / ButtonPushu::kPressDivisor;
    auto* push = Play().Find("Button")->GetComponent<ButtonPushu>();
    struct Case {
        const char* name;
        bool slideOff;
    };
    for (const Case& c : {Case{"released on the button", false}, Case{"slid off, released later", true}}) {
        SCOPED_TRACE(c.name);
        Play().Press("Button");
        EXPECT_GT(Scale("Button").x, pressed);  // the shrink takes 0.05 s
        Play().Advance(0.05);
        EXPECT_FLOAT_EQ(Scale("Button").x, pressed);
        EXPECT_FLOAT_EQ(Scale("Button").y, pressed);
        EXPECT_EQ(Scale("Button").z, 1.0f);
        EXPECT_TRUE(push->_isButtonPressed);
        if (c.slideOff) {
            Play().MoveFinger(PointIn("Background", 0.5f, 0.1f));
            Play().Advance(0.05);
            EXPECT_FLOAT_EQ(Scale("Button").x, 1.0f);
            EXPECT_TRUE(push->_isButtonPressed);  // until the press ends
        }
        Play().Release();
        Play().Advance(0.05);
        EXPECT_FLOAT_EQ(Scale("Button").x, 1.0f);
        EXPECT_FALSE(push->_isButtonPressed);
    }
}

TEST_F(WidgetTest, ButtonSwitchedOffMidPressIsBackAtItsSizeAndNoLongerShrinks) {
    auto* push = Play().Find("Button")->GetComponent<ButtonPushu>();
    Play().Press("Button");
    Play().Advance(0.05);
    push->SetEnabled(false);
    EXPECT_FLOAT_EQ(Scale("Button").x, 1.0f);
    Play().Release();
    Play().Press("Button");
    Play().Advance(0.1);
    EXPECT_FLOAT_EQ(Scale("Button").x, 1.0f);
    Play().Release();
}

// ---- blinks ----

TEST_F(WidgetTest, BlinkPulsesOutAndBackKeepingAMirrorAndStopsTransparentWithoutRepeat) {
    // "Blink": 1 s, repeating. "Mirrored": scale -1 in x, 2 s, once.
    struct Step {
        double at;  // seconds since the scene's first frame
        float blinkAlpha, blinkScale, mirroredAlpha, mirroredScaleX;
    } const steps[] = {
        // The default ease (out-quad) is three quarters of the way at half the time.
        {0.5, 0.0f, 1.0f, 0.25f, -1.375f},   // Blink ends its fade-out and snaps back
        {1.0, 1.0f, 1.0f, 0.0f, -1.0f},      // Blink faded in again; Mirrored ends its only pulse
        {1.25, 0.25f, 1.375f, 0.0f, -1.0f},  // Blink's second pulse, halfway
        {4.0, 1.0f, 1.0f, 0.0f, -1.0f},      // Mirrored stays transparent at its (mirrored) size
    };
    double now = kFrame;  // Open ran the first frame
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        Play().Advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(Alpha("Blink"), s.blinkAlpha, 0.05f);
        EXPECT_NEAR(Scale("Blink").x, s.blinkScale, 0.05f);
        EXPECT_NEAR(Scale("Blink").y, s.blinkScale, 0.05f);
        EXPECT_NEAR(Alpha("Mirrored"), s.mirroredAlpha, 0.05f);
        EXPECT_NEAR(Scale("Mirrored").x, s.mirroredScaleX, 0.05f);
        EXPECT_NEAR(Scale("Mirrored").y, s.mirroredScaleX < -1.0f ? -s.mirroredScaleX : 1.0f, 0.05f);
    }
    // Switched on again, it starts over from full opacity.
    GameObject* mirrored = Play().Find("Mirrored");
    mirrored->SetActive(false);
    mirrored->SetActive(true);
    EXPECT_EQ(Alpha("Mirrored"), 1.0f);
    Play().Advance(0.5);
    EXPECT_NEAR(Alpha("Mirrored"), 0.25f, 0.05f);
}

// ---- outline hit test ----

TEST_F(WidgetTest, OnlyPointsInsideThePicturesOutlineHitIt) {
    struct Case {
        float fx, fy;
        bool hit;
    } const cases[] = {
        {0.5f, 0.5f, true},    {0.5f, 0.95f, true},   {0.05f, 0.5f, true},  // centre, top and left edges
        {0.06f, 0.06f, false}, {0.94f, 0.94f, false},                       // corners of the rect
        {0.75f, 0.75f, true},  {0.85f, 0.85f, false},                       // either side of a slanted edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << ", " << c.fy);
        EXPECT_EQ(FrontMostAt(PointIn("Shape", c.fx, c.fy)), c.hit ? "Shape" : "Background");
    }
    // A picture without an outline takes no touch anywhere.
    Play().Find("Shape")->GetComponent<Image>()->sprite = std::make_shared<Texture>(200, 200, Rgba{255, 0, 0, 255});
    EXPECT_EQ(FrontMostAt(PointIn("Shape", 0.5f, 0.5f)), "Background");
    // Switched off, the filter leaves the whole rect to the picture.
    Play().Find("Shape")->GetComponent<PhysicsShapeRaycastFilter>()->SetEnabled(false);
    EXPECT_EQ(FrontMostAt(PointIn("Shape", 0.06f, 0.06f)), "Shape");
}

TEST(OutlinePolygon, EvenOddRuleOnAConcaveShapeAndItsVertexRows) {
    // An L: the notch at the upper right is outside.
    const std::vector<glm::vec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        glm::vec2 p;
        bool inside;
    } const cases[] = {
        {{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, true},  {{0.5f, 1.5f}, true},   {{1.5f, 1.5f}, false},
        {{0.5f, 1.0f}, true}, {{2.5f, 1.0f}, false}, {{-0.5f, 0.5f}, false},  // on a vertex row, outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(PhysicsShapeRaycastFilter::ContainsPoint(l, c.p), c.inside);
    }
    EXPECT_FALSE(PhysicsShapeRaycastFilter::ContainsPoint({}, {0, 0}));
}

// ---- pinch zoom ----

class PinchTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Input::multiTouchEnabled = true;
        pinch = Play().Find("Pinch")->GetComponent<PinchScalingManager>();
        centre = *ScreenCenterOf(Play().Find("Pinch"));
    }
    void TearDown() override { Input::multiTouchEnabled = false; }
    /// Both fingers `apart` pixels apart about the centre, down or lifted; one frame.
    void Fingers(float apart, bool down = true, bool second = true) {
        Input::InjectFinger(1, centre - glm::vec2(apart / 2, 0), down);
        if (second) Input::InjectFinger(2, centre + glm::vec2(apart / 2, 0), down);
        engine.Frames(1);
    }
    float CellSize() { return Play().Find("Pinch/Grid")->GetComponent<GridLayoutGroup>()->cellSize.x; }
    float WrapperScale() { return Play().Find("Pinch/Wrapper")->transform().LocalScale().x; }

    PinchScalingManager* pinch = nullptr;
    glm::vec2 centre{0.0f};
};

TEST_F(PinchTest, StartsLoweredZoomsByTheDistanceRatioEachMovingFrameAndSettlesIntoItsLimits) {
    EXPECT_EQ(GetRect(Play().Find("Pinch/Grid"))->AnchoredPosition(), glm::vec2(0, 0));  // 250 lower
    Fingers(100);
    EXPECT_TRUE(pinch->isPinch);
    Fingers(100);  // held still
    EXPECT_EQ(pinch->scale, 1.0f);
    // Twice the start distance: doubled in each frame a finger moves, up to RangeScale.max 4.
    const float expected[] = {2.0f, 4.0f, 4.0f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Fingers(i % 2 ? 200.5f : 200);  // a small wobble so that the fingers move every frame
        EXPECT_NEAR(pinch->scale, expected[i], 0.02f);
    }
    EXPECT_NEAR(CellSize(), 90.0f * pinch->scale, 0.1f);
    EXPECT_NEAR(WrapperScale(), pinch->scale, 1e-4f);
    // One finger lifts: settle from 4 to RangeLimitedScale.max 2 over 0.25 s.
    Input::InjectFinger(2, centre + glm::vec2(100, 0), false);
    engine.Frames(1);
    EXPECT_FALSE(pinch->isPinch);
    Input::InjectFinger(1, centre, false);
    Play().Advance(0.125);
    EXPECT_NEAR(pinch->scale, 3.0f, 0.1f);
    Play().Advance(0.125 + kFrame);
    EXPECT_EQ(pinch->scale, 2.0f);
    EXPECT_FLOAT_EQ(CellSize(), 180.0f);
    EXPECT_FLOAT_EQ(WrapperScale(), 2.0f);
}

TEST_F(PinchTest, OneFingerPansAndTwoFingersOnOnePointDoNotBreakTheZoom) {
    RectTransform* grid = GetRect(Play().Find("Pinch/Grid"));
    const glm::vec2 start = grid->AnchoredPosition();
    Input::InjectFinger(1, centre, true);
    engine.Frames(1);
    Input::InjectFinger(1, centre + glm::vec2(30, -20), true);
    engine.Frames(1);
    EXPECT_EQ(grid->AnchoredPosition(), start + glm::vec2(30, -20));
    Input::InjectFinger(1, centre, false);
    engine.Frames(2);

    Fingers(0);
    Fingers(80);
    EXPECT_EQ(pinch->scale, 1.0f);
    EXPECT_FALSE(std::isnan(grid->LocalPosition().x));
    pinch->SetNewScale(10.0f);
    EXPECT_EQ(pinch->scale, 4.0f);
}

// ---- letter-by-letter text ----

TEST_F(WidgetTest, TextAppearsOneCharacterPerDelayWithoutSplittingOne) {
    auto* slow = Play().Find("Caption")->GetComponent<SlowTextDisplay>();
    auto* text = Play().Find("Caption")->GetComponent<Text>();
    EXPECT_EQ(text->text, "Letter by letter");  // nothing before StartAction
    slow->delay = 0.125f;                       // eight frames
    struct Case {
        const char* full;
        std::vector<const char*> shown;  // after 0, 1, 2, ... delays
    } const cases[] = {
        {"Abc", {"", "A", "Ab", "Abc", "Abc"}},
        {"脱出é", {"", "脱", "脱出", "脱出é"}},
        {"", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        text->text = c.full;
        slow->StartAction();
        EXPECT_EQ(slow->fullText, c.full);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(text->text, c.shown[i]);
            EXPECT_EQ(slow->currentText, c.shown[i]);
            Play().Advance(0.125);
        }
    }
}

TEST_F(WidgetTest, PreloadMarkerIsGoneAndLogged) {
    EXPECT_EQ(Play().FindIfAny("UICanvas/Preloaded"), nullptr);
    EXPECT_TRUE(log.Contains("Preload Preloaded"));
}

// ---- drift and flying insect, on plain objects ----

TEST_F(WidgetTest, DriftGlidesAgainstItsUpDirectionForTenSecondsAndStartsOver) {
    struct Case {
        float rotationZ;
        glm::vec3 halfway;  // at 5 s, from a start at (10, 20, 0)
    } const cases[] = {{0.0f, {10, 20 - 800, 0}}, {90.0f, {10 + 800, 20, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotationZ);
        GameObject* o = GameObject::Create("Drift");
        o->transform().SetLocalPosition({10, 20, 0});
        o->transform().SetLocalEulerAngles({0, 0, c.rotationZ});
        o->AddComponent<MoveLocalY>();
        engine.Frames(1);
        Play().Advance(5.0 - kFrame);
        glm::vec3 p = o->transform().LocalPosition();
        EXPECT_NEAR(p.x, c.halfway.x, 5.0f);  // some 4 units a frame at mid-glide
        EXPECT_NEAR(p.y, c.halfway.y, 5.0f);
        Play().Advance(5.0 + kFrame);  // the jump back and a frame of the next glide
        EXPECT_NEAR(o->transform().LocalPosition().x, 10.0f, 1.0f);
        EXPECT_NEAR(o->transform().LocalPosition().y, 20.0f, 1.0f);
        Destroy(o);
    }
}

struct Insect {
    GameObject* o;
    CircularMotionAndBlink* motion;
    GameObject* bee1;
    GameObject* bee2;
};

Insect MakeInsect(bool selfRotate) {
    GameObject* o = GameObject::Create("Bee");
    o->transform().SetPosition({5, 7, 3});
    GameObject* bee1 = GameObject::Create("bee1", o);
    GameObject* bee2 = GameObject::Create("bee2", o);
    auto* motion = o->AddComponent<CircularMotionAndBlink>();
    motion->bee1 = bee1;
    motion->bee2 = bee2;
    motion->isSelfRotate = selfRotate;
    motion->radius = 2.0f;
    return {o, motion, bee1, bee2};
}

TEST_F(WidgetTest, InsectFlapsAndCirclesUntilStoppedThenFollowsTheFigureOfEight) {
    Random::Seed(7);
    const int unseeded = Random::Range(0, 1 << 20);
    Random::Seed(7);
    Insect bee = MakeInsect(true);
    engine.Frames(2);
    EXPECT_EQ(Random::Range(0, 1 << 20), unseeded);  // the shared generator is left alone
    const float size = bee.o->transform().LocalScale().x;
    EXPECT_GE(size, 0.8f - 1e-5f);
    EXPECT_LE(size, 1.2f + 1e-5f);
    EXPECT_EQ(bee.o->transform().LocalScale().z, 0.0f);

    // Flaps every 0.1 s; on the circle of radius 2 about the start.
    bool first = bee.bee1->ActiveSelf();
    EXPECT_NE(bee.bee1->ActiveSelf(), bee.bee2->ActiveSelf());
    Play().Advance(0.15);  // one flap (they come at 0, 0.1, 0.2 s)
    EXPECT_NE(bee.bee1->ActiveSelf(), first);
    glm::vec3 p = bee.o->transform().Position();
    EXPECT_NEAR(std::hypot(p.x - 5, p.y - 7), 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f);

    bee.motion->StopMotion();
    bool frozen = bee.bee1->ActiveSelf();
    Play().Advance(0.35);
    EXPECT_EQ(bee.bee1->ActiveSelf(), frozen);
    float t = bee.motion->t;
    float d = 1 + std::cos(t) * std::cos(t);
    p = bee.o->transform().Position();
    EXPECT_GT(t, 0.0f);
    EXPECT_NEAR(p.x, std::sin(t) / d, 1e-4f);
    EXPECT_NEAR(p.y, std::sin(t) * std::cos(t) / d, 1e-4f);
    EXPECT_EQ(p.z, 0.0f);

    // The same object gets the same size again.
    Insect other = MakeInsect(false);
    engine.Frames(1);
    const float otherSize = other.o->transform().LocalScale().x;
    other.o->transform().SetLocalScale(glm::vec3(1));
    other.motion->OnStarted();
    EXPECT_EQ(other.o->transform().LocalScale().x, otherSize);
}

TEST_F(WidgetTest, InsectFallSpinsDownThenFadesOut) {
    Insect bee = MakeInsect(false);
    bee.motion->size = 0.0f;  // stays where it is
    engine.Frames(1);
    bee.motion->FallAction(-40.0f);
    EXPECT_FALSE(bee.motion->isMoving);
    Play().Advance(0.5);
    EXPECT_NEAR(bee.o->transform().LocalEulerAngles().z, 90.0f, 3.0f);  // 450 of 900, linear
    Play().Advance(0.5);
    EXPECT_NEAR(bee.o->transform().LocalPosition().y, -40.0f, 1e-3f);
    EXPECT_NEAR(bee.o->transform().LocalEulerAngles().z, 180.0f, 1e-2f);
    Play().Advance(0.5 + 0.5);
    EXPECT_TRUE(bee.o->ActiveSelf());  // fading
    Play().Advance(0.5 + kFrame);
    EXPECT_FALSE(bee.o->ActiveSelf());
}

}  // namespace
}  // namespace veyra::game
