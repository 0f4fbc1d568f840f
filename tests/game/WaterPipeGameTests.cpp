// The water pipe game: the network test on small grids, the level files' checks, and the
// real game in "MiniGameScene" (and in a stand-in room) driven by taps and simulated time.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "MiniGameTestSupport.h"
#include "RoomsTestSupport.h"
#include "engine/automation/Automation.h"
#include "engine/automation/Script.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/minigames/pipes/Pipe.h"
#include "game/minigames/pipes/PipeLevel.h"
#include "game/minigames/pipes/WaterPipeGame.h"

namespace veyra::game::test {
namespace {

using D = Pipe::Direction;

// --- the network test ---

/// A grid from rows of cells written as in the level files ("." empty, "*" an end point).
PipeGrid GridOf(const std::vector<std::vector<std::string>>& rows) {
    // Cells are appended row by row, so the cell at row r and column c ends up at index r * n + c.
    PipeGrid grid;
    // The side comes from the number of rows alone, so each case must be written as a square; a
    // row of another length would shift the cells after it.
    grid.n = static_cast<int>(rows.size());
    for (const auto& row : rows)
        for (const std::string& token : row) {
            PipeGrid::Cell cell;
            // The letters add openings in the order written: "DL*" gives Down, then Left, and
            // marks the end point. A "." matches no test and leaves the cell without openings.
            for (char c : token) {
                if (c == '*') cell.end = true;
                if (c == 'U') cell.open.push_back(D::Up);
                if (c == 'R') cell.open.push_back(D::Right);
                if (c == 'D') cell.open.push_back(D::Down);
                if (c == 'L') cell.open.push_back(D::Left);
            }
            grid.cells.push_back(cell);
        }
    return grid;
}

// One small grid and the answer `Connected()` must give for it; `what` is printed when the answer
// differs.
struct NetworkCase {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    bool solved;
};

class PipeNetwork : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(PipeNetwork, FlowsFromTheTopLeftWithoutLeaks) {
    EXPECT_EQ(GridOf(GetParam().rows).Connected(), GetParam().solved) << GetParam().what;
}

// Two rules are at work: every opening must face another opening, and the flow from the top-left
// must reach every pipe. The grid {"R", "L"}, {"R", "L"} has no leak but fails, as nothing joins
// its rows; the same grid with stars on the second row passes, because end points need not be
// reached. In {"R", "DL*"}, {".", "U"} all openings pair up, yet the U lies behind an end point
// and stays dry.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipeNetwork,
    ::testing::Values(NetworkCase{"a closed loop", {{"RD", "DL"}, {"UR", "UL"}}, true},
                      NetworkCase{"a path with empty cells", {{"R", "DL"}, {".", "U"}}, true},
                      NetworkCase{"an opening on the border leaks", {{"UR", "L"}, {".", "."}}, false},
                      NetworkCase{"an opening that meets a closed side leaks", {{"R", "D"}, {".", "U"}}, false},
                      NetworkCase{"a pipe the flow never reaches", {{"R", "L"}, {"R", "L"}}, false},
                      NetworkCase{"an end point stops the flow", {{"R", "L*"}, {".", "."}}, true},
                      NetworkCase{"the flow does not pass through an end point", {{"R", "DL*"}, {".", "U"}}, false},
                      NetworkCase{"end points count as reached", {{"R", "L"}, {"R*", "L*"}}, true},
                      NetworkCase{"an empty top-left cell lets nothing in", {{".", "D"}, {".", "U"}}, false}));

// --- level files ---

struct LevelCase {
    const char* what;
    // The name takes part in the check: "level 4 is 6 x 6" reads the very text of the sound case
    // and is refused only because of its name.
    const char* name;
    const char* doc;
    const char* error;  ///< a part of the message, or "" when the file is sound
};

class PipeLevelFile : public ::testing::TestWithParam<LevelCase> {};

TEST_P(PipeLevelFile, IsCheckedWhenRead) {
    std::string error;
    // The text itself must be valid JSON, or `json::parse` throws before the level's own checks
    // run.
    auto level = PipeLevel::Parse(nlohmann::json::parse(GetParam().doc), GetParam().name, error);
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(level) << error;
    } else {
        EXPECT_FALSE(level) << GetParam().what;
        // Being refused is not enough: without the look at the message, a file turned down for
        // some other reason would pass as well.
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    }
}

