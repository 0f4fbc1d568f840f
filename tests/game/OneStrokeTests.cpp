// The one-stroke game driven by real presses, finger moves and drags on the real level
// templates, in both modes: alone in a scene named "MiniGameScene" (menu mode) and in a
// stand-in room scene (room mode), each with a stand-in manager for the black fade.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Automation.h"
#include "engine/core/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/minigames/onestroke/OneStroke.h"
#include "game/minigames/onestroke/OneStrokeLevel.h"
#include "game/minigames/onestroke/OneStrokeStage.h"

namespace veyra::game::test {
namespace {

// Touch input goes in through Play(), and the tests then read the stage's traced-edge count, end
// dot and edge colours, along with the saved clear count. OpenGame has to come before the helpers
// that look up objects, since it puts the view into the active scene. Level() and Stage() search
// again on each call, so they follow the game from one level to the next. The level files supply
// both the strokes to draw and the expected number of edges. The last test needs no scene and
// feeds the level parser directly.
constexpr const char* kStrokeView = "UICanvas/OneStroke";

/// A room manager that only runs the black fade: the action at 1.5 x its length, behind a
/// touch block of 3 x its length.
class StrokeStandIn : public RoomManager {
public:
    void hiddenButtons(float) override {}
    void SetButtonActive() override {}
    void BlackFadeInOut(std::function<void()> action, float duration) override {
        // The block outlasts the action by another 1.5 x duration: with 0.5 the action runs at
        // 0.75 s and touches return at 1.5 s, so no tap lands while the action swaps the board.
        Common::TouchBlockWithTime(3.0f * duration);
        Tween::DelayedCall(1.5f * duration, std::move(action));
    }
    void TouchBackButton() override {}
    // The test scene holds only the canvas and the game view, so there is no panel, back button or
    // open object to hand out.
    GameObject* HeaderPanel() const override { return nullptr; }
    GameObject* FooterPanel() const override { return nullptr; }
    GameObject* BackButton() const override { return nullptr; }
    GameObject* CurrentObject() const override { return nullptr; }
    int LayerCount() const override { return 1; }
    BlurParts Blur() const override { return {}; }
};

class OneStrokeGame : public RoomsFixture {
protected:
    // Counts a held touch block as busy, so UntilIdle also waits for blocks such as the fade's.
    // The id is kept to remove the check later.
    OneStrokeGame() : busy_(Automation::AddBusyCheck([] { return Common::touchBlockCount > 0; })) {}
    ~OneStrokeGame() override {
        Automation::RemoveBusyCheck(busy_);
        // The provider set in OpenGame returns the address of a member of this fixture. It is
        // replaced by one that returns null before that member dies, or a later lookup would get a
        // dangling pointer.
        GameController::RegisterRoomManager(Role(), [] { return nullptr; });
        // Maps the test scene's name back to itself, undoing the mapping to "GameScene2" made for
        // room mode.
        GameController::RegisterStandIn(kRoomScene, kRoomScene);
    }
    static constexpr const char* kRoomScene = "StrokeRoomTest";
    /// The room the test scene plays: rooms run the fades through their manager.
    std::string Role() const { return scene_ == kRoomScene ? "GameScene2" : scene_; }

