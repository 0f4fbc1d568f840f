// The merge puzzle opened from the game menu of "MiniGameScene": blocks dragged by their
// names with real presses and finger moves, the gauge and the rising rows in simulated time.

#include <gtest/gtest.h>

#include <map>

#include "RoomsTestSupport.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/minigames/merge/MergePuzzle.h"
#include "game/minigames/merge/SlidePiece.h"

namespace veyra::game::test {
namespace {

constexpr const char* kMergeView = "UICanvas/MergePuzzle";
constexpr const char* kMergeLevel = "UICanvas/MergePuzzle/_base/MergePuzzle1/";

class MergeMenu : public RoomsFixture {
protected:
    void OpenGame(const std::function<void()>& before = {}) {
        Open("MiniGameScene", "en", before);
        Play().Advance(2.2);
        Play().Tap("UICanvas/StageSelect/Game5");
        Play().Advance(6.1);  // the black fade and its touch block
        ASSERT_TRUE(Game()._stage) << "the level is on the board";
        Game().StartBar();  // the gauge counts from here
        Play().Frames(1);
    }
    MergePuzzle& Game() { return *Object(kMergeView)->GetComponent<MergePuzzle>(); }
    /// The block of that name, or null once it has merged away.
    GameObject* Block(const std::string& name) {
        GameObject* o = Game()._stage ? Game()._stage->FindChild(name) : nullptr;
        return o && !o->IsDestroying() ? o : nullptr;
    }
    int Number(const std::string& name) { return Block(name)->GetComponent<SlidePiece>()->Number(); }
    glm::vec2 At(const std::string& name) { return glm::vec2(Block(name)->transform().LocalPosition()); }
    /// Numbers for the starting blocks: bottom row "1".."6", next row "7".."12".
    void Lay(const std::map<std::string, int>& numbers) {
        for (const auto& [name, n] : numbers) Block(name)->GetComponent<SlidePiece>()->SetNumber(n);
    }
    /// A board with no equal neighbours: 1 2 3 4 1 2 at the bottom, 3 4 1 2 3 4 over it.
    void LayPlain() {
        for (int i = 0; i < 12; ++i) Block(std::to_string(i + 1))->GetComponent<SlidePiece>()->SetNumber(i % 4 + 1);
    }
    void Drag(const std::string& from, const std::string& onto) {
        Play().Drag(kMergeLevel + from, kMergeLevel + onto);
        Play().Frames(2);
    }
    size_t Count() { return Game().Pieces().size(); }
};

TEST_F(MergeMenu, OpensFromTheMenuWithTwoRowsNumberedBelowFiveAndASeedRepeatsThem) {
    OpenGame();
    EXPECT_TRUE(Shown(kMergeView));
    EXPECT_FALSE(Shown(std::string(kMergeView) + "/_tutorial"));
    ASSERT_EQ(Count(), 12u);
    std::vector<int> first;
    for (GameObject* o : Game().Pieces()) {
        const int n = o->GetComponent<SlidePiece>()->Number();
        EXPECT_TRUE(n >= 1 && n <= 4) << o->name << " has " << n;
        EXPECT_EQ(o->GetComponent<Image>()->color, SlidePiece::ColorOf(n));
        first.push_back(n);
    }
    // The same seed deals the same board again.
    Random::Seed(99);
    Game().Setup();
    std::vector<int> a;
    for (GameObject* o : Game().Pieces()) a.push_back(o->GetComponent<SlidePiece>()->Number());
    Random::Seed(99);
    Game().Setup();
    std::vector<int> b;
    for (GameObject* o : Game().Pieces()) b.push_back(o->GetComponent<SlidePiece>()->Number());
    EXPECT_EQ(a, b);
}

TEST_F(MergeMenu, ColoursGoByTheLastDigitAndANegativeNumberIsBlack) {
    EXPECT_EQ(SlidePiece::ColorOf(0), Color(1, 0, 0, 1));
    EXPECT_EQ(SlidePiece::ColorOf(13), Color(1, 1, 0, 1));
    EXPECT_EQ(SlidePiece::ColorOf(9), Color(0, 0.5f, 0.5f, 1));
    EXPECT_EQ(SlidePiece::ColorOf(-3), Color(0, 0, 0, 1));
}

TEST_F(MergeMenu, TheGaugeFillsInTenSecondsThenTheStackRisesAndANewRowComesIn) {
    OpenGame();
    const glm::vec2 before = At("1");
    Play().Advance(5.0);
    const float fill = Object(std::string(kMergeView) + "/gage")->GetComponent<Image>()->fillAmount;
    EXPECT_NEAR(fill, 0.5f, 0.05f);
    Play().Advance(5.2);
    EXPECT_EQ(Count(), 18u);
    EXPECT_EQ(At("1"), before + glm::vec2(0, 100));
    for (GameObject* o : Game().Pieces()) {
        const int n = o->GetComponent<SlidePiece>()->Number();
        EXPECT_TRUE(n >= 1 && n < Game().maxIndex) << o->name;
    }
    // Each new block has its own name, and the bottom row is full again.
    for (int c = 0; c < MergePuzzle::kColumns; ++c) EXPECT_TRUE(Block(std::to_string(13 + c))) << c;
}

struct MergeCase {
    const char* what;
    std::map<std::string, int> lay;
    const char* from;
    const char* onto;
    std::map<std::string, int> after;  ///< number per surviving block (0: gone)
    std::map<std::string, glm::vec2> at;
};

class MergeMoves : public MergeMenu, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeMoves, ADraggedBlockMergesOrLandsAndTheStackSettles) {
    OpenGame();
    LayPlain();
    const MergeCase& c = GetParam();
    Lay(c.lay);
    Drag(c.from, c.onto);
    for (const auto& [name, n] : c.after) {
        if (n == 0) {
            EXPECT_FALSE(Block(name)) << c.what << ": " << name << " merged away";
            continue;
        }
        ASSERT_TRUE(Block(name)) << c.what << ": " << name;
        EXPECT_EQ(Number(name), n) << c.what << ": " << name;
    }
    for (const auto& [name, p] : c.at) EXPECT_EQ(At(name), p) << c.what << ": " << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeMoves,
    ::testing::Values(
        // 8 (4, over 2) onto 12 (4, over 6): one 5 stays at 12's place; nothing left above 2.
        MergeCase{"equal blocks", {}, "8", "12", {{"8", 0}, {"12", 5}, {"2", 2}}, {{"12", {255, -250}}}},
        // 7 (3) onto 12 (4): it lands on top of the sixth column.
        MergeCase{"different numbers", {}, "7", "12", {{"7", 3}}, {{"7", {255, -150}}, {"12", {255, -250}}}},
        // 9 (1) onto 11 (1) makes a 2 over a 2 (5): they merge into a 3 at the bottom.
        MergeCase{
            "chain below", {{"5", 2}, {"11", 1}}, "9", "11", {{"9", 0}, {"11", 0}, {"5", 3}}, {{"5", {153, -350}}}},
        // 7 (2, over 1) onto 4 (2, under 10 = 3): the 3 above pulls down into a 4.
        MergeCase{"chain above", {{"7", 2}, {"4", 2}, {"10", 3}}, "7", "4", {{"7", 0}, {"10", 0}, {"4", 4}}, {}},
        // A block lifted out of the middle lets the one above it drop: 2 (2) onto 6 (2)
        // leaves 8 (4) falling to the bottom of the second column.
        MergeCase{"gap closes", {{"6", 2}}, "2", "6", {{"2", 0}, {"6", 3}}, {{"8", {-153, -350}}}}),
    [](const auto& info) {
        std::string s = info.param.what;
        for (char& ch : s)
            if (ch == ' ') ch = '_';
        return s;
    });

TEST_F(MergeMenu, AReleaseNearHomeBeforeLeavingTheColumnPutsTheBlockBackExactly) {
    OpenGame();
    const glm::vec2 home = At("8");
    const std::string path = std::string(kMergeLevel) + "8";
    auto centre = ScreenCenterOf(Block("8"));
    ASSERT_TRUE(centre);
    Play().Press(path);
    Play().MoveFinger(*centre + glm::vec2(10, 10));
    Play().Release();
    Play().Frames(2);
    EXPECT_EQ(At("8"), home);
    EXPECT_EQ(Count(), 12u);
}

TEST_F(MergeMenu, TwoNinesMakeTheTenThatClearsAndSaveNineNeverLowered) {
    OpenGame();
    LayPlain();
    Lay({{"7", 9}, {"12", 9}});
    Game().maxIndex = 9;
    Drag("7", "12");
    EXPECT_EQ(Number("12"), 10);
    EXPECT_EQ(MergePuzzle::GetClearCount(), 9);
    Play().Advance(1.5);
    EXPECT_TRUE(Shown(std::string(kMergeView) + "/_stageSelect"));
    EXPECT_EQ(Object(std::string(kMergeView) + "/_stageSelect/1")->GetComponent<Image>()->color,
              MergePuzzle::kClearedColor);
    // A later clear from a lower best keeps the saved 9.
    MergePuzzle::SetClearCount(6);
    EXPECT_EQ(MergePuzzle::GetClearCount(), 9);
}

TEST_F(MergeMenu, ARiseToTheTopEndsTheGameAndTheHintRevivesIt) {
    OpenGame();
    // Two rows, one more every 10 s: the seventh rise pushes the top row to y 450.
    Play().Advance(65.0);
    EXPECT_FALSE(Game().gameOverFlg);
    Play().Advance(6.0);
    ASSERT_TRUE(Game().gameOverFlg);
    const size_t lost = Count();
    EXPECT_EQ(lost, 54u);
    Play().Advance(20.0);
    EXPECT_EQ(Count(), lost) << "the gauge stays stopped";

    Play().Tap(std::string(kMergeView) + "/_hintButton");
    Play().Frames(2);
    EXPECT_EQ(Count(), lost - 12) << "the two lowest rows go";
    for (GameObject* o : Game().Pieces()) EXPECT_LT(o->transform().LocalPosition().y, MergePuzzle::kTopY);
    Play().Advance(2.5);
    EXPECT_FALSE(Game().gameOverFlg);
    Play().Advance(10.0);
    EXPECT_EQ(Count(), lost - 6) << "the gauge runs again";
}

}  // namespace
}  // namespace veyra::game::test