// Most cases are the sound layout with one cell or row changed. Its flow runs right along the top,
// down the right column, back along the bottom and up to the end point in the third row. In the
// unsolved layout that end point becomes "DL", whose left opening leaks over the border.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipeLevelFile,
    ::testing::Values(
        LevelCase{
            "sound", "WaterPipeGame1",
            R"({"size": 5, "rows": ["R RL RL RL DL", ". . . . UD", "D* . . . UD", "UD . . . UD", "UR RL RL RL UL"]})",
            ""},
        LevelCase{
            "level 4 is 6 x 6", "WaterPipeGame4",
            R"({"size": 5, "rows": ["R RL RL RL DL", ". . . . UD", "D* . . . UD", "UD . . . UD", "UR RL RL RL UL"]})",
            "\"size\" is 6"},
        LevelCase{
            "a short row", "WaterPipeGame1",
            R"({"size": 5, "rows": ["R RL RL DL", ". . . . UD", "D* . . . UD", "UD . . . UD", "UR RL RL RL UL"]})",
            "holds 4 cells"},
        LevelCase{
            "an unknown side", "WaterPipeGame1",
            R"({"size": 5, "rows": ["R RL RX RL DL", ". . . . UD", "D* . . . UD", "UD . . . UD", "UR RL RL RL UL"]})",
            "is not a cell"},
        LevelCase{
            "an end point with two openings", "WaterPipeGame1",
            R"({"size": 5, "rows": ["R RL RL RL DL", ". . . . UD", "DR* . . . UD", "UD . . . UD", "UR RL RL RL UL"]})",
            "one opening"},
        LevelCase{
            "an unsolved layout", "WaterPipeGame1",
            R"({"size": 5, "rows": ["R RL RL RL DL", ". . . . UD", "DL . . . UD", "UD . . . UD", "UR RL RL RL UL"]})",
            "not one leak-free network"},
        LevelCase{
            "an empty top-left", "WaterPipeGame1",
            R"({"size": 5, "rows": [". D RL RL DL", ". UR . . UD", ". . . . UD", ". . . . UD", "R* RL RL RL UL"]})",
            "top-left"}));

// The turns are quarter turns clockwise from the picture's unturned form. The unturned corner
// opens Up and Right; three turns take Up to Left and Right to Up, which gives the {Left, Up} row.
// A straight pipe looks the same after 1 and 3 turns, and the smaller number is expected.
TEST(PipePicture, EachCellGetsTheKindAndTurnsOfItsOpenings) {
    struct Row {
        std::vector<D> open;
        bool end;
        std::string key;
        int turns;
    };
    const Row rows[] = {
        {{D::Up}, false, "WaterPipeGame_end", 0},
        {{D::Left}, true, "WaterPipeGame_goal", 3},
        {{D::Right, D::Left}, false, "WaterPipeGame_straight", 1},
        {{D::Left, D::Up}, false, "WaterPipeGame_corner", 3},
        {{D::Down, D::Left, D::Up}, false, "WaterPipeGame_tee", 2},
        {{}, false, "WaterPipeGame_empty", 0},
    };
    for (const Row& r : rows) {
        PipeGrid::Cell cell{r.open, r.end};
        EXPECT_EQ(PipeLevel::PictureOf(cell), std::make_pair(r.key, r.turns)) << r.key;
    }
}

// --- the real game ---

constexpr const char* kPipeView = "UICanvas/WaterPipeGame";

// Drives the game as a player would, by taps on object paths, then reads the components to see
// what the taps did.
class PipeGame : public RoomsFixture {
protected:
    // While touches are blocked the game counts as busy, so `UntilIdle` waits until a tap can land
    // again.
    PipeGame() : busy_(Automation::AddBusyCheck([] { return Common::touchBlockCount > 0; })) {}
    // The check is registered outside the fixture, so it has to be taken back here, or the next
    // test would add a second one.
    ~PipeGame() override { Automation::RemoveBusyCheck(busy_); }
    int busy_;

