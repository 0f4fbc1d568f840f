// The lock skeleton on the lock bench (one lock of each style beside stand-ins for their
// parents): the idle judgement, the styles' steps, prerequisites, success and hand-over,
// fades, and controls that do not fit.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "engine/automation/Script.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/locks/FirstRoomLocks.h"
#include "game/locks/LockContainer.h"

namespace veyra::game {
namespace {

/// Stands in for a parent view's open operations and records what it saw.
class OpenRecorder : public Component, public LockContainer {
    VEYRA_COMPONENT(OpenRecorder)
public:
    // State is copied at the moment of the call, because the order of flag, switch-on and open
    // operation can't be told from how things stand afterwards.
    struct Call {
        int which;
        bool parentShown;
        bool lockFlag;
    };
    std::vector<Call> calls;
    // Must be set to the lock's own condition before the lock is solved, or lockFlag records the
    // state of Not.
    ConditionType flag = ConditionType::Not;
    void OpenAction(int which) override {
        calls.push_back({which, gameObject()->ActiveSelf(), ConditionManager::instance()->IsComplate(flag)});
    }
};

class CodeLockTest : public test::TitleFixture {
protected:
    void SetUp() override { Open("LockBench"); }

    // Reaches a lock without showing it, so a test can alter its controls before start-up. The
    // name and T must match the bench: the component pointer is dereferenced unchecked.
    template <class T = CodeLock>
    T& Lock(const std::string& name) {
        return *Play().Find("UICanvas/" + name)->GetComponent<T>();
    }
    /// Shows a lock view as a push does (start-up on the first show, `Load` on later ones).
    CodeLock& Show(const std::string& name) {
        GameObject* canvas = Play().Find("UICanvas");
        for (size_t i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->Child(i)->GetComponent<CodeLock>()) canvas->Child(i)->SetActive(false);
        GameObject* view = Play().Find("UICanvas/" + name);
        view->SetActive(true);
        CodeLock& lock = *view->GetComponent<CodeLock>();
        // Read before the frame below runs: on a first show the lock has not started up yet, and
        // Load is skipped.
        if (lock.init) lock.Load();
        // This frame already judges the lock, so a lock that was solved and idle before being
        // hidden can succeed inside Show.
        engine.Frames(1);
        return lock;
    }
    void Hide(const std::string& name) { Play().Find("UICanvas/" + name)->SetActive(false); }
    void Solve(const std::string& lock) {
        ScriptResult r = Script::RunText(Play(), "solve " + lock, "test");
        // A failed ASSERT returns from this helper only; the calling test carries on with an
        // unsolved lock.
        ASSERT_TRUE(r.ok) << r.report;
    }
    static void Got(ItemType t) { ItemManager::instance()->AddItem(t, false); }
    static void Used(ItemType t) {
        Got(t);
        ItemManager::instance()->RemoveItem(t);
    }
    std::string DialText(const std::string& path) {
        return Play().Find(path)->GetComponentInChildren<Text>(true)->text;
    }
};

TEST_F(CodeLockTest, EachStyleJudgesOnlyAfterMoreThanTheIdleTime) {
    struct Case {
        const char* lock;
        ConditionType flag;
    } const cases[] = {
        {"LockerInput1_1", ConditionType::InputLocker1_1},  // picture dials
        {"LockerInput1_2", ConditionType::InputLocker1_2},  // press window
        {"LockerInput4", ConditionType::InputLocker4},      // digit dials
        {"LockerInput2", ConditionType::InputLocker2},      // letter dials
    };
    // The press window LockerInput1_2 does not succeed without this item.
    Got(ItemType::Binoculars1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        CodeLock& lock = Show(c.lock);
        // A lock whose controls don't fit stays disarmed, so the timing below would prove nothing
        // about it.
        ASSERT_TRUE(lock.ControlsFit());
        Solve(c.lock);
        // Put the idle timer where the last press leaves it, then count frames of 1/64 s.
        lock._time = 0.0f;
        // 32 frames of 1/64 s add up to exactly 0.5 s, with no rounding in binary floats. The
        // judgement needs more than that, so the 33rd frame, at 0.515625 s, is the one that sets
        // the flag.
        engine.Frames(32);
        EXPECT_FALSE(Flag(c.flag));
        engine.Frames(1);
        EXPECT_TRUE(Flag(c.flag));
        Hide(c.lock);
    }
    EXPECT_TRUE(ItemManager::instance()->IsUse(ItemType::Binoculars1));
}

TEST_F(CodeLockTest, ControlsStepAndWrap) {
    CodeLock& dials = Show("LockerInput1_1");
    // Held by pointer because each press renames the dial to its new value, and a path using the
    // old name would stop matching.
    GameObject* dial = dials._buttons[0].Get();
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        dials.Press(0);
        seen.push_back(dial->name);
    }
    // The dial starts at "0", which is outside its cycle: after 4 it wraps to 1 and never returns
    // to 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "1"}));
    EXPECT_TRUE(dial->FindChild("1")->ActiveSelf());
    EXPECT_FALSE(dial->FindChild("4")->ActiveSelf());

