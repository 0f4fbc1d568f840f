// The story openings on the real scene files, played by taps through simulated time: the
// second room's caption opening with its music, panels and flag, the later visit without
// it and the visit left before the end; the third room's picture pan, its skip, the flag it
// records from the earlier openings' flags, and the fan's frames.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/rooms/Opening.h"
#include "game/rooms/TutorialLayer.h"

namespace veyra::game::test {
namespace {

class OpeningTest : public RoomsFixture {
protected:
    static constexpr ConditionType kOpeningFlags[] = {ConditionType::Opening1, ConditionType::Opening2,
                                                      ConditionType::Opening3};
    static std::string PlayingMusic() {
        AudioSource* source = SoundManager::instance()->BgmSource();
        return source && source->IsPlaying() && source->clip ? source->clip->name : "";
    }
    bool Present() { return Play().FindIfAny("TopCanvas/_opening") != nullptr; }
    float X(const std::string& path) { return GetRect(Object(path))->LocalPosition().x; }
    float Alpha(const std::string& path) {
        const CanvasGroup* group = Object(path)->GetComponent<CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }
    /// Opens "GameScene3" with exactly `flags` of the openings' flags set, taps the opening
    /// and runs `seconds` after the tap.
    void StartThirdRoom(std::initializer_list<ConditionType> flags, double seconds) {
        Open("GameScene3", "en", [&] {
            for (ConditionType flag : kOpeningFlags) Conditions().ResetCondition(flag);
            for (ConditionType flag : flags) SetFlag(flag);
        });
        Play().Tap("TopCanvas/_opening/touchImage");
        engine.Advance(seconds);
    }
};

TEST_F(OpeningTest, SecondRoomPlaysItsCaptionThenMusicPanelsAndFlag) {
    Open("GameScene2");
    ASSERT_TRUE(Shown("TopCanvas/_opening"));
    EXPECT_EQ(Play().Find("TopCanvas/_opening/text1")->GetComponent<Text>()->text,
              "When I woke up I was in a room I'd never seen before...");
    engine.Advance(3.0);  // nothing runs before the tap
    EXPECT_FALSE(Shown("TopCanvas/_opening/text1"));
    EXPECT_EQ(PlayingMusic(), "");

    Play().Tap("TopCanvas/_opening/touchImage");
    engine.Advance(0.25);
    EXPECT_TRUE(Shown("TopCanvas/_opening/text1"));
    EXPECT_GT(Alpha("TopCanvas/_opening/text1"), 0.0f);
    // The touch block stands over the opening: a second tap finds it in front.
    EXPECT_THROW(Play().Tap("TopCanvas/_opening/touchImage"), PlayError);
    engine.Advance(4.1);  // 4.4 s
    EXPECT_TRUE(Shown("TopCanvas/_opening/text1"));
    engine.Advance(0.2);  // 4.6 s: faded out
    EXPECT_FALSE(Shown("TopCanvas/_opening/text1"));
    engine.Advance(3.0);  // 7.6 s: the picture fading out, no music yet
    EXPECT_LT(Alpha("TopCanvas/_opening/_image1"), 1.0f);
    EXPECT_EQ(PlayingMusic(), "");
    EXPECT_FALSE(Flag(ConditionType::Opening2));
    EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));

    engine.Advance(1.5);  // 9.1 s: the end
    EXPECT_FALSE(Present());
    EXPECT_EQ(PlayingMusic(), "1-2");
    EXPECT_TRUE(Flag(ConditionType::Opening2));
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_TRUE(Shown("FooterCanvas/_footerPanel"));

    // A later visit: no opening, panels at once.
    Open("GameScene2");
    EXPECT_FALSE(Shown("TopCanvas/_opening"));
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
}

TEST_F(OpeningTest, LeavingBeforeTheEndShowsTheOpeningAgain) {
    Open("GameScene2");
    Play().Tap("TopCanvas/_opening/touchImage");
    engine.Advance(5.0);
    Open("GameScene2");
    EXPECT_FALSE(Flag(ConditionType::Opening2));
    EXPECT_TRUE(Shown("TopCanvas/_opening"));
    EXPECT_FALSE(Shown("HeaderCanvas/_headerPanel"));
}