    /// The menu scene, the pipe game opened from its button, level `level` chosen.
    void OpenLevel(int level, int count = 0) {
        // A count of 0 writes nothing, so the save key stays as it was.
        Open("MiniGameScene", "en", [&] {
            if (count) DataManager::SetInt(WaterPipeGame::kSaveKey, count);
        });
        Play().UntilIdle(5);
        Play().Tap("UICanvas/StageSelect/Game6");
        Play().UntilIdle(10);
        // `ASSERT_TRUE` returns from the function it stands in, which is why this helper must
        // return void.
        ASSERT_TRUE(Shown(kPipeView));
        Play().Tap(std::string(kPipeView) + "/_stageSelect/" + std::to_string(level));
        Play().UntilIdle(12);
        ASSERT_TRUE(Game()._stage);
    }
    // Looked up anew on each call, since opening a level or a room replaces the objects. The view
    // must already be there: the pointer is not checked.
    WaterPipeGame& Game() { return *Object(kPipeView)->GetComponent<WaterPipeGame>(); }
    // Tiles are numbered from 1, and the path holds the current stage name, so the same k means
    // another object once the level changes.
    std::string Tile(int k) {
        return std::string(kPipeView) + "/_base/WaterPipeGame" + Game()._stageName + "/" + std::to_string(k);
    }
    Pipe& PipeOf(int k) { return *Object(Tile(k))->GetComponent<Pipe>(); }
    std::string SelectButton(int level) { return std::string(kPipeView) + "/_stageSelect/" + std::to_string(level); }
    Color Colour(const std::string& path) { return Object(path)->GetComponent<Image>()->color; }
    static std::set<D> Set(const std::vector<D>& v) { return {v.begin(), v.end()}; }
    /// The shown angle and the openings agree: the authored openings turned once for every
    /// quarter turn clockwise the picture has made from its authored angle.
    void ExpectPictureMatchesOpenings(int k) {
        Pipe& p = PipeOf(k);
        const float z = Object(Tile(k))->transform().LocalEulerAngles().z;
        // Clockwise turns lower z. With an authored angle of 0 and a shown angle of 270, (0 - 270)
        // / 90 is -3; % 4 keeps the minus sign in C++, so 4 is added and the result is 1 turn.
        // `lround` takes up small float errors in the angle.
        const int turns = ((static_cast<int>(std::lround((p.defaultR - z) / 90.0f)) % 4) + 4) % 4;
        std::vector<D> open = p.defaultConnections;
        for (int t = 0; t < turns; ++t)
            for (D& d : open) d = Pipe::Turned(d);
        // Compared as sets, because the order of a tile's openings means nothing.
        EXPECT_EQ(Set(open), Set(p.connections)) << "tile " << k;
    }
    void Solve() {
        ScriptResult r = Script::RunText(Play(), std::string("pipes-solve ") + kPipeView + "\n", "solve");
        ASSERT_TRUE(r.ok) << r.report;
    }
};

TEST_F(PipeGame, MenuOpensOnTheLevelSelectAndEveryLevelIsClearedByTurningItsTiles) {
    for (int level = 1; level <= WaterPipeGame::kLastLevel; ++level) {
        SCOPED_TRACE(level);
        // Each level starts with the count that the levels before it would leave, so clearing it
        // must bring the count to exactly `level`.
        OpenLevel(level, level - 1);
        const int n = level >= 4 ? 6 : 5;
        EXPECT_EQ(Game().Size(), n);
        EXPECT_FALSE(Shown(std::string(kPipeView) + "/_stageSelect"));
        for (int k = 1; k <= n * n; ++k) ExpectPictureMatchesOpenings(k);
        Solve();
        // The count is already saved here, before the time passes that brings the select back.
        EXPECT_EQ(WaterPipeGame::GetClearCount(), level);
        Play().Advance(1.5);
        EXPECT_TRUE(Shown(std::string(kPipeView) + "/_stageSelect")) << "the select comes back";
        EXPECT_EQ(Colour(SelectButton(level)), WaterPipeGame::kClearedColor);
        // The last level has no next button to look at.
        if (level < WaterPipeGame::kLastLevel) EXPECT_EQ(Colour(SelectButton(level + 1)), Color(1.0f));
        EXPECT_FALSE(Flag(ConditionType::ClearWaterPiepGame1)) << "menu clears set no flag";
    }
}

