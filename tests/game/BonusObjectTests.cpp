// The bonus objects on the real bonus stage: the bar's count, a coin's tap and its timing,
// the tenth find's ending (from a coin and from a close-up's model), and the ending without
// its white cover.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"

namespace veyra::game::test {
namespace {

using Bonus = BonusManager::BonusType;

// OpenStage seeds the finds in the callback given to Open. The tests then act through taps or
// directly on the manager, and read the result back from the scene's objects and the manager's own
// count.
class BonusObjects : public RoomsFixture {
protected:
    /// The bonus stage after its notice, with every object but `missing` found.
    void OpenStage(std::vector<Bonus> missing = {}) {
        Open("GameScene4", "en", [&] {
            SetFlag(ConditionType::ShowBonusStageAlert);
            for (int i = 0; i < BonusManager::kCount; ++i) {
                // Relies on the bonus types being consecutive values from kFirst on; a gap in the
                // enum would mark a value that is no object.
                const auto type = static_cast<Bonus>(BonusManager::kFirst + i);
                // With an empty list every object is marked found, so tests name only the ones
                // they want left.
                if (std::find(missing.begin(), missing.end(), type) == missing.end()) Bonuses().SetFound(type);
            }
        });
        engine.Advance(2.1);
    }
    // Fetched anew at each call, because the tests open scenes more than once.
    static BonusManager& Bonuses() { return *BonusManager::instance(); }
    std::string Count() { return Play().TextOf("ItemCanvas/ItemList/BonusCountText"); }
    void OpenDesk() {
        Play().Tap("UICanvas/View13/Desk5");
        engine.Frames(2);
    }
};

TEST_F(BonusObjects, BarShowsTheCountAndTheFindTextOnlyInTheBonusStage) {
    // Three of the ten are left out, so the bar has to read 10 - 3 = 7.
    OpenStage({Bonus::Desk, Bonus::Fish, Bonus::Shark});
    EXPECT_EQ(Count(), "7/10");
    EXPECT_EQ(Play().TextOf("ItemCanvas/ItemList/BonusFindText"), "Find the 10 hidden coins!");
    EXPECT_TRUE(Object("UICanvas")->FindChild("White"));
    EXPECT_EQ(Bonuses().white.Get(), Object("UICanvas")->FindChild("White"));

    // Elsewhere, or before the stage's flags, Setup changes nothing.
    Open("GameScene2", "en", [] { Bonuses().Setup(); });
    // The label stays empty here; it does not fall back to a zero count.
    EXPECT_EQ(Play().TextOf("ItemCanvas/ItemList/BonusCountText"), "");
}

TEST_F(BonusObjects, CoinFadesIsRecordedAfterAFifthOfASecondAndStaysHiddenLater) {
    OpenStage({Bonus::Desk, Bonus::Fish});
    OpenDesk();
    ASSERT_TRUE(Shown("UICanvas/Desk5/coin"));
    Play().Tap("UICanvas/Desk5/coin");
    EXPECT_GT(Common::touchBlockCount, 0);
    // Halfway through the 0.2 s fade the coin is still active but already paler, and the find is
    // not yet recorded.
    engine.Advance(0.1);
    EXPECT_TRUE(Shown("UICanvas/Desk5/coin"));
    EXPECT_LT(Object("UICanvas/Desk5/coin")->GetComponent<Image>()->color.a, 1.0f);
    EXPECT_FALSE(Bonuses().IsGet(Bonus::Desk));
    // 0.1 + 0.12 = 0.22 s, just past the end of the fade: hiding and recording have both happened
    // by then.
    engine.Advance(0.12);
    EXPECT_FALSE(Shown("UICanvas/Desk5/coin"));
    EXPECT_TRUE(Bonuses().IsGet(Bonus::Desk));
    EXPECT_EQ(Count(), "9/10");
    engine.Advance(0.3);
    EXPECT_EQ(Play().TextOf("ItemPanel/ItemSprite/CloseText"), "9 / 10");

    // The next visit of the stage does not show it again.
    Open("GameScene4");
    // This visit was opened without a callback, so the nine finds can only have been carried over
    // from the first one.
    engine.Advance(2.1);
    EXPECT_EQ(Count(), "9/10");
    OpenDesk();
    EXPECT_TRUE(Shown("UICanvas/Desk5"));
    EXPECT_FALSE(Shown("UICanvas/Desk5/coin"));
}

TEST_F(BonusObjects, TheTenthFindEndsTheStageAfterItsDelay) {
    struct Case {
        Bonus last;
        double delay;
    } const cases[] = {{Bonus::Desk, 3.0}, {Bonus::Fish, 1.75}, {Bonus::Suitcase, 1.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.last));
        OpenStage({c.last});
        Bonuses().AddItem(c.last);
        EXPECT_EQ(Count(), "10/10");
        engine.Advance(2.9);
        EXPECT_GT(Common::touchBlockCount, 0) << "touches stay blocked until the ending";
        engine.Advance(c.delay - 2.9 - 0.05);
        // Only the desk's 3.0 s is still running here; the 1.75 s of the others ended before the
        // 2.9 s above.
        if (c.delay > 2.0) EXPECT_FALSE(Shown("UICanvas/White"));
        engine.Advance(0.1);
        EXPECT_TRUE(Shown("UICanvas/White"));
        EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));
        EXPECT_FALSE(Shown("FooterCanvas/_footerPanel"));
        engine.Advance(5.0);
        EXPECT_NEAR(Object("UICanvas/White")->transform().LocalScale().x, 1.1f, 1e-4);
        engine.Advance(4.5);
        EXPECT_EQ(ActiveScene(), "ClearScene");
        // OpenStage adds finds but clears none itself, so a leftover one would spoil the next
        // case's starting count of nine.
        EXPECT_EQ(Bonuses().GetCount(), 0) << "the clear scene resets the stage";
    }
}

TEST_F(BonusObjects, AFindTwiceCountsOnceAndAnEndingWithoutTheCoverStillLeaves) {
    OpenStage({Bonus::Desk, Bonus::Shark});
    // The desk stays missing, so this is the ninth find and does not start the ending.
    Bonuses().AddItem(Bonus::Shark);
    // Emptied so that the warning below can only come from the second add.
    log.Clear();
    Bonuses().AddItem(Bonus::Shark);
    EXPECT_TRUE(log.Contains("already found", LogKind::Warning));
    EXPECT_EQ(Bonuses().GetCount(), 9);
    EXPECT_EQ(Count(), "9/10");

    // Drops the manager's reference only. Escape is then called directly, with nine finds, to
    // reach the ending without the cover.
    Bonuses().white.Reset();
    Bonuses().Escape();
    EXPECT_TRUE(log.Contains("no \"White\"", LogKind::Warning));
    // The stage is still there at 4.9 s and gone by 4.9 + 3.0 = 7.9 s, so the missing cover
    // neither skips the wait nor strands the player.
    engine.Advance(4.9);
    EXPECT_EQ(ActiveScene(), "GameScene4");
    engine.Advance(3.0);
    EXPECT_EQ(ActiveScene(), "ClearScene");
}

}  // namespace
}  // namespace veyra::game::test
