// The chess-piece swap game: the board's links and reach, the layout files' checks, and
// the real game in "MiniGameScene" (and in a stand-in room) played by taps.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Automation.h"
#include "engine/core/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/minigames/chess/ChessGame.h"
#include "game/minigames/chess/ChessLevel.h"

namespace veyra::game::test {
namespace {

// Builds a board straight from its cells, without the checks of ChessLevel::Parse, so a case may
// hold a single piece. The string needs kCells characters: G, R and W are pieces and a dot is an
// empty cell. Index 0 of the string is cell 1.
ChessLevel BoardOf(const std::string& cells) {
    ChessLevel level;
    for (int i = 0; i < ChessLevel::kCells; ++i) level.cells[i] = cells[i];
    return level;
}

// One board and the cells a piece on it may go to. Cells count from 1, four to a row: 1 to 4 on
// top, 5 to 8 in the middle, 9 to 12 at the bottom.
struct ReachCase {
    const char* what;
    const char* cells;  ///< cells 1 to 12
    int from;
    std::vector<int> reach;  ///< sorted
};

class ChessReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ChessReach, OnlyEmptyCellsLinkedThroughEmptyCells) {
    // The order in which Reach lists its cells is not part of the test, so the result is sorted
    // before the comparison.
    std::vector<int> got = BoardOf(GetParam().cells).Reach(GetParam().from);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, GetParam().reach) << GetParam().what;
}

// In the last case the piece on 10 steps to the empty 11 and from there up to 7; 3, 6 and 8 around
// 7 are taken, which leaves {7, 11}. In the fourth case 4 is empty and 8 is reached, yet 4 is not:
// like 1-5, 4-8 is no link, and 3 is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChessReach,
    ::testing::Values(
        ReachCase{"no link 1-5: the way down is 2 and 6", "GR..........", 1, {}},
        ReachCase{"cell 1 reaches 5 through 2 and 6", "G...........", 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        ReachCase{"a piece boxed in reaches nothing", "GRG.RW......", 1, {}},
        ReachCase{"rows do not wrap: 4 stays out of 5's reach", "GGG.R.......", 5, {6, 7, 8, 9, 10, 11, 12}},
        ReachCase{"a white piece keeps to the middle row", "....W.......", 5, {6, 7, 8}},
        ReachCase{"a corner piece behind another", "GGGGWW.WRRR.", 12, {}},
        ReachCase{"up from 11 to 7", "GGGGWW.WRR.R", 10, {7, 11}}));

// A refused layout gives a false result and a message in `error`. Only a fragment of the message
// is compared, so its wording may change around that fragment.
TEST(ChessLayoutFile, IsCheckedWhenRead) {
    struct Row {
        const char* doc;
        const char* error;
    };
    // The second row shows what solved means: green on top, red at the bottom. In the move [1, 5]
    // the target is empty, but 1 has no link to it and red on 2 blocks the way round. In [6, 1]
    // the white piece would leave the middle row for a taken cell.
    const Row rows[] = {
        {R"({"rows": ["G R G R", ". W . .", "R G R G"], "solution": []})", "does not end solved"},
        {R"({"rows": ["G G G G", ". W . .", "R R R R"]})", "solved before a move"},
        {R"({"rows": ["G R G", ". W . .", "R G R G"]})", "four cells"},
        {R"({"rows": ["G R G X", ". W . .", "R G R G"]})", "not a cell"},
        {R"({"rows": ["G R G .", ". W . .", "R G R G"]})", "four green and four red"},
        {R"({"rows": ["G R G R", ". W . .", "R G R G"], "solution": [[1, 5]]})", "cannot reach"},
        {R"({"rows": ["G R G R", ". W . .", "R G R G"], "solution": [[6, 1]]})", "cannot reach"},
    };
    for (const Row& r : rows) {
        // Fresh for each row, so a message cannot be left over from the row before.
        std::string error;
        EXPECT_FALSE(ChessLevel::Parse(nlohmann::json::parse(r.doc), "ChessGame1", error)) << r.doc;
        EXPECT_NE(error.find(r.error), std::string::npos) << error;
    }
}

// --- the real game ---

constexpr const char* kChess = "UICanvas/ChessGame";

class ChessMenu : public RoomsFixture {
protected:
    // Makes the automation count blocked touches as busy, so that waiting for idle also waits out
    // the game's blocks. The check is registered outside the fixture and would outlive it, hence
    // the removal by id in the destructor.
    ChessMenu() : busy_(Automation::AddBusyCheck([] { return Common::touchBlockCount > 0; })) {}
    ~ChessMenu() override { Automation::RemoveBusyCheck(busy_); }
    int busy_;