TEST_F(PipeGame, ATapTurnsATileAQuarterClockwiseAndItTakesNoTapWhileTurning) {
    OpenLevel(1);
    // Empty cells don't turn, so the first tile with openings is used.
    int k = 1;
    while (!PipeOf(k).HasOpenings()) ++k;
    Pipe& p = PipeOf(k);
    std::vector<D> before = p.connections;
    Play().Tap(Tile(k));
    EXPECT_TRUE(p.Turning());
    EXPECT_FALSE(Object(Tile(k))->GetComponent<Image>()->raycastTarget);
    // Called directly, because a tap can't reach the tile now; this tests the refusal inside
    // `Rotate` itself.
    p.Rotate();  // refused while turning
    EXPECT_EQ(p.connections, before) << "the openings turn when the turn ends";
    Play().Advance(0.25);
    EXPECT_FALSE(p.Turning());
    // Each opening is turned in place, so the order is kept and the vectors can be compared
    // directly.
    for (D& d : before) d = Pipe::Turned(d);
    EXPECT_EQ(p.connections, before) << "one quarter turn, not two";
    ExpectPictureMatchesOpenings(k);
}

TEST_F(PipeGame, AStartThatCameOutSolvedClearsOnlyAfterATurn) {
    OpenLevel(1);
    // Only the openings are put in their solved state; the pictures keep their angles, so the two
    // may disagree in this test.
    for (int k = 1; k <= 25; ++k) PipeOf(k).connections = PipeOf(k).defaultConnections;
    Play().Advance(1.0);
    EXPECT_EQ(WaterPipeGame::GetClearCount(), 0) << "no test without a turn";
    Solve();  // a full turn of one tile
    EXPECT_EQ(WaterPipeGame::GetClearCount(), 1);
}

TEST_F(PipeGame, TheHintSolvesAndLocksTheFirstThirteenCellsUntilARestart) {
    OpenLevel(1);
    int turning = 1;
    while (!PipeOf(turning).HasOpenings()) ++turning;
    Play().Tap(Tile(turning));  // a tile halfway through a turn when the hint comes
    Play().Advance(0.1);
    Play().Tap(std::string(kPipeView) + "/_hintButton");
    // Longer than a turn takes, so a half-done turn that still finished after the hint would show
    // as openings one quarter past the authored ones.
    Play().Advance(0.5);
    EXPECT_EQ(Colour(std::string(kPipeView) + "/_hintButton"), MiniGame::kGrey);
    for (int k = 1; k <= 25; ++k) {
        Pipe& p = PipeOf(k);
        if (!p.HasOpenings()) continue;
        auto* image = Object(Tile(k))->GetComponent<Image>();
        if (k <= 13) {
            EXPECT_EQ(p.connections, p.defaultConnections) << "tile " << k;
            // Brings the authored angle into the range from 0 up to 360 in which the shown angle
            // is read: -90 becomes 270, and 90 stays 90.
            EXPECT_NEAR(Object(Tile(k))->transform().LocalEulerAngles().z, std::fmod(p.defaultR + 360.0f, 360.0f),
                        0.01f);
            EXPECT_FALSE(image->raycastTarget) << "tile " << k;
            EXPECT_EQ(image->color, MiniGame::kGrey);
        } else {
            EXPECT_TRUE(image->raycastTarget) << "tile " << k;
        }
    }
    EXPECT_EQ(WaterPipeGame::GetClearCount(), 0) << "no test after the hint";
    Play().Tap(std::string(kPipeView) + "/_restartButton");
    Play().UntilIdle(12);
    EXPECT_EQ(Colour(std::string(kPipeView) + "/_hintButton"), Color(1.0f));
    for (int k = 1; k <= 13; ++k)
        if (PipeOf(k).HasOpenings()) EXPECT_TRUE(Object(Tile(k))->GetComponent<Image>()->raycastTarget) << k;
    Solve();
    // The hint leaves no mark on the next try: after a restart the level can be cleared and
    // counted.
    EXPECT_EQ(WaterPipeGame::GetClearCount(), 1);
}

