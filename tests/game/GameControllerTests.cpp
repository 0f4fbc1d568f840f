// The game controller over the real "GameScene": forwarding by the active and the fader's
// scene name, button gating, the reward router and the in-game photo.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "game/minigames/MiniGame.h"

namespace veyra::game::test {
namespace {

// Drives the game controller inside loaded scenes and checks what it answers or changes. Each test
// opens a scene, sets the controller's public flags or calls one of its entry points, lets the
// engine run for a stated time, then reads the manager, the fader, the log or the saved picture.
// The results depend on those waits and on state carried from one step to the next, so the steps
// inside a test cannot be reordered freely.
class ControllerTest : public RoomsFixture {};

TEST_F(ControllerTest, ForwardsByTheActiveSceneAndTheFadersNameMidChange) {
    Open("TitleScene");
    EXPECT_EQ(Controller().GetHeaderPanel(), nullptr);  // no manager there
    EXPECT_EQ(Controller().GetLayerCount(), 0);
    FadeManager::Instance()->LoadScene("GameScene", 0.5f);

    // Once "GameScene" is active the panels answer for it, while the current view and the
    // layer count follow the fader, which still names the title.
    bool checkedMidChange = false;
    // Steps one frame at a time, since the state with the new scene active and the old name in the
    // fader can be short. The bound of 192 frames ends the loop even if the change never finishes.
    for (int i = 0; i < 64 * 3 && FadeManager::Instance()->IsTransitioning(); ++i) {
        engine.Frames(1);
        if (ActiveScene() == "GameScene" && FadeManager::Instance()->currentSceneName == "TitleScene") {
            EXPECT_NE(Controller().GetHeaderPanel(), nullptr);
            EXPECT_EQ(Controller().GetCurrentObject(), nullptr);
            EXPECT_EQ(Controller().GetLayerCount(), 0);
            checkedMidChange = true;
        }
    }
    // Without this flag the test would pass when the loop never met the mixed state and its
    // expectations never ran.
    EXPECT_TRUE(checkedMidChange);
    // The fader's name has caught up by now, so the same calls that gave null and 0 in the loop
    // find the first view, alone on the stack.
    EXPECT_EQ(Controller().GetCurrentObject()->name, "View1");
    EXPECT_EQ(Controller().GetLayerCount(), 1);
    EXPECT_EQ(Controller().GetBackButton()->name, "_backButton");
}

TEST_F(ControllerTest, ADirectStartNamesItsSceneInTheFader) {
    Open("GameScene");
    // No fade ran here, yet the name must be set: the current view is looked up by it and would
    // otherwise be null.
    EXPECT_EQ(FadeManager::Instance()->currentSceneName, "GameScene");
    EXPECT_EQ(Controller().GetCurrentObject()->name, "View1");
}

TEST_F(ControllerTest, TheRoomsTestSceneIsServedAsTheFirstRoom) {
    EXPECT_EQ(GameController::SceneRole("RoomBench"), "GameScene");
    EXPECT_EQ(GameController::SceneRole("GameScene2"), "GameScene2");
    OpenRoom();
    ASSERT_EQ(ActiveScene(), "RoomBench");
    EXPECT_EQ(Controller().GetCurrentObject()->name, "View1");
    EXPECT_EQ(Controller().GetLayerCount(), 1);
    EXPECT_NE(Controller().GetBackButton(), nullptr);
}

TEST_F(ControllerTest, TouchButtonIsGatedByTheLayersAndSwiping) {
    OpenRoom();
    engine.Advance(2.1);
    struct Case {
        const char* what;
        bool tutorial, menu, swipe;
        const char* method;
        bool turns;
    } const cases[] = {
        {"tutorial layer", true, false, true, "TouchLeftButton", false},
        {"menu layer", false, true, true, "TouchLeftButton", false},
        {"no swiping", false, false, false, "TouchLeftButton", false},
        {"another name", false, false, true, "touchLeftButton", false},
        {"free", false, false, true, "TouchLeftButton", true},
    };
    // The view carries over from row to row. The refused rows leave View1 in place, so the one
    // that turns must stay last; a refused row after it would start from View3 and fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Controller().IsTutorialLayer = c.tutorial;
        Controller().IsMenuLayer = c.menu;
        Controller().CanSwipe = c.swipe;
        Controller().TouchButton(c.method);
        // Refused rows wait as long as the accepted one, so a turn that merely started late would
        // still be caught.
        engine.Advance(1.05);
        EXPECT_EQ(Manager()._currentViewTyep, c.turns ? GameManager::ViewType::View3 : GameManager::ViewType::View1);
    }
    Controller().IsTutorialLayer = Controller().IsMenuLayer = false;
}

struct CountingGame : MiniGame {
    int incentives = 0;
    void Incentive() override { ++incentives; }
};

TEST_F(ControllerTest, RewardGoesToTheRunningMiniGameElseToTheHint) {
    OpenRoom();
    int hints = 0;
    // The handler captures a local by reference, so it must not be called after this test returns;
    // it is emptied again below.
    GameController::showNextHint = [&] {
        ++hints;
        return true;
    };
    Controller().ProvideIncenticve();
    EXPECT_EQ(hints, 1);

    GameObject* view = GameObject::Create("Game", Object("UICanvas"));
    CountingGame* game = view->AddComponent<CountingGame>();
    Manager().ShowSprite(view);
    Controller().ProvideIncenticve();
    Controller().ProvideIncenticve();
    EXPECT_EQ(game->incentives, 2);
    // Still 1 after two more rewards: the running game takes them instead of the hint, not as well
    // as it.
    EXPECT_EQ(hints, 1);

    // Without the hint window: logged, nothing else.
    Manager().CloseObject(1);
    GameController::showNextHint = {};
    Controller().ProvideIncenticve();
    EXPECT_TRUE(log.Contains("hint window is not part of the game yet"));
}

TEST_F(ControllerTest, ScreenShotIsAlways640By384WithOffScreenPixelsBlack) {
    // Smaller than the photo in both directions, so part of the photo has no screen behind it.
    Screen::SetSize(320, 240);
    OpenRoom();
    engine.Advance(2.1);
    Controller().ScreenShot();
    // Checked before any frame runs: the panels are hidden within the call itself, ahead of the
    // picture.
    EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));
    engine.Advance(0.2);
    const auto file = saves.Path() / "screenshot.png";
    std::string error;
    std::shared_ptr<Texture> photo = LoadPictureFile(file, error);
    ASSERT_TRUE(photo) << error;
    EXPECT_EQ(photo->Width(), 640);
    EXPECT_EQ(photo->Height(), 384);
    EXPECT_EQ(photo->TopDownPixels().front(), (Rgba{0, 0, 0, 255}));  // beyond the screen
    // Row 192, column 320 of rows 640 wide, which is index 123200, the middle of the photo.
    const Rgba centre = photo->TopDownPixels()[192 * 640 + 320];
    EXPECT_NE(centre, (Rgba{0, 0, 0, 255}));  // the wall
    EXPECT_TRUE(Shown("TopCanvas/TouchBlock"));
    engine.Advance(1.3);
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_TRUE(Shown("FooterCanvas/_footerPanel"));
    EXPECT_TRUE(engine.world().FindAllNamed("TouchBlock").empty());
}

TEST_F(ControllerTest, ScreenShotWithoutItsBlockShowsThePanelsAgain) {
    OpenRoom();
    // Emptied only after the room is open, because the room needs its own assets; from here on the
    // touch block cannot be loaded.
    engine.assets().SetRoots({});
    engine.assets().LoadManifest();
    Controller().ScreenShot();
    engine.Advance(0.1);
    EXPECT_TRUE(log.Contains("Failed to load asset from address: TouchBlock"));
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_FALSE(std::filesystem::exists(saves.Path() / "screenshot.png"));
}

}  // namespace
}  // namespace veyra::game::test