    CodeLock& digits = Show("LockerInput4");
    // Press takes an index from 0 while the dials are named from 1, so Press(1) turns dials/2.
    // Nine presses lead from 0 to 9 and the tenth wraps.
    for (int i = 0; i < 9; ++i) digits.Press(1);
    EXPECT_EQ(DialText("UICanvas/LockerInput4/dials/2"), "9");
    digits.Press(1);
    EXPECT_EQ(DialText("UICanvas/LockerInput4/dials/2"), "0");

    CodeLock& letters = Show("LockerInput2");
    std::string spelled;
    for (int i = 0; i < 6; ++i) {
        letters.Press(2);
        spelled += DialText("UICanvas/LockerInput2/dials/3");
    }
    // The third dial starts on A and steps through A, E, L, M, P, T, so the sixth press is back at
    // A.
    EXPECT_EQ(spelled, "ELMPTA");
}

TEST_F(CodeLockTest, WindowsTakeTheLastPressesOfOneVisit) {
    Got(ItemType::Binoculars1);
    CodeLock& window = Show("LockerInput1_2");
    for (int v : {3, 3, 1, 2, 2}) window.Press(v);  // wrong presses first
    Solve("LockerInput1_2");
    engine.Frames(40);
    EXPECT_TRUE(Flag(ConditionType::InputLocker1_2));

    Got(ItemType::MemoTop1);
    CodeLock& toolbox = Show("ToolboxInput4");
    // This window does not start empty: its default entry has a 2 in the last place. A press drops
    // the first value and appends its own, so Press(1) gives 0 0 0 0 2 1, and after six presses
    // the 2 has been pushed out.
    EXPECT_EQ(toolbox._currentList, (std::vector<int>{0, 0, 0, 0, 0, 2}));
    toolbox.Press(1);
    EXPECT_EQ(toolbox._currentList, (std::vector<int>{0, 0, 0, 0, 2, 1}));
    for (int i = 0; i < 5; ++i) toolbox.Press(1);
    EXPECT_EQ(toolbox._currentList, (std::vector<int>(6, 1)));
    Hide("ToolboxInput4");
    Show("ToolboxInput4");
    EXPECT_EQ(toolbox._currentList, (std::vector<int>{0, 0, 0, 0, 0, 2}));
}

TEST_F(CodeLockTest, PrerequisiteMetWhileAway) {
    // Dials keep the entry and the idle count: the next show succeeds in its first frame.
    Show("LockerInput4_4");
    Solve("LockerInput4_4");
    // A full second is well past the idle time, so only the missing InputFan4 holds the lock back.
    engine.Frames(64);
    EXPECT_FALSE(Flag(ConditionType::InputJewelryBox4));
    Hide("LockerInput4_4");
    SetFlag(ConditionType::InputFan4);
    Show("LockerInput4_4");
    // No frames are run here besides the one in Show. Had showing the dials cleared the idle
    // count, it would take 33 frames to get this flag.
    EXPECT_TRUE(Flag(ConditionType::InputJewelryBox4));

    // A window forgets its entry when shown again.
    Show("LockerInput1_2");
    Solve("LockerInput1_2");
    engine.Frames(64);
    Hide("LockerInput1_2");
    Got(ItemType::Binoculars1);
    Show("LockerInput1_2");
    engine.Frames(64);
    EXPECT_FALSE(Flag(ConditionType::InputLocker1_2));
}

TEST_F(CodeLockTest, SuccessCompletesConsumesDisarmsAndHandsOverASecondLater) {
    OpenRecorder* parent = Play().Find("UICanvas/ToolBox4")->AddComponent<OpenRecorder>();
    parent->flag = ConditionType::InputToolbox4;
    Got(ItemType::MemoTop1);
    CodeLock& lock = Show("ToolboxInput4");
    Solve("ToolboxInput4");
    engine.Frames(33);
    EXPECT_TRUE(Flag(ConditionType::InputToolbox4));
    EXPECT_TRUE(ItemManager::instance()->IsUse(ItemType::MemoTop1));
    EXPECT_FALSE(lock._isSchedule);
    EXPECT_EQ(lock._currentList, (std::vector<int>{0, 0, 0, 0, 0, 2}));
    lock.Press(1);  // ignored after success
    EXPECT_EQ(lock._currentList, (std::vector<int>{0, 0, 0, 0, 0, 2}));
    // Brackets the one-second delay: 60 frames are about 0.94 s, still too early, and the 8 after
    // them bring it to about 1.06 s.
    engine.Frames(60);
    EXPECT_TRUE(parent->calls.empty());
    engine.Frames(8);
    // Asserted, not expected, because the lines below index the first call.
    ASSERT_EQ(parent->calls.size(), 1u);
    EXPECT_EQ(parent->calls[0].which, 0);
    EXPECT_TRUE(parent->calls[0].parentShown);  // switched on before its open operation
    EXPECT_TRUE(parent->calls[0].lockFlag);
}

TEST_F(CodeLockTest, AFadeHoldsTriggerTapsButNotButtonTaps) {
    CodeLock& dials = Show("LockerInput1_1");
    FadeManager::isFading = true;
    // The path picks the dial by child index, as its name changes from "0" to "1" once a tap gets
    // through.
    Play().Tap("UICanvas/LockerInput1_1/dials/#0");
    EXPECT_EQ(dials._buttons[0]->name, "0");
    FadeManager::isFading = false;
    Play().Tap("UICanvas/LockerInput1_1/dials/#0");
    EXPECT_EQ(dials._buttons[0]->name, "1");

    CodeLock& digits = Show("LockerInput4");
    FadeManager::isFading = true;
    Play().Tap("UICanvas/LockerInput4/dials/1");
    FadeManager::isFading = false;
    // Unlike the picture dial above, this tap was made during the fade and still counted.
    EXPECT_EQ(DialText("UICanvas/LockerInput4/dials/1"), "1");
    EXPECT_EQ(digits._currentList[0], 1);
}

TEST_F(CodeLockTest, ControlsThatDoNotFitLeaveTheLockDisarmed) {
    // Every bench view fits its class as shipped.
    for (const char* name : {"LockerInput1_1", "LockerInput1_2", "LockerInput1_3", "LockerInput2", "LockerInput4",
                             "LockerInput4_4", "ToolboxInput4", "BlackBoardCase1"}) {
        EXPECT_TRUE(Show(name).ControlsFit()) << name;
        Hide(name);
    }
    struct Case {
        const char* lock;
        const char* change;
    } const cases[] = {
        {"LockerInput1_3", "drop a dial"},
        {"LockerInput1_3", "drop a picture"},
        {"LockerInput4_4", "rename past the dials"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Reopening the bench gives every case unaltered controls, and a lock that has not started
        // up when the change is made.
        Open("LockBench");
        CodeLock& lock = Lock(c.lock);
        if (std::string(c.change) == "drop a dial") lock._buttons.pop_back();
        // A picture dial shows its value by the child of that name, so renaming "3" leaves that
        // value without a picture.
        if (std::string(c.change) == "drop a picture") lock._buttons[1]->FindChild("3")->name = "x";
        if (std::string(c.change) == "rename past the dials") lock._buttons[2]->name = "7";
        Show(c.lock);
        EXPECT_FALSE(lock.ControlsFit());
        EXPECT_FALSE(lock._isSchedule);
        EXPECT_TRUE(log.Contains("the lock stays disarmed"));
        lock.Press(0);
        EXPECT_EQ(lock._currentList, lock._defaultList);
    }
}

TEST_F(CodeLockTest, BlackBoardCaseRattlesUntilTheDiscThenOpensItsDoors) {
    BlackBoardCase1& box = *Play().Find("UICanvas/BlackBoardCase1")->GetComponent<BlackBoardCase1>();
    Show("BlackBoardCase1");
    const std::string at = "UICanvas/BlackBoardCase1/case/";
    box.Press(1);
    EXPECT_FALSE(Play().IsActive(at + "1"));
    EXPECT_TRUE(Play().IsActive(at + "half1"));
    // Seven frames are about 0.109 s, just past the rattle's 0.1 s.
    engine.Frames(7);  // 0.1 s
    EXPECT_TRUE(Play().IsActive(at + "1"));
    EXPECT_FALSE(Play().IsActive(at + "half1"));
    EXPECT_EQ(box._currentList, (std::vector<int>{0, 0, 0, 0, 0, 1}));  // the rattle counts

    Solve("BlackBoardCase1");
    engine.Frames(64);
    EXPECT_FALSE(Flag(ConditionType::InputBlackBoardCase1));  // no disc yet

    Used(ItemType::Disc1);
    Hide("BlackBoardCase1");
    Show("BlackBoardCase1");
    Solve("BlackBoardCase1");
    // 40 frames (0.625 s) cover the idle time but not the delay before the doors open; the 64
    // frames further down cover that.
    engine.Frames(40);
    EXPECT_TRUE(Flag(ConditionType::InputBlackBoardCase1));
    EXPECT_FALSE(Play().IsActive(at + "open1"));
    engine.Frames(64);
    EXPECT_TRUE(Play().IsActive(at + "open1"));
    EXPECT_TRUE(Play().IsActive(at + "open1/item"));           // the chalk, not yet got
    EXPECT_TRUE(Play().IsActive("UICanvas/BlackBoardCase1"));  // the case closes nothing

    // Shown again: closed, and each door opens its own compartment.
    Hide("BlackBoardCase1");
    Show("BlackBoardCase1");
    EXPECT_FALSE(Play().IsActive(at + "open1"));
    EXPECT_TRUE(Play().IsActive(at + "1"));
    // Once solved, a press opens a door instead of rattling it, whereas ToolboxInput4 ignores
    // presses after success.
    box.Press(2);
    EXPECT_TRUE(Play().IsActive(at + "open2"));
    EXPECT_FALSE(Play().IsActive(at + "2"));
    // Opening one compartment closes the other, and the closed door 2 shows again.
    box.Press(1);
    EXPECT_TRUE(Play().IsActive(at + "open1"));
    EXPECT_FALSE(Play().IsActive(at + "open2"));
    EXPECT_TRUE(Play().IsActive(at + "2"));
}

}  // namespace
}  // namespace veyra::game