// --- room mode, in a stand-in room (a scene of the placeholder room's name) ---

class PipeRoom : public PipeGame {
protected:
    void OpenRoomGame(int count) {
        OpenRoom();
        // Must be saved before the view is opened below, as the room game picks its level from
        // this count.
        if (count) DataManager::SetInt(WaterPipeGame::kSaveKey, count);
        SetFlag(ConditionType::TutorialWaterPipeGame);
        // The callback hands out a pointer into this fixture, so it must not outlive it; the
        // destructor replaces it.
        GameController::RegisterRoomManager("GameScene9", [this] { return &standIn_; });
        auto staged = engine.world().NewStagedScene("GameScene9");
        std::vector<std::string> errors;
        nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "UICanvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "WaterPipeGame", "template": "WaterPipeGameView"}]}]})");
        // `errors.front()` is evaluated only when the build fails, so an empty list does no harm
        // on success.
        ASSERT_TRUE(SceneLoader::Build(doc, "room test", *staged, errors)) << errors.front();
        // The world takes over the scene here; only after this does `Object` find the view in it.
        engine.world().ReplaceActiveScene(std::move(staged));
        Object(kPipeView)->SetActive(true);
        Play().Frames(2);
        Play().UntilIdle(10);
        Play().Advance(1.0);
        Play().Tap(std::string(kPipeView) + "/_tutorial");  // the one page
        Play().Advance(1.0);
    }
    // This body runs before `standIn_` is destroyed, so the registered callback never returns a
    // dead object.
    ~PipeRoom() override {
        GameController::RegisterRoomManager("GameScene9", [] { return nullptr; });
    }
    MiniGameStandIn standIn_;
};

TEST_F(PipeRoom, TheFirstClearCompletesTheFlagAndGoesOnToLevelTwoWhichSetsNothing) {
    OpenRoomGame(0);
    EXPECT_FALSE(Game()._isEscape);
    ASSERT_EQ(Game()._stageName, "1");
    Solve();
    EXPECT_EQ(WaterPipeGame::GetClearCount(), 1);
    EXPECT_FALSE(Flag(ConditionType::ClearWaterPiepGame1)) << "the flag waits for the fade";
    // The two steps pin the moment down: the flag is still unset 3.9 s after the solve and set by
    // 4.1 s.
    Play().Advance(3.9);
    EXPECT_FALSE(Flag(ConditionType::ClearWaterPiepGame1));
    Play().Advance(0.2);  // 1 s, then the middle of the 2 s fade
    EXPECT_TRUE(Flag(ConditionType::ClearWaterPiepGame1));
    ASSERT_EQ(Game()._stageName, "2");
    ASSERT_TRUE(Game()._stage);
    // The flag is cleared by hand so that the second clear would be seen if it set it again.
    Conditions().ResetCondition(ConditionType::ClearWaterPiepGame1);
    Play().UntilIdle(15);  // the clear's 12 s block
    Solve();
    Play().UntilIdle(15);
    EXPECT_EQ(WaterPipeGame::GetClearCount(), 2);
    EXPECT_FALSE(Flag(ConditionType::ClearWaterPiepGame1)) << "only the count of 1 sets the flag";
    EXPECT_EQ(Game()._stageName, "2") << "the solved level stays";
}

TEST_F(PipeRoom, RoomModeOpensAfterTheSavedCountButNeverPastTheLastLevel) {
    // Pairs of saved count and expected level: 1 opens level 2, the next one; 9 would lead to
    // level 10 and is held at 4.
    for (auto [count, level] : {std::pair{1, 2}, std::pair{9, 4}}) {
        OpenRoomGame(count);
        EXPECT_EQ(Game()._stageName, std::to_string(level));
        EXPECT_TRUE(Game()._stage);
    }
}

}  // namespace
}  // namespace veyra::game::test
