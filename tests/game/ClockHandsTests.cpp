// The clock-hands panel on "GameScene2", driven by drags of its hands: the snap and the
// reading, the judgement on release only, the shake, bells, rooster and close, and a
// solved clock shown again.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/automation/Script.h"
#include "game/core/SoundManager.h"
#include "game/locks/Clock6Sample.h"
#include "game/rooms/GameManager2.h"

namespace veyra::game::test {
namespace {

class ClockTest : public RoomsFixture {
protected:
    void SetUp() override {
        Open("GameScene2", "en", [] { SetFlag(ConditionType::Opening2); });
        engine.Frames(3 * 64);
        GameManager2::instance()->ShowSprite(Object(kPanel));
        engine.Frames(1);
        clock = Object(kPanel)->GetComponent<Clock6Sample>();
    }
    /// Drags a hand about the clock's centre to the z rotation `z` and lets go.
    void Turn(const char* hand, float z) {
        ScriptResult r =
            Script::RunText(Play(), "dial " + std::string(kPanel) + "/face/" + hand + " " + std::to_string(z), "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    /// The z rotation that shows a reading (clockwise from twelve).
    static float ZFor(int reading) { return static_cast<float>((360 - reading) % 360); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : mixer->Played()) n += p.clip == clip;
        return n;
    }
    GameObject* Hand(const char* hand) { return Object(std::string(kPanel) + "/face/" + hand); }

    static constexpr const char* kPanel = "UICanvas/Clock6Sample";
    Clock6Sample* clock = nullptr;
};

TEST_F(ClockTest, ReadingsAndSnapsGoClockwiseFromTwelve) {
    struct Case {
        float z, snapped, reading;
    } const cases[] = {
        {0.0f, 0.0f, 360.0f},      // twelve reads 360
        {14.99f, 0.0f, 360.0f},    // just short of halfway: back
        {15.0f, 30.0f, 330.0f},    // halfway: forward
        {270.0f, 270.0f, 90.0f},   // three o'clock
        {345.0f, 360.0f, 360.0f},  // halfway before twelve: forward to twelve
        {0.5f, 0.0f, 360.0f},      // under a degree counts as twelve
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Clock6Sample::Snap(c.z), c.snapped) << c.z;
        Hand("_short")->transform().SetLocalEulerAngles({0.0f, 0.0f, c.snapped});
        EXPECT_NEAR(Clock6Sample::Reading(Hand("_short")), c.reading, 1e-3) << c.z;
    }
}

TEST_F(ClockTest, AReleasedHandSnapsWithAClickAndOnlyBothAtTheirPlacesSolve) {
    ASSERT_EQ(clock->_correctList.size(), 2u);
    const int shortAt = clock->_correctList[0], longAt = clock->_correctList[1];
    // Dragged to 10 degrees short of its place, the short hand snaps onto it.
    Turn("_short", ZFor(shortAt) + 10.0f);
    EXPECT_NEAR(Clock6Sample::Reading(Hand("_short")), shortAt, 1e-3);
    EXPECT_EQ(Played(SoundManager::CLOCK), 1);
    EXPECT_TRUE(log.Contains("360 long"));  // the long hand still at twelve
    // The long hand dragged through its place and on: no judgement until it is let go.
    ScriptResult r = Script::RunText(
        Play(), std::string("dial ") + kPanel + "/face/_long " + std::to_string(ZFor(longAt) + 90.0f), "test");
    ASSERT_TRUE(r.ok) << r.report;
    EXPECT_EQ(Played(SoundManager::BELL), 0);
    engine.Frames(3 * 64);
    EXPECT_EQ(Played(SoundManager::BELL), 0);
    EXPECT_EQ(Played(SoundManager::CHICKEN), 0);

    Turn("_long", ZFor(longAt) - 12.0f);
    EXPECT_NEAR(Clock6Sample::Reading(Hand("_long")), longAt, 1e-3);
    // Ten swings of 0.2 s, a bell at the end of each; the rooster and the close at 3 s.
    engine.Frames(64);
    EXPECT_EQ(Played(SoundManager::BELL), 5);
    engine.Frames(64 + 2);
    EXPECT_EQ(Played(SoundManager::BELL), 10);
    EXPECT_FLOAT_EQ(Object(kPanel)->transform().LocalPosition().x, -Clock6Sample::kSwingX);
    EXPECT_EQ(Played(SoundManager::CHICKEN), 0);
    EXPECT_TRUE(Shown(kPanel));
    engine.Frames(64);
    EXPECT_EQ(Played(SoundManager::CHICKEN), 1);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(GameManager2::instance()->_viewObjects.size(), 1u);

    // Shown again, the hands are where they were: a tap on one without a turn solves again.
    GameManager2::instance()->ShowSprite(Object(kPanel));
    engine.Frames(4 * 64);
    mixer->ClearPlayed();
    Play().Tap(std::string(kPanel) + "/face/_long");
    engine.Frames(3 * 64 + 2);
    EXPECT_EQ(Played(SoundManager::CHICKEN), 1);
}

}  // namespace
}  // namespace veyra::game::test