    void OpenMenuGame() {
        Open("MiniGameScene", "en");
        Play().UntilIdle(5);
        Play().Tap("UICanvas/StageSelect/Game2");
        Play().UntilIdle(10);
        ASSERT_TRUE(Shown(kChess));
        // Layout() reads the stage's name, so every later path depends on the stage being there.
        ASSERT_TRUE(Game()._stage);
    }
    ChessGame& Game() { return *Object(kChess)->GetComponent<ChessGame>(); }
    // Built from the current stage at each call, because the hint and the clear dialog change
    // which layout is loaded.
    std::string Layout() { return std::string(kChess) + "/_base/" + Game()._stage->name + "/"; }
    // The cells offered as targets, in ascending order, so tests can compare the list without
    // sorting it.
    std::vector<int> ShownCells() {
        std::vector<int> out;
        for (int n = 1; n <= 12; ++n)
            if (Shown(Layout() + std::to_string(n))) out.push_back(n);
        return out;
    }
    // Selects the piece on `from`, then taps the target. No piece may be held on `from`
    // beforehand, since a second tap on it would let it go. A piece's object is named after the
    // cell it stands on, so a moved piece is addressed by its new cell.
    void Move(int from, int to) {
        Play().Tap(Layout() + "obj_" + std::to_string(from));
        Play().Tap(Layout() + std::to_string(to));
        Play().Frames(2);
    }
    // Reads the layout from the asset the game itself uses, found through the manifest; the key
    // must be listed there and its file readable.
    static nlohmann::json LayoutFile(const std::string& key) {
        const ManifestEntry* e = AssetManager::Current().Find(AssetKind::Template, key);
        return nlohmann::json::parse(*ReadWholeFile(AssetManager::Current().Resolve(e->file)));
    }
    void PlaySolution(const std::string& key) {
        const nlohmann::json layout = LayoutFile(key);
        for (const auto& m : layout["solution"]) Move(m[0].get<int>(), m[1].get<int>());
    }
    Color HintColour() { return Object(std::string(kChess) + "/_hintButton")->GetComponent<Image>()->color; }
};

TEST_F(ChessMenu, APieceShowsOnlyTheEmptyCellsItReachesAndASecondTapLetsItGo) {
    OpenMenuGame();
    EXPECT_EQ(Game()._stage->name, "ChessGame1");
    EXPECT_TRUE(ShownCells().empty());
    Play().Tap(Layout() + "obj_1");  // green, boxed in by 2 and the missing link 1-5
    EXPECT_TRUE(ShownCells().empty());
    // A piece with nowhere to go is still picked up, and grows to 1.5 to show it.
    EXPECT_FLOAT_EQ(Object(Layout() + "obj_1")->transform().LocalScale().x, 1.5f);
    Play().Tap(Layout() + "obj_1");
    EXPECT_FALSE(Game()._currentTouchObject);
    EXPECT_FLOAT_EQ(Object(Layout() + "obj_1")->transform().LocalScale().x, 1.0f);

    Play().Tap(Layout() + "obj_6");  // white: the middle row only
    EXPECT_EQ(ShownCells(), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(Object(Layout() + "5")->GetComponent<Image>()->color, ChessGame::kWhite);
    Play().Tap(Layout() + "obj_2");  // red, its way down through 6 taken
    EXPECT_TRUE(ShownCells().empty());
    EXPECT_FLOAT_EQ(Object(Layout() + "obj_6")->transform().LocalScale().x, 1.0f) << "the other piece lets go";
    // The tap on 2 had released this piece, so the first tap of the move picks it up again; it
    // passes 7 on its way to 8.
    Move(6, 8);
    EXPECT_TRUE(Play().FindIfAny(Layout() + "obj_8"));
    // The tags follow the move: the cell left behind becomes "0", and the white piece's "2" is now
    // on 8.
    EXPECT_EQ(Object(Layout() + "6")->tag, "0");
    EXPECT_EQ(Object(Layout() + "8")->tag, "2");
    Play().Tap(Layout() + "obj_2");
    // 8 is missing from the list because the white piece now stands there.
    EXPECT_EQ(ShownCells(), (std::vector<int>{5, 6, 7})) << "red moves down through 6";
    EXPECT_EQ(Object(Layout() + "5")->GetComponent<Image>()->color, ChessGame::kRed);
}

TEST_F(ChessMenu, TheStoredSolutionClearsAndNoStartsTheFirstLayoutAgain) {
    OpenMenuGame();
    PlaySolution("ChessGame1");
    EXPECT_TRUE(Game().IsCorrect());
    EXPECT_EQ(ChessGame::GetClearCount(), 1);
    Play().Advance(1.5);
    ASSERT_TRUE(Play().FindIfAny("UICanvas/AlartSprite/_no")) << "another game?";
    Play().Tap("UICanvas/AlartSprite/_no");
    Play().UntilIdle(12);
    EXPECT_EQ(Game()._stage->name, "ChessGame1");
    // The layout has its starting position again, not the solved one under the same name.
    EXPECT_FALSE(Game().IsCorrect());
}

TEST_F(ChessMenu, TheHintLoadsTheEasierLayoutUntilTheClearDialogsNo) {
    OpenMenuGame();
    Play().Tap(std::string(kChess) + "/_hintButton");
    Play().UntilIdle(12);
    EXPECT_EQ(Game()._stage->name, "ChessGame2");
    EXPECT_EQ(HintColour(), MiniGame::kGrey);
    Play().Tap(std::string(kChess) + "/_restartButton");
    Play().UntilIdle(12);
    EXPECT_EQ(Game()._stage->name, "ChessGame2") << "a restart keeps the hinted layout";
    EXPECT_EQ(HintColour(), MiniGame::kGrey);
    // Each layout file carries its own solution, so the hinted layout is solved with the moves of
    // ChessGame2.
    PlaySolution("ChessGame2");
    EXPECT_EQ(ChessGame::GetClearCount(), 1);
    Play().Advance(1.5);
    Play().Tap("UICanvas/AlartSprite/_no");
    Play().UntilIdle(12);
    EXPECT_EQ(Game()._stage->name, "ChessGame1");
    // Answering no also gives the hint back: its button loses the grey that the restart had kept.
    EXPECT_EQ(HintColour(), Color(1.0f));
}

}  // namespace
}  // namespace veyra::game::test
