/*
 * Feeds pointers, fingers and raw SDL events into the static `Input` state and reads back touches,
 * mouse buttons and typed text frame by frame. What is fed in is read only after a frame step,
 * which is `Engine::Frames` in the first two tests and a direct `Input::BeginFrame` in the rest.
 * Mouse and fingers end up in one touch list, and the first touch also supplies the mouse
 * position. The last test covers how the safe area of `Screen` reacts to a new size.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace veyra {
namespace {

class InputTest : public ::testing::Test {};

TEST_F(InputTest, PressMoveReleaseGoesThroughThePhasesWithDeltas) {
    Engine engine;
    Input::InjectPointer({100, 200}, true);
    engine.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    engine.Frames(1);  // held still
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::InjectPointer({110, 205}, true);
    Input::InjectPointer({130, 215}, true);  // two moves in one frame add up
    engine.Frames(1);
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, glm::vec2(130, 215));
    // The delta runs from the previous frame's position, not from the previous injection: 130 -
    // 100 = 30 and 215 - 200 = 15, with the stop at (110, 205) absorbed.
    EXPECT_EQ(moved.deltaPosition, glm::vec2(30, 15));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(130, 215));

    Input::InjectPointer({140, 215}, false);
    engine.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // A release can carry movement too: 140 - 130 = 10, so the last stretch of a drag is not lost
    // with the `Ended` phase.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // An ended touch stays readable for one frame only, and the button-up flag goes with it.
    engine.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// The release is held back for one frame, so code that polls once per frame still sees a very
// quick tap as `Began` and then `Ended`.
TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    Engine engine;
    Input::InjectPointer({50, 60}, true);
    Input::InjectPointer({50, 60}, false);
    engine.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    engine.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    engine.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SecondFingerIsIgnoredWithMultiTouchOffUntilItLifts) {
    Input::multiTouchEnabled = false;
    Input::InjectFinger(7, {10, 10}, true);
    Input::BeginFrame();
    Input::InjectFinger(8, {300, 300}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));

    // The first finger lifts; the second, still down and moving, must not start a touch.
    Input::InjectFinger(7, {10, 10}, false);
    Input::InjectFinger(8, {310, 300}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Once it lifts, a new finger counts again.
    Input::InjectFinger(8, {310, 300}, false);
    Input::InjectFinger(9, {1, 2}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The reported id is a small number of the engine's own, reused once free: SDL finger 9 shows
    // up as 0, as finger 7 would.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, MultiTouchOnTracksBothFingersAndTheFirstDrivesThePointer) {
    Input::InjectFinger(7, {10, 10}, true);
    Input::InjectFinger(8, {300, 300}, true);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 10));
}

TEST_F(InputTest, SdlEventsAreFlippedToBottomLeftScreenPixels) {
    Screen::SetSize(640, 1385);
    const glm::vec2 window(320, 692.5f);  // a window at half size (HiDPI: 2 pixels per point)
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 0;  // top edge
    EXPECT_TRUE(Input::HandleEvent(e, window));
    Input::BeginFrame();
    // Scale first, then flip: x is 10 * 640 / 320 = 20, and window y 0 at the top becomes 1385 in
    // coordinates that grow upwards.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(20, 1385));

    SDL_Event synthetic{};  // SDL's mouse copy of a touch: the finger event already counts
    synthetic.type = SDL_MOUSEMOTION;
    synthetic.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(Input::HandleEvent(synthetic, window));

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, so 0.5 lands at 0.5 * 640 = 320 and a
    // y of 1.0 lands on row 0.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 1.0f;  // bottom edge
    EXPECT_TRUE(Input::HandleEvent(f, window));
    Input::BeginFrame();
    // The left button was never released, so the mouse is still touch 0 and the finger joins it as
    // touch 1.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(320, 0));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "あ");
    Input::HandleEvent(text, window);
    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "あ");
    // Typed text belongs to one frame; the next step empties it.
    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST(ScreenTest, SafeAreaFollowsTheSizeOnlyWhileItIsTheWholeScreen) {
    // No size is set before these reads, so the test depends on the screen being 640 by 1385 when
    // it begins.
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 1385);
    Screen::SetSize(1080, 2340);
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 0, 1080, 2340));
    Screen::SetSafeArea({0, 100, 1080, 2140});
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(Screen::SafeArea(), glm::vec4(0, 100, 1080, 2140));
}

}  // namespace
}  // namespace veyra