TEST_F(OpeningTest, ThirdRoomPansItsPicturesBehindCoversAndEnds) {
    StartThirdRoom({ConditionType::Opening1, ConditionType::Opening2}, 0.0);
    const std::string root = "TopCanvas/_opening/";
    EXPECT_TRUE(Shown(root + "_skip"));
    EXPECT_EQ(Play().Find(root + "_skip/Text")->GetComponent<Text>()->text, "Skip");
    engine.Advance(2.8);  // halfway through picture 1's pan
    EXPECT_NEAR(X(root + "_image1"), OpeningBase::kPanX / 2, 8.0f);
    EXPECT_NEAR(X(root + "_image2"), 0.0f, 0.01f);
    EXPECT_TRUE(Shown(root + "text1"));
    EXPECT_FALSE(Shown(root + "_black"));
    engine.Advance(2.0);  // 4.8 s: the first cover, which hides the skip button
    EXPECT_TRUE(Shown(root + "_black"));
    EXPECT_FALSE(Shown(root + "_skip"));
    engine.Advance(0.9);  // 5.7 s: picture 1 at its end and hidden behind the cover
    EXPECT_FALSE(Shown(root + "_image1"));
    EXPECT_FLOAT_EQ(Alpha(root + "_black"), 1.0f);
    engine.Advance(1.5);  // 7.2 s: picture 2 pans, the cover lifts, the skip is back
    EXPECT_LT(X(root + "_image2"), -30.0f);
    EXPECT_TRUE(Shown(root + "_skip"));
    EXPECT_LT(Alpha(root + "_black"), 1.0f);
    engine.Advance(12.2);  // 19.4 s
    EXPECT_TRUE(Present());
    EXPECT_FALSE(Flag(ConditionType::Opening3));
    engine.Advance(0.2);  // 19.6 s
    EXPECT_FALSE(Present());
    EXPECT_TRUE(Flag(ConditionType::Opening3));
}

TEST_F(OpeningTest, SkippingDuringPictureTwoCoversHidesAndEndsWithinTwoAndAHalfSeconds) {
    StartThirdRoom({ConditionType::Opening1, ConditionType::Opening2}, 7.0);
    const std::string root = "TopCanvas/_opening/";
    Play().Tap(root + "_skip");
    EXPECT_TRUE(Shown(root + "_black"));
    EXPECT_FALSE(Shown(root + "_skip"));
    engine.Advance(1.0);
    EXPECT_TRUE(Shown(root + "_image2"));
    EXPECT_FLOAT_EQ(Alpha(root + "_black"), 1.0f);
    engine.Advance(0.55);  // 1.5 s: every picture hidden, the cover lifting
    for (const char* picture : {"_image1", "_image2", "_image3"}) EXPECT_FALSE(Shown(root + picture)) << picture;
    engine.Advance(0.5);
    EXPECT_LT(Alpha(root + "_black"), 1.0f);
    EXPECT_TRUE(Present());
    engine.Advance(0.5);  // 2.55 s
    EXPECT_FALSE(Present());
    EXPECT_TRUE(Flag(ConditionType::Opening3));
}

TEST_F(OpeningTest, TheEndRecordsTheFirstUnsetOpeningFlag) {
    struct Case {
        std::initializer_list<ConditionType> set;
        ConditionType recorded;
        bool tutorial;
    } const cases[] = {
        {{ConditionType::Opening1, ConditionType::Opening2}, ConditionType::Opening3, false},
        {{ConditionType::Opening1}, ConditionType::Opening2, false},
        {{}, ConditionType::Opening1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.recorded));
        log.Clear();
        StartThirdRoom(c.set, 0.5);
        Play().Tap("TopCanvas/_opening/_skip");
        engine.Advance(2.6);
        ASSERT_FALSE(Present());
        for (ConditionType flag : kOpeningFlags) {
            bool expected = flag == c.recorded;
            for (ConditionType set : c.set) expected = expected || flag == set;
            EXPECT_EQ(Flag(flag), expected) << static_cast<int>(flag);
        }
        EXPECT_TRUE(log.Contains(c.tutorial ? "opening1 False" : "opening1 True"));
        EXPECT_EQ(World::Current().FindFirst<TutorialLayer>() != nullptr, c.tutorial);
    }
}

TEST_F(OpeningTest, FanShowsItsTwoFramesThenNeither) {
    Open("GameScene3");
    auto& opening = *Object("TopCanvas/_opening")->GetComponent<Opening>();
    const std::string fan = "TopCanvas/_opening/_image1/";
    const std::pair<bool, bool> frames[] = {
        {true, false}, {false, true}, {false, false}, {false, false}, {true, false}};
    for (const auto& [two, three] : frames) {
        opening.FanAction();
        EXPECT_EQ(Shown(fan + "fan2"), two);
        EXPECT_EQ(Shown(fan + "fan3"), three);
    }
    EXPECT_EQ(opening.count, 1);
}

}  // namespace
}  // namespace veyra::game::test