    /// The game view alone in `scene` ("MiniGameScene" for menu mode), with `count` levels
    /// already cleared.
    void OpenGame(const std::string& scene, int count = 0) {
        scene_ = scene;
        OpenRoom();  // the persistent managers
        // Written before the view exists, because room mode picks its first level from the saved
        // count. With 0 nothing is written and the store stays as the fixture left it.
        if (count) DataManager::SetInt(OneStroke::kSaveKey, count);
        if (scene == kRoomScene) GameController::RegisterStandIn(kRoomScene, Role());
        // Registered before the scene goes live, so the view already finds a manager when it
        // starts.
        GameController::RegisterRoomManager(Role(), [this] { return &standIn_; });
        auto staged = engine.world().NewStagedScene(scene);
        std::vector<std::string> errors;
        nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "UICanvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "OneStroke", "template": "OneStrokeView"}]}]})");
        // The scene is built aside and goes live only if this passes. errors.front() is evaluated
        // only on failure, so an empty list does no harm on success.
        ASSERT_TRUE(SceneLoader::Build(doc, "one-stroke test", *staged, errors)) << errors.front();
        engine.world().ReplaceActiveScene(std::move(staged));
        Object(kStrokeView)->SetActive(true);
        Play().Frames(2);
        Play().UntilIdle(10);
    }
    /// Room mode on the level after `count`, its first tutorial read to the end.
    void OpenRoomGame(int count = 0) {
        // A count of 1 opens level 2. The tutorial has to be gone before a test draws, because the
        // dots ignore strokes while it is shown.
        OpenGame(kRoomScene, count);
        Play().Tap(std::string(kStrokeView) + "/_tutorial");
        Play().Advance(1.5);
        Play().Tap(std::string(kStrokeView) + "/_tutorial");
        Play().Advance(1.0);
        Play().UntilIdle(10);
    }
    OneStroke& Game() { return *Object(kStrokeView)->GetComponent<OneStroke>(); }
    // Ends in a slash so that a dot's name can be appended: on level 2 it gives
    // "UICanvas/OneStroke/_base/OneStroke2/". It needs a level to be open.
    std::string Level() { return std::string(kStrokeView) + "/_base/OneStroke" + Game()._stageName + "/"; }
    // Cuts the trailing slash off to reach the level object itself. Call it again after a restart
    // or a level change instead of keeping the reference.
    OneStrokeStage& Stage() { return *Object(Level().substr(0, Level().size() - 1))->GetComponent<OneStrokeStage>(); }
    std::string End() { return Stage().currentBtn ? Stage().currentBtn->name : ""; }
    glm::vec2 ScreenOf(const std::string& dot) {
        UiRect r = Object(Level() + dot)->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // An edge without an image counts as untraced. The tests name an edge with the smaller dot
    // first, so a drag from 4 to 2 is checked as "2,4".
    bool Traced(const std::string& edge) {
        const Image* image = Stage().GetOrCreateImage(edge);
        return image && image->color == OneStrokeStage::kTracedColor;
    }
    // Reads the same template the game loads, so expectations follow the level data. The level
    // must be in the manifest and readable, as both results are dereferenced.
    static nlohmann::json LevelFile(int n) {
        const ManifestEntry* e = AssetManager::Current().Find(AssetKind::Template, "OneStroke" + std::to_string(n));
        return nlohmann::json::parse(*ReadWholeFile(AssetManager::Current().Resolve(e->file)));
    }
    /// The stored stroke, one drag from each dot to the next.
    void PlaySolution(int n) {
        const nlohmann::json solution = LevelFile(n)["solution"];
        // Starts at 1 because each drag needs the dot before it: a, b, c gives the drags a to b
        // and b to c. The finger lifts in between, which works because a stroke can be resumed
        // from its end dot.
        for (size_t i = 1; i < solution.size(); ++i)
            Play().Drag(Level() + solution[i - 1].get<std::string>(), Level() + solution[i].get<std::string>());
    }
    static int Count() { return OneStroke::GetClearCount(); }

    int busy_;
    std::string scene_;
    StrokeStandIn standIn_;
};

// --- the stored strokes, in room mode ---

class OneStrokeReplay : public OneStrokeGame, public ::testing::WithParamInterface<int> {};

TEST_P(OneStrokeReplay, TheStoredStrokeDrawnByDragsClearsTheLevel) {
    const int n = GetParam();
    OpenRoomGame(n - 1);
    ASSERT_EQ(Game()._stageName, std::to_string(n));
    PlaySolution(n);
    // The clear is saved with the last edge, before any fade. The stage is also checked here,
    // since the fade replaces it with the next level.
    EXPECT_EQ(Count(), n);
    EXPECT_TRUE(Stage().IsCorrect());
    EXPECT_EQ(Stage().count, static_cast<int>(LevelFile(n)["edges"].size()));
    Play().Advance(5.0);  // into the black fade
    Play().UntilIdle(12);
    // Levels 1 and 2 lead on to the next level with an empty board and no flag. Level 3 has no
    // successor and sets the room's flag instead.
    if (n < OneStroke::kLastLevel) {
        EXPECT_EQ(Game()._stageName, std::to_string(n + 1)) << "the next level follows";
        EXPECT_EQ(Stage().count, 0);
        EXPECT_FALSE(Flag(ConditionType::ClearOneStroke));
    } else {
        EXPECT_TRUE(Flag(ConditionType::ClearOneStroke)) << "the room's flag after the third level";
        EXPECT_TRUE(Shown(kStrokeView)) << "the view stays open";
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, OneStrokeReplay, ::testing::Values(1, 2, 3));

TEST_F(OneStrokeGame, RoomModeStartsAfterTheSavedCountButNeverPastTheLastLevel) {
    // The start level is the saved count plus one, capped at the last: 0 gives 1, 2 gives 3, and 7
    // would give 8 but stays at 3.
    for (auto [count, level] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{7, 3}}) {
        SCOPED_TRACE(count);
        DataManager::SetInt(OneStroke::kSaveKey, count);
        EXPECT_EQ(OneStroke::RoomStartLevel(), level);
    }
}

// --- the stroke ---

TEST_F(OneStrokeGame, OneDragTracesOnlyJoinedUntracedEdgesAndTheBarFollowsTheFinger) {
    OpenRoomGame(1);  // level 2: the house; 1 and 4 are not joined
    Play().Press(Level() + "1");
    Play().MoveFinger(ScreenOf("4"));
    EXPECT_EQ(Stage().count, 0) << "not joined";
    EXPECT_EQ(End(), "1");
    GameObject* bar = Object(Level() + "bar");
    EXPECT_TRUE(bar->ActiveSelf());
    // The bar's y scale serves as its length, measured from the current end dot to the finger.
    EXPECT_GT(bar->transform().LocalScale().y, 300.0f) << "stretched from 1 towards the finger";
    Play().MoveFinger(ScreenOf("2"));
    EXPECT_TRUE(Traced("1,2"));
    EXPECT_EQ(End(), "2");
    Play().MoveFinger(ScreenOf("1"));
    EXPECT_EQ(Stage().count, 1) << "back along a traced edge: nothing";
    EXPECT_EQ(End(), "2");
    EXPECT_GT(bar->transform().LocalScale().y, 100.0f) << "the bar still follows";
    Play().MoveFinger(ScreenOf("3"));
    Play().MoveFinger(ScreenOf("5"));
    // The three are 1,2 then 2,3 then 3,5. The refused move to 4 and the way back to 1 added
    // nothing.
    EXPECT_EQ(Stage().count, 3) << "several edges in one drag";
    EXPECT_TRUE(Traced("2,3"));
    EXPECT_TRUE(Traced("3,5"));
    Play().Release();
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(ActionManager::instance()->IsBlinking(Object(Level() + "5/circle"))) << "the end dot blinks";

    // A begun stroke goes on only from its end.
    Play().Drag(Level() + "4", Level() + "2");
    // The stroke ended on 5, so a drag that begins on 4 is ignored although 2 and 4 are joined.
    EXPECT_EQ(Stage().count, 3);
    EXPECT_FALSE(Traced("2,4"));
    Play().Drag(Level() + "5", Level() + "4");
    EXPECT_EQ(Stage().count, 4);
    EXPECT_EQ(End(), "4");
    EXPECT_FALSE(Stage().IsCorrect());
    EXPECT_EQ(Count(), 1);
}

TEST_F(OneStrokeGame, APressWithoutAnEdgeLetsAnotherDotStartTheStroke) {
    OpenRoomGame();
    Play().Press(Level() + "1");
    Play().Release();
    // The press alone makes 1 the end dot, but with no edge traced it does not bind the stroke, so
    // the drag from 2 below is accepted.
    EXPECT_EQ(End(), "1");
    Play().Advance(0.5);
    EXPECT_FALSE(Shown(Level() + "1/circle")) << "its ring faded out";
    Play().Drag(Level() + "2", Level() + "3");
    EXPECT_TRUE(Traced("2,3"));
    EXPECT_EQ(End(), "3");
}

TEST_F(OneStrokeGame, TheDotsTakeNoStrokeWhileTheTutorialIsShown) {
    OpenGame(kRoomScene);
    ASSERT_TRUE(Shown(std::string(kStrokeView) + "/_tutorial"));
    EXPECT_TRUE(Game().Pause);
    EXPECT_FALSE(Object(Level() + "1")->GetComponent<Image>()->raycastTarget);
    // Calls the stage directly, past the raycast that already blocks the dots, to show that the
    // stage itself refuses strokes during the tutorial.
    Stage().OnPress(Object(Level() + "1"), ScreenOf("1"));
    Stage().OnDrag(ScreenOf("2"));
    EXPECT_EQ(Stage().count, 0);
    EXPECT_FALSE(Stage().currentBtn);
}

// --- restart, hint and skip ---

TEST_F(OneStrokeGame, TheRestartGivesAFreshBoardAndTheUsedHintStaysGrey) {
    OpenRoomGame();
    Play().Drag(Level() + "1", Level() + "2");
    ASSERT_EQ(Stage().count, 1);
    Play().Tap(std::string(kStrokeView) + "/_hintButton");
    // The button belongs to the view and not to the level, so this pointer is still used after the
    // restart has replaced the board.
    auto* hint = Object(std::string(kStrokeView) + "/_hintButton")->GetComponent<Image>();
    EXPECT_EQ(hint->color, MiniGame::kGrey);
    EXPECT_FALSE(hint->raycastTarget);
    EXPECT_EQ(Stage().count, 1) << "the hint changes nothing on the board";
    Play().Tap(std::string(kStrokeView) + "/_restartButton");
    Play().Advance(2.0);
    Play().UntilIdle(12);
    EXPECT_EQ(Stage().count, 0);
    EXPECT_FALSE(Traced("1,2"));
    EXPECT_EQ(hint->color, MiniGame::kGrey);
    Play().Drag(Level() + "2", Level() + "3");
    EXPECT_EQ(Stage().count, 1) << "any dot starts the fresh stroke";
}

TEST_F(OneStrokeGame, AConfirmedSkipOnLevelOneEndsInTheRoomFlag) {
    OpenRoomGame();
    Play().Advance(31.0);
    Play().Tap(std::string(kStrokeView) + "/_skipButton");
    Play().Advance(0.5);
    Play().Tap("UICanvas/AlartSprite/_yes");
    // Confirming on level 1 raises the count from 0 to 3 at once, as if all levels were cleared.
    // The room flag is checked only after the fade.
    EXPECT_EQ(Count(), 3);
    Play().Advance(5.0);
    Play().UntilIdle(20);
    EXPECT_TRUE(Flag(ConditionType::ClearOneStroke));
}

// --- menu mode ---

TEST_F(OneStrokeGame, MenuModeOpensOnTheLevelSelectAndAClearReturnsToIt) {
    OpenGame("MiniGameScene");
    const std::string select = std::string(kStrokeView) + "/_stageSelect";
    // Looks the button up on each call, so it shows the present state: grey for locked, white for
    // open, kClearedColor for cleared.
    auto colour = [&](int level) { return Object(select + "/" + std::to_string(level))->GetComponent<Image>()->color; };
    EXPECT_TRUE(Shown(select));
    // No level is loaded until one is chosen, so Level() and Stage() are usable only after the tap
    // below.
    EXPECT_FALSE(Game()._stage);
    EXPECT_EQ(colour(1), Color(1.0f));
    EXPECT_EQ(colour(2), MiniGame::kGrey);
    Play().Tap(select + "/1");
    Play().Advance(2.0);
    Play().UntilIdle(12);
    EXPECT_FALSE(Shown(select));
    PlaySolution(1);
    Play().Advance(1.5);
    EXPECT_TRUE(Shown(select));
    EXPECT_EQ(colour(1), OneStroke::kClearedColor);
    // Clearing level 1 is what turns level 2 from grey to white.
    EXPECT_EQ(colour(2), Color(1.0f));
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Flag(ConditionType::ClearOneStroke)) << "menu clears set no flag";
}

// --- level files ---

TEST(OneStrokeLevelFile, FaultyLevelsAreRefusedWithTheirReason) {
    const char* dots = R"("dots": [{"name": "a", "at": [0, 0]}, {"name": "b", "at": [200, 0]},
                                   {"name": "c", "at": [0, 200]}])";
    // `body` is the level's JSON without its outer braces. `why` is a piece of the expected error,
    // and empty means the level must be accepted.
    struct Case {
        std::string body;
        std::string why;
    };
    // Each faulty body breaks one rule. Edges have no direction, so a-b and b-a are the same edge
    // given twice. Dot m lies 30 units off the line from a to b and blocks it. A comma in a dot
    // name would clash with edge names such as "1,2". The valid case leaves c without an edge,
    // which is allowed.
    const Case cases[] = {
        {std::string(dots) + R"(, "edges": [["a", "b"]], "solution": ["a", "b"])", ""},
        {std::string(dots) + R"(, "edges": [["a", "x"]], "solution": [])", "unknown dot"},
        {std::string(dots) + R"(, "edges": [["a", "b"], ["b", "a"]], "solution": [])", "twice"},
        {std::string(dots) + R"(, "edges": [["a", "b"], ["b", "c"]], "solution": ["a", "b"])", "untraced"},
        {std::string(dots) + R"(, "edges": [["a", "b"]], "solution": ["a", "c"])", "no edge"},
        {R"("dots": [{"name": "a", "at": [0, 0]}, {"name": "m", "at": [150, 30]}, {"name": "b", "at": [300, 0]}],
            "edges": [["a", "b"]], "solution": ["a", "b"])",
         "in the way"},
        {R"("dots": [{"name": "a,b", "at": [0, 0]}, {"name": "b", "at": [200, 0]}], "edges": [], "solution": [])",
         "comma"},
        {R"("dots": [{"name": "a", "at": [0, 0]}, {"name": "b", "at": [50, 0]}], "edges": [], "solution": [])",
         "closer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string error;
        auto level = OneStrokeLevel::Parse(nlohmann::json::parse("{" + c.body + "}"), "OneStrokeT", error);
        if (c.why.empty()) {
            EXPECT_TRUE(level) << error;
        } else {
            EXPECT_FALSE(level);
            // Looks for the fragment anywhere in the message, so the wording around it may change.
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace veyra::game::test
