// The rotary-dial safe on the lock bench: the needle turned by real drags (the `dial`
// command), the snap, the window of the last stops, the leading-zero match, the wrong
// window cleared, success and the hand-over, and the layers that keep a press off it.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "engine/automation/Script.h"
#include "engine/platform/Input.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/locks/LockContainer.h"
#include "game/locks/RotaryDialSafe.h"

namespace veyra::game {
namespace {

/// Stands in for the cleaner's open operation and records when it ran.
class SafeParent : public Component, public LockContainer {
    VEYRA_COMPONENT(SafeParent)
public:
    // One entry is added per OpenAction call, so comparing the whole vector with {0} checks the
    // argument and also that the hand-over ran exactly once.
    std::vector<int> calls;
    void OpenAction(int which) override { calls.push_back(which); }
};

constexpr const char* kNeedle = "UICanvas/SafeInput2/dial/needle";
// Needle angles in the order they are dialled. Each is a multiple of 36, so the snap leaves it
// unchanged, and together they read 7 0 3 9 1 5 8.
const std::vector<int> kAnswer = {108, 0, 252, 36, 324, 180, 72};

class SafeTest : public test::TitleFixture {
protected:
    void SetUp() override {
        Open("LockBench");
        GameObject* view = Play().Find("UICanvas/SafeInput2");
        view->SetActive(true);
        // One frame runs after activation, so the view has been through an update before a test
        // touches it.
        engine.Frames(1);
        safe = view->GetComponent<SafeInput2>();
    }
    GameObject* Needle() { return Play().Find(kNeedle); }
    // Degrees about z. EXPECT_NEAR does not wrap around, so a reading of 359.99 would fail against
    // 0 even though the needle points almost the same way.
    float NeedleZ() { return Needle()->transform().LocalEulerAngles().z; }
    // Builds one script line, for example "dial UICanvas/SafeInput2/dial/needle 108 250", where
    // each angle is a separate drag with its own release and so adds one stop. A failed ASSERT
    // here only leaves this helper; the calling test carries on.
    void Dial(const std::vector<int>& angles) {
        std::string line = std::string("dial ") + kNeedle;
        for (int a : angles) line += " " + std::to_string(a);
        ScriptResult r = Script::RunText(Play(), line, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    std::string Digits() { return safe->Text->text; }
    static void Got(ItemType t) { ItemManager::instance()->AddItem(t, false); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : mixer->Played()) n += p.clip == clip;
        return n;
    }

    SafeInput2* safe = nullptr;
};

TEST(SafeSnap, StopsDigitsAndTheTurnBeforeTheSnap) {
    // The expected stops are the angle brought into one turn and rounded to the nearest multiple
    // of 36, with a half going up: -390 becomes 330, and 330 / 36 = 9.17 gives 324, while 342 / 36
    // = 9.5 rounds up to 360, which is stop 0. Digits fall as the angle grows, so 36 reads 9 and
    // 324 reads 1.
    struct Case {
        float degrees;
        int stop;
        const char* digit;
    } const cases[] = {
        {17.9f, 0, "0"},     {18.0f, 36, "9"}, {0.0f, 0, "0"},     {350.0f, 0, "0"},  // 360 counts as 0
        {-30.0f, 324, "1"},  {342.0f, 0, "0"}, {125.9f, 108, "7"}, {126.0f, 144, "6"},
        {-390.0f, 324, "1"}, {719.5f, 0, "0"}, {270.0f, 288, "2"}, {197.99f, 180, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(RotaryDialSafe::SnapStop(c.degrees), c.stop);
        EXPECT_STREQ(RotaryDialSafe::DigitOf(c.stop), c.digit);
    }
    EXPECT_STREQ(RotaryDialSafe::DigitOf(37), "0");  // not a stop
}

TEST_F(SafeTest, ADragTurnsTheNeedleAndTheReleaseSnapsClicksAndShowsTheDigit) {
    ASSERT_NE(Needle()->GetComponent<BoxCollider>(), nullptr);
    // Press and release without any movement still count as a turn: the needle snaps where it
    // stands and stop 0 is entered.
    Play().Press(kNeedle);
    ScriptResult held = Script::RunText(Play(), "frames 1", "test");
    ASSERT_TRUE(held.ok);
    Play().Release();
    EXPECT_NEAR(NeedleZ(), 0.0f, 0.01f);
    EXPECT_EQ(Digits(), "0 ");
    EXPECT_TRUE(safe->MessageFrame->ActiveSelf());
    // 250 / 36 = 6.94, so the second release settles on 252, which reads 3.
    Dial({108, 250});
    EXPECT_NEAR(NeedleZ(), 252.0f, 0.01f);
    EXPECT_EQ(Digits(), "0 7 3 ");
    EXPECT_TRUE(log.Contains("Final Snap Angle: 252"));
    // The window starts as seven zeros, and each release drops the first entry and appends the new
    // stop. The zero just before 108 is the motionless press; the four before it are the initial
    // fill.
    EXPECT_EQ(safe->_arr, (std::vector<int>{0, 0, 0, 0, 0, 108, 252}));
    EXPECT_FALSE(safe->mover->ActiveSelf());
    // One click per release: the motionless press and the two drags.
    EXPECT_EQ(Played("clock"), 3);
}

TEST_F(SafeTest, TheRightWindowWithTheCardOpensAndHandsOverToTheCleaner) {
    SafeParent* parent = Play().Find("UICanvas/CleanerView2")->AddComponent<SafeParent>();
    Got(ItemType::StudentCard1);
    ScriptResult r = Script::RunText(Play(), std::string("dial ") + kNeedle + " answer:SafeInput2", "test");
    ASSERT_TRUE(r.ok) << r.report;
    // The last snap completes the window; the view has been up long enough to judge at once.
    EXPECT_TRUE(Flag(ConditionType::InputSafe2));
    EXPECT_TRUE(ItemManager::instance()->IsUse(ItemType::StudentCard1));
    EXPECT_TRUE(log.Contains("getItem True"));
    EXPECT_EQ(Digits(), "7 0 3 9 1 5 8 ");  // the line stays until the view closes
    // The two steps bracket the delay: nothing after 1.4 seconds, exactly one call by 1.55.
    engine.Advance(1.4);
    EXPECT_TRUE(parent->calls.empty());
    engine.Advance(0.15);
    EXPECT_EQ(parent->calls, std::vector<int>{0});
}

TEST_F(SafeTest, AFullWindowThatFailsIsClearedHalfASecondLater) {
    struct Case {
        const char* why;
        bool card;
        std::vector<int> stops;
    } const cases[] = {
        {"right stops without the card", false, kAnswer},
        {"wrong stops", true, {36, 36, 36, 36, 36, 36, 36}},
    };
    // The order of the cases matters. The card given for the second case stays in the inventory,
    // so the case without it has to run first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.card) Got(ItemType::StudentCard1);
        Dial(c.stops);
        // The count drops to 0 as soon as the full window is judged wrong, while the digits stay
        // readable for a while: seven digits, each followed by a space, make 14 characters.
        EXPECT_EQ(safe->count, 0);
        EXPECT_EQ(Digits().size(), 14u);
        // 0.45 and then 0.55 seconds in total lie on either side of the half-second clear. The
        // wait also hands the next case an empty line and a zeroed window.
        engine.Advance(0.45);
        EXPECT_EQ(Digits().size(), 14u);
        engine.Advance(0.1);
        EXPECT_EQ(Digits(), "");
        EXPECT_FALSE(safe->MessageFrame->ActiveSelf());
        EXPECT_EQ(safe->_arr, std::vector<int>(7, 0));
        EXPECT_FALSE(Flag(ConditionType::InputSafe2));
    }
    EXPECT_TRUE(log.Contains("getItem False"));
}

TEST_F(SafeTest, AnAnswerStartingWithZerosMatchesBeforeTheWindowIsFull) {
    Got(ItemType::StudentCard1);
    // Five leading zeros equal the window's initial fill, so two drags are enough to turn it into
    // {0, 0, 0, 0, 0, 36, 72}.
    safe->SetAnswer({0, 0, 0, 0, 0, 36, 72});
    Dial({36, 72});
    engine.Advance(0.3);  // the view has been up for more than the idle time by then
    EXPECT_TRUE(Flag(ConditionType::InputSafe2));
    // The match came from the window's content and not from the number of turns, which is still
    // short of seven.
    EXPECT_EQ(safe->count, 2);
}

TEST_F(SafeTest, EveryShowStartsAtZeroWithAnEmptyLineAndWindow) {
    // Leaves a turned needle, two digits and two stops behind, so that each check below has
    // something to find reset.
    Dial({144, 216});
    GameObject* view = Play().Find("UICanvas/SafeInput2");
    view->SetActive(false);
    view->SetActive(true);
    safe->Load();
    EXPECT_NEAR(NeedleZ(), 0.0f, 0.01f);
    EXPECT_EQ(Digits(), "");
    EXPECT_EQ(safe->_arr, std::vector<int>(7, 0));
    EXPECT_EQ(safe->count, 0);
}

TEST_F(SafeTest, NoGrabUnderTheMemoPadTheMenuOrATouchBlock) {
    struct Case {
        const char* layer;
        // `raise` puts the layer up and `lower` takes it away again, so each case meets its own
        // layer alone.
        std::function<void()> raise, lower;
    } const cases[] = {
        {"memo pad", [] { GetViewerSeams().memoOpen = [] { return true; }; },
         [] { GetViewerSeams().memoOpen = nullptr; }},
        {"menu", [] { GameController::instance()->IsMenuLayer = true; },
         [] { GameController::instance()->IsMenuLayer = false; }},
        // What a touch block puts in front of the play scene's views.
        {"touch block",
         [this] {
             GameObject* block = GameObject::Create("TouchBlock2", Play().Find("UICanvas"));
             RectTransform* rect = block->AddComponent<RectTransform>();
             // Anchors at opposite corners with no extra size stretch the block over the whole
             // canvas, so it covers the needle wherever that stands.
             rect->SetAnchors({0, 0}, {1, 1});
             rect->SetSizeDelta({0, 0});
             // Alpha 0 makes the block invisible, yet it still has to stop the press.
             block->AddComponent<Image>()->color = Color{0, 0, 0, 0};
         },
         [this] { Destroy(Play().Find("UICanvas/TouchBlock2")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        c.raise();
        engine.Frames(2);
        const float before = NeedleZ();
        // The finger goes down where the needle is, whatever covers it.
        const glm::vec2 at = *ScreenCenterOf(Needle());
        // The pointer goes down, moves 80 to the right and lifts, with frames run after each step
        // so that every state is seen by an update. An accepted grab would show as a turned
        // needle, a counted stop or a drag still active.
        Input::InjectPointer(at, true);
        engine.Frames(3);
        Input::InjectPointer(at + glm::vec2(80, 0), true);
        engine.Frames(3);
        Input::InjectPointer(at + glm::vec2(80, 0), false);
        engine.Frames(2);
        EXPECT_NEAR(NeedleZ(), before, 0.01f);
        EXPECT_EQ(safe->count, 0);
        EXPECT_FALSE(safe->isDragging);
        c.lower();
    }
    // Checked once after the loop, so a snap under any of the three layers fails it.
    EXPECT_FALSE(log.Contains("Final Snap Angle"));
}

TEST_F(SafeTest, TheBonusSafeJudgesAWindowOfFive) {
    GameObject* view = GameObject::Create("SafeInput8", Play().Find("UICanvas"));
    GameObject* needle = GameObject::Create("needle", view);
    needle->AddComponent<BoxCollider>();
    SafeInput8* bonus = view->AddComponent<SafeInput8>();
    bonus->_buttons = {Ref<GameObject>(needle)};
    bonus->SetAnswer({36, 72, 108, 144, 180});
    engine.Frames(1);
    EXPECT_EQ(bonus->Config().window, 5);
    EXPECT_EQ(bonus->_arr, std::vector<int>(5, 0));
    for (int stop : {36, 72, 108, 144, 180}) {
        // Five degrees past the stop has to fall back to it: 41 / 36 = 1.14 gives 36. Calling
        // SnapAngle directly does the work of a release without any pointer input.
        needle->transform().SetLocalEulerAngles({0, 0, static_cast<float>(stop) + 5.0f});
        bonus->SnapAngle(needle);
    }
    EXPECT_EQ(bonus->_arr, (std::vector<int>{36, 72, 108, 144, 180}));
    EXPECT_EQ(bonus->count, 0);  // the book stand is not used: a full window counted wrong
    // Adding and then removing the item is what marks it as used. No time passes after the failed
    // judgement, so the window still holds the five stops and IsCorrect can accept them.
    ItemManager::instance()->AddItem(ItemType::BookStand2, false);
    ItemManager::instance()->RemoveItem(ItemType::BookStand2);
    EXPECT_TRUE(bonus->IsCorrect());
}

}  // namespace
}  // namespace veyra::game
