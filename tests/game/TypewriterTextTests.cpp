// The paged message box on its bench scene, by real taps through simulated time: the pages
// in order (an empty one too) and the close after the last, one page without a separator,
// the taps that count and those that don't, the trigger while open, the parked marker, and
// a stop in the middle of the pop-up.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "engine/ui/Text.h"
#include "game/locks/TypewriterText.h"

namespace veyra::game::test {
namespace {

constexpr const char* kBox = "UICanvas/TypewriterText/frame";
constexpr const char* kTrigger = "UICanvas/TypewriterText/touch";
constexpr const char* kMarker = "UICanvas/TypewriterText/frame/sankaku";

class TypewriterTextTest : public TitleFixture {
protected:
    void SetUp() override { Open("TypewriterBench"); }
    TypewriterText& Box() { return *Play().Find("UICanvas/TypewriterText")->GetComponent<TypewriterText>(); }
    std::string Page() { return Play().Find("UICanvas/TypewriterText/frame/message")->GetComponent<Text>()->text; }
    float Scale() { return Play().Find(kBox)->transform().LocalScale().x; }
    bool IsOpen() { return Play().IsActive(kBox); }
    /// Taps `path` and lets the page turn or the pop-up finish.
    void TapAndSettle(const char* path) {
        Play().Tap(path);
        engine.Advance(0.5);
    }
};

TEST(TypewriterPages, SplitAtEveryBarKeepingEmptyPages) {
    using Pages = std::vector<std::string>;
    const std::pair<const char*, Pages> cases[] = {
        {"one page", {"one page"}}, {"a|b", {"a", "b"}}, {"a||b", {"a", "", "b"}}, {"a|", {"a", ""}}, {"", {""}},
    };
    for (const auto& [text, pages] : cases) EXPECT_EQ(TypewriterText::SplitPages(text), pages) << text;
}

TEST_F(TypewriterTextTest, ShowsEachPageOnATapThenClosesReadyToStartAgain) {
    ASSERT_FALSE(IsOpen());
    ASSERT_FLOAT_EQ(Scale(), TypewriterText::kClosedScale);
    const std::vector<std::string> expected = {"A note is tucked under the desk.",
                                               "It says: the key is not where you think.", "",
                                               "Look where the evening light falls."};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TapAndSettle(kTrigger);
        std::vector<std::string> shown;
        while (IsOpen() && Box().isPaused) {
            shown.push_back(Page());
            TapAndSettle(kBox);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_FALSE(IsOpen());
        EXPECT_FLOAT_EQ(Scale(), TypewriterText::kClosedScale);
        EXPECT_TRUE(Box().isFinish);
    }
}

TEST_F(TypewriterTextTest, OnePageWithoutSeparatorClosesOnTheFirstTap) {
    Box().text = "Only this.";
    TapAndSettle(kTrigger);
    EXPECT_EQ(Page(), "Only this.");
    TapAndSettle(kBox);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(Scale(), TypewriterText::kClosedScale);
}

TEST_F(TypewriterTextTest, TapsCountOnlyWhileAPageWaitsAndTheTriggerCountsLikeTheBox) {
    Play().Tap(kTrigger);
    // Popping up: the scale is between closed and open, and a tap does nothing.
    Play().Tap(kTrigger);
    EXPECT_GT(Scale(), TypewriterText::kClosedScale);
    EXPECT_LT(Scale(), TypewriterText::kOpenScale);
    EXPECT_FALSE(Box().skip);
    engine.Advance(0.1);  // open, the first page not yet shown: a tap only marks a skip
    ASSERT_FLOAT_EQ(Scale(), TypewriterText::kOpenScale);
    ASSERT_FALSE(Box().isPaused);
    Play().Tap(kBox);
    EXPECT_TRUE(Box().skip);
    EXPECT_EQ(Box().currentIndex, 0);
    engine.Advance(0.1);
    ASSERT_TRUE(Box().isPaused);
    EXPECT_EQ(Page(), "A note is tucked under the desk.");
    EXPECT_EQ(Box().currentIndex, 1);

    // The trigger turns the page; a tap while the old page fades out is ignored.
    Play().Tap(kTrigger);
    engine.Advance(0.1);
    Play().Tap(kBox);
    EXPECT_TRUE(Box().skip);
    EXPECT_EQ(Box().currentIndex, 1);
    engine.Advance(0.15);  // the second page fading in: a tap already turns it
    ASSERT_EQ(Page(), "It says: the key is not where you think.");
    Play().Tap(kBox);
    engine.Advance(0.3);
    EXPECT_EQ(Box().currentIndex, 3);
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(Box().isPaused);
}

TEST_F(TypewriterTextTest, TheMarkerComesAndGoesWithThePagesAtItsParkedPlace) {
    TapAndSettle(kTrigger);
    EXPECT_TRUE(Play().IsActive(kMarker));
    Play().Tap(kBox);
    engine.Frames(1);
    EXPECT_FALSE(Play().IsActive(kMarker));
    engine.Advance(0.4);
    EXPECT_TRUE(Play().IsActive(kMarker));
    const glm::vec3 at = Play().Find(kMarker)->transform().LocalPosition();
    EXPECT_EQ(at, glm::vec3(-999.0f, 999.0f, 0.0f));
}

TEST_F(TypewriterTextTest, StopDuringThePopUpLeavesItClosedAndReady) {
    Play().Tap(kTrigger);
    engine.Frames(2);
    Box().Stop();
    engine.Advance(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(Scale(), TypewriterText::kClosedScale);
    EXPECT_FALSE(Box().isPaused);
    TapAndSettle(kTrigger);
    EXPECT_EQ(Page(), "A note is tucked under the desk.");
}

}  // namespace
}  // namespace veyra::game::test
