// The token slide game in "MiniGameScene": opened from the game menu and played by real taps
// on the real layouts, in simulated time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Automation.h"
#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/minigames/slide/SlideGame.h"
#include "game/minigames/slide/SlideLevel.h"

namespace veyra::game::test {
namespace {

constexpr const char* kSlideView = "UICanvas/SlideGame";

// Reads the stored layout directly, so expected token places and taps come from the data and not
// from the game under test.
nlohmann::json SlideLayoutFile(const std::string& key) {
    const ManifestEntry* e = AssetManager::Current().Find(AssetKind::Template, key);
    auto text = ReadWholeFile(AssetManager::Current().Resolve(e->file));
    return nlohmann::json::parse(*text);
}

// Opens the slide game through the menu and reads the board from its pieces: a point's touch image
// tells whether it takes taps, and a token's position tells which point it is on. Names are looked
// up under the current layout, so the helpers keep working after the hint swaps it.
class SlideMenu : public RoomsFixture {
protected:
    SlideMenu() : busy_(Automation::AddBusyCheck([] { return Common::touchBlockCount > 0; })) {}
    ~SlideMenu() override { Automation::RemoveBusyCheck(busy_); }
    int busy_;

    void OpenGame(const std::function<void()>& before = {}) {
        // The hook is passed on as it is, for a test that has to prepare the save or the settings
        // as the scene opens.
        Open("MiniGameScene", "en", before);
        Play().Advance(2.1);
        Play().Tap("UICanvas/StageSelect/Game3");
        Play().UntilIdle(10);
        // A failure here ends only this helper. The board lookups need the stage, since they take
        // its name.
        ASSERT_TRUE(Game()._stage) << "the first layout is on the board";
    }
    SlideGame& Game() { return *Object(kSlideView)->GetComponent<SlideGame>(); }
    // Worked out on each call, as the name changes when the hint loads the other layout.
    std::string Board() { return std::string(kSlideView) + "/_base/" + Game()._stage->name + "/"; }
    GameObject* Piece(const std::string& name) { return Object(Board() + name); }
    /// Taps point `p` and lets the slide end.
    void TapPoint(int p) {
        Play().Tap(Board() + "touch" + std::to_string(p));
        // The slide must be over before positions are read, because a token still on its way is on
        // no point and TokenAt would give 0.
        Play().Advance(0.4);
    }
    bool Occupied(int p) { return Piece("touch" + std::to_string(p))->GetComponent<Image>()->raycastTarget; }
    /// The point token k stands on, 0 when on none.
    int TokenAt(int k) {
        GameObject* token = Piece("circle" + std::to_string(k));
        // Compares positions and allows less than one unit of error, so a token counts as standing
        // on a point only once its slide has ended there.
        for (int p = 1; p <= SlideLevel::kPoints; ++p)
            if (glm::distance(token->transform().LocalPosition(),
                              Piece("touch" + std::to_string(p))->transform().LocalPosition()) < 1.0f)
                return p;
        return 0;
    }
    Color TokenColour(int k) { return Piece("circle" + std::to_string(k))->GetComponent<Image>()->color; }
    bool DialogShown() { return Play().FindIfAny("UICanvas/AlartSprite") != nullptr; }
};

// --- the stored solutions, played by taps ---

TEST_F(SlideMenu, TheFirstLayoutsStoredTapsClearItAndTheDialogsNoPlaysItAgain) {
    OpenGame();
    const nlohmann::json layout = SlideLayoutFile(SlideGame::kFirstLayout);
    const std::vector<int> taps = layout["solution"];
    // Plays all taps but the last. Writing i + 1 < size avoids size - 1, which would wrap round to
    // a huge number for an empty list.
    for (size_t i = 0; i + 1 < taps.size(); ++i) TapPoint(taps[i]);
    EXPECT_EQ(SlideGame::GetClearCount(), 0) << "not cleared before the last slide";
    EXPECT_FALSE(Game().IsCorrect());
    TapPoint(taps.back());
    EXPECT_TRUE(Game().IsCorrect());
    EXPECT_EQ(SlideGame::GetClearCount(), 1);
    Play().Advance(1.2);
    ASSERT_TRUE(DialogShown()) << "another game?";
    EXPECT_TRUE(Game().Pause);

    Play().Tap("UICanvas/AlartSprite/_no");
    Play().UntilIdle(10);
    EXPECT_EQ(Game()._stage->name, SlideGame::kFirstLayout);
    // Token k stands at index k - 1 of the stored list, so this shows that every token is back at
    // its start.
    for (int k = 1; k <= SlideLevel::kTokens; ++k) EXPECT_EQ(TokenAt(k), layout["tokens"][k - 1].get<int>());
    EXPECT_FALSE(Game().IsCorrect()) << "a fresh layout has every token unmarked";
    EXPECT_FALSE(Game().Pause);
    EXPECT_EQ(SlideGame::GetClearCount(), 1) << "a second clear in the same opening does not raise it";
}

TEST_F(SlideMenu, TheHintLoadsTheSecondLayoutBehindTheBlackAndItsTapsClearIt) {
    OpenGame();
    TapPoint(5);  // a move on the first layout, undone by the reload
    Play().Tap(std::string(kSlideView) + "/_hintButton");
    Play().Advance(2.0);
    EXPECT_EQ(Game()._stage->name, SlideGame::kFirstLayout) << "the swap waits for the darkest point";
    Play().UntilIdle(10);
    // An assertion, because the taps further down belong to this layout and would make no sense on
    // the first one.
    ASSERT_EQ(Game()._stage->name, SlideGame::kHintLayout);
    const Image& hint = *Object(std::string(kSlideView) + "/_hintButton")->GetComponent<Image>();
    EXPECT_FALSE(hint.raycastTarget);
    EXPECT_EQ(hint.color, MiniGame::kGrey);

    Play().Tap(std::string(kSlideView) + "/_restartButton");  // restart keeps the hinted layout
    Play().UntilIdle(10);
    ASSERT_EQ(Game()._stage->name, SlideGame::kHintLayout);
    const nlohmann::json layout = SlideLayoutFile(SlideGame::kHintLayout);
    // The stored taps work only from the stored start, so they also show that the restart put
    // every token back.
    for (int tap : layout["solution"]) TapPoint(tap);
    EXPECT_EQ(SlideGame::GetClearCount(), 1);
    Play().Advance(1.2);
    EXPECT_TRUE(DialogShown());
}

// --- moves ---

TEST_F(SlideMenu, TokensSlideOnlyAlongLinksIntoTheFreePoint) {
    OpenGame();  // first layout: tokens on 7 1 5 2 3 4, point 6 free
    struct Case {
        int tap;
        int token;  ///< the token expected to move, 0 for none
        int to;
        const char* why;
    };
    // The rows build on each other. The fourth moves the free point from 6 to 5, the fifth to 4
    // and the last to 3, so leaving out or swapping rows changes what the later ones should do.
    const Case cases[] = {
        {6, 0, 0, "a free point takes no tap"},
        {1, 0, 0, "1 links to 2 and 7, both taken"},
        {4, 0, 0, "4 links to 3 and 5 only, never to the free 6"},
        {5, 3, 6, "5 slides into 6"},
        {4, 6, 5, "4 slides into 5, now free"},
        {2, 0, 0, "2 links to 1, 3 and 6, all taken; the free 4 is not linked"},
        {3, 5, 4, "3 slides into 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Taken anew for each row, so every token that is not meant to move is compared with its
        // place just before this tap.
        std::vector<int> before;
        for (int k = 1; k <= SlideLevel::kTokens; ++k) before.push_back(TokenAt(k));
        // A free point does not receive taps, so its case calls the game directly to show that the
        // rule is kept there too and not only by the touch image.
        if (Occupied(c.tap)) TapPoint(c.tap);
        else Game().TouchPoint(Piece("touch" + std::to_string(c.tap)));  // no finger reaches it
        Play().Advance(0.4);
        for (int k = 1; k <= SlideLevel::kTokens; ++k) {
            const bool mover = c.token == k;
            EXPECT_EQ(TokenAt(k), mover ? c.to : before[k - 1]) << "token " << k;
        }
        int taken = 0;
        for (int p = 1; p <= SlideLevel::kPoints; ++p) {
            bool has = false;
            for (int k = 1; k <= SlideLevel::kTokens; ++k) has = has || TokenAt(k) == p;
            EXPECT_EQ(Occupied(p), has) << "point " << p << " takes taps exactly when a token is on it";
            taken += has;
        }
        // The tokens must stand on six different points. Two on the same one would leave the count
        // short.
        EXPECT_EQ(taken, SlideLevel::kTokens);
    }
}

TEST_F(SlideMenu, ATokenCountsHomeOnlyWhenAMoveEndedOnItsTarget) {
    Open("MiniGameScene", "en");
    Play().Advance(2.1);
    Play().Tap("UICanvas/StageSelect/Game3");
    Play().UntilIdle(10);
    // Called directly to load the second layout without going through the hint button.
    Game().Incentive();  // the second layout: token 5 starts on its target, point 6
    Play().UntilIdle(10);
    ASSERT_EQ(Game()._stage->name, SlideGame::kHintLayout);
    ASSERT_EQ(TokenAt(5), 6);
    EXPECT_EQ(TokenColour(5), SlideGame::kWhite) << "standing on its target is not enough";

    // Point 3 is the free one here, so the token on 5 has only this way to go. The taps that
    // follow move two tokens in and out of their targets.
    TapPoint(5);  // token 3 into 3, its target
    EXPECT_EQ(TokenColour(3), SlideGame::kOnTarget);
    TapPoint(3);  // and back out to 5
    EXPECT_EQ(TokenAt(3), 5);
    EXPECT_EQ(TokenColour(3), SlideGame::kWhite) << "white again once off its target";
    TapPoint(5);
    EXPECT_EQ(TokenColour(3), SlideGame::kOnTarget);
    // The last move left 5 free, so token 5 can step there from 6 and return with the next tap.
    TapPoint(6);  // token 5 away from its target, then back
    EXPECT_EQ(TokenAt(5), 5);
    EXPECT_EQ(TokenColour(5), SlideGame::kWhite);
    TapPoint(5);
    EXPECT_EQ(TokenAt(5), 6);
    EXPECT_EQ(TokenColour(5), SlideGame::kOnTarget) << "marked by a move that ends on it";
    EXPECT_EQ(SlideGame::GetClearCount(), 0);
}

TEST_F(SlideMenu, AConfirmedSkipClearsThroughTheClearPathAndTheSelectButtonIsInert) {
    OpenGame();
    EXPECT_FALSE(Object(std::string(kSlideView) + "/_selectButton")->GetComponent<Image>()->raycastTarget)
        << "no level select to offer";
    EXPECT_TRUE(Shown(std::string(kSlideView) + "/_selectButton"));
    // Sets by hand the state that a confirmed skip leaves behind.
    MiniGame::ClearFlg = true;
    Play().Tap(std::string(kSlideView) + "/_hintButton");
    // The clear is counted directly on the tap, with no time run and no token moved.
    EXPECT_EQ(SlideGame::GetClearCount(), 1);
    Play().Advance(1.2);
    ASSERT_TRUE(DialogShown());
    Play().Tap("UICanvas/AlartSprite/_yes");
    Play().UntilIdle(10);
    EXPECT_FALSE(Shown(kSlideView));
    EXPECT_TRUE(Shown("UICanvas/StageSelect"));
    EXPECT_FALSE(MiniGame::ClearFlg) << "leaving the game ends the skip";
}

// --- layouts as data ---

TEST(SlideLevelFile, RefusesLayoutsThatCannotBePlayedAsStored) {
    // Playable as stored. Point 3 starts free, and the taps 5, 6, 2 and 1 move tokens 3, 5, 6 and
    // 2 to 3, 5, 6 and 2. The taps 7, 6, 5 and 4 then bring tokens 1, 6, 5 and 4 to 1, 7, 6 and 5,
    // which matches the targets only after the last one.
    const nlohmann::json good = nlohmann::json::parse(R"({
        "points": [[-230, 150], [-40, 150], [150, 150], [260, 0], [150, -150], [-40, -150], [-230, -150]],
        "targets": [1, 2, 3, 5, 6, 7], "tokens": [7, 1, 5, 4, 6, 2], "solution": [5, 6, 2, 1, 7, 6, 5, 4]})");
    std::string error;
    // Must parse before anything is changed, so that each refusal below is due to the one replaced
    // entry.
    ASSERT_TRUE(SlideLevel::Parse(good, "SlideGameX", error)) << error;
    struct Case {
        const char* key;
        const char* value;
        const char* expect;
    };
    const Case cases[] = {
        {"points", "[[0, 0], [10, 0], [150, 150], [260, 0], [150, -150], [-40, -150], [-230, -150]]", "too close"},
        {"points", "[[0, 0]]", "seven"},
        {"targets", "[1, 1, 3, 5, 6, 7]", "targets"},
        {"tokens", "[7, 1, 5, 4, 6, 8]", "tokens"},
        {"solution", "[6]", "cannot move"},       // 6 is taken but its neighbours 2, 7, 5 are too
        {"solution", "[3]", "cannot move"},       // 3 is the free point
        {"solution", "[5, 6, 2, 1]", "does not end in the clear"},
        {"solution", "[5, 6, 2, 1, 7, 6, 5, 4, 3, 4]", "does not end in the clear"},  // cleared early
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // A fresh copy for each row, so that one bad value does not carry over into the next.
        nlohmann::json doc = good;
        doc[c.key] = nlohmann::json::parse(c.value);
        error.clear();
        EXPECT_FALSE(SlideLevel::Parse(doc, "SlideGameX", error));
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

// The hint may swap the layouts in the middle of a game only because the points and targets stay
// the same. What differs is where the tokens start and how many taps are left.
TEST_F(SlideMenu, BothLayoutsShareTheBoardAndTheTargets) {
    Open("MiniGameScene", "en");
    const nlohmann::json first = SlideLayoutFile(SlideGame::kFirstLayout);
    const nlohmann::json hinted = SlideLayoutFile(SlideGame::kHintLayout);
    EXPECT_EQ(first["points"], hinted["points"]);
    EXPECT_EQ(first["targets"], hinted["targets"]);
    EXPECT_LT(hinted["solution"].size(), first["solution"].size()) << "the hint brings the end nearer";
}

}  // namespace
}  // namespace veyra::game::test
