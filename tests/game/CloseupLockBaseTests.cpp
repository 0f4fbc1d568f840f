// The close-up lock on a small fixture: press variants and wraps, the sliding window, the
// pause before a judgement, prerequisites, and the order of a success with the opening's
// delayed start run by the close-up's own routine.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/CloseupLockBase.h"
#include "game/closeups/ContainerLocks.h"

namespace veyra::game {
namespace {

/// Records what the lock asks of the game, in order.
struct FakeServices : LockServices {
    // The three sets are the answers given to the lock and are filled by the tests; the call list
    // is what the lock did in return. Vibrations are counted apart so that presses do not disturb
    // the exact comparison of the call order.
    std::set<ItemType> used, got;
    std::set<ConditionType> complete;
    std::vector<std::string> calls;
    int vibrations = 0;

    bool IsUsed(ItemType t) const override { return used.count(t) > 0; }
    bool IsGot(ItemType t) const override { return got.count(t) > 0; }
    bool IsComplete(ConditionType t) const override { return complete.count(t) > 0; }
    void Complete(ConditionType t) override {
        // The flag is kept as well as logged, so a later query sees it as complete, also from
        // another lock in the same test.
        complete.insert(t);
        calls.push_back("complete " + std::to_string(static_cast<int>(t)));
    }
    void RemoveItem(ItemType t) override {
        // Marks the item used but leaves it in the got set, so an item can be both.
        used.insert(t);
        calls.push_back("remove " + std::to_string(static_cast<int>(t)));
    }
    void Vibrate() override { ++vibrations; }
    void BlockAndHide(float s) override { calls.push_back("block " + std::to_string(s)); }
    // Delay stays the game's: a routine on the close-up.
};

/// A lock close-up reduced to the lock: judged every frame, opening recorded.
class TestLockCloseup : public Component, public CloseupLockBase {
public:
    // Component is the first base and is therefore built before the lock base, which receives this
    // object as its owner. Swapping the two bases would hand over a component not yet constructed.
    TestLockCloseup(LockSettings s, std::vector<int> answer, std::vector<int> answer2 = {})
        : CloseupLockBase(*this, std::move(s), std::move(answer), std::move(answer2)) {}
    // The lock's clock moves on only through this call, so a test that presses without running
    // frames never reaches a judgement.
    void Update() override { Judge(Time::DeltaTime()); }
    void StartOpening() override { openedAt = Time::Now(); }
    void OnDialChanged(int index, int value) override { labels.push_back({index, value}); }

    // Negative means the opening has not started; otherwise it is the engine time at which it did.
    double openedAt = -1.0;
    std::vector<std::pair<int, int>> labels;
};

// The services belong to the test, not to a lock. Locks made earlier in a test stay in the world
// and go on being judged with the same services, so check one before making the next.
struct CloseupLockTest : ::testing::Test {
    Engine engine;
    LogCapture log;
    FakeServices services;

    TestLockCloseup* Make(LockSettings s, std::vector<int> answer, std::vector<int> answer2 = {}) {
        GameObject* o = GameObject::Create("Lock");
        auto* lock = o->AddComponent<TestLockCloseup>(std::move(s), std::move(answer), std::move(answer2));
        // The fake must be in place before the first frame, since that frame already judges the
        // lock.
        lock->SetServices(services);
        engine.Frames(1);  // started, and one judgement of the rest entry
        return lock;
    }
    static LockSettings Dials(int places, DialStep step = DialStep::Up, int rest = 0) {
        LockSettings s;
        s.places = places;
        s.step = step;
        s.restValue = rest;
        return s;
    }
    static LockSettings Window(int places) {
        LockSettings s;
        s.entry = LockEntry::Window;
        s.places = places;
        return s;
    }
    /// Frames from the last press until the lock succeeds (-1: not within 2 s).
    int FramesToSuccess(TestLockCloseup* lock) {
        for (int n = 1; n <= 128; ++n) {
            engine.Frames(1);
            if (!lock->IsSchedule()) return n;
        }
        return -1;
    }
};

// Digits wrap from 9 to 0 and even digits from 8 to 0, while a valve counts down and wraps from 0
// to 2. The press lists run past the wrap to show that counting goes on normally after it.
TEST_F(CloseupLockTest, DialPressesStepAndWrapByVariant) {
    struct Case {
        const char* name;
        DialStep step;
        int rest;
        std::vector<int> values;  // dial 1 after each press
    };
    const Case cases[] = {
        {"digits", DialStep::Up, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
        {"even digits", DialStep::UpTwo, 0, {2, 4, 6, 8, 0, 2}},
        {"valves", DialStep::Down, 2, {1, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the middle dial is turned, so the entry can never become 9 9 9 and the lock stays
        // unsolved throughout.
        TestLockCloseup* lock = Make(Dials(3, c.step, c.rest), {9, 9, 9});
        EXPECT_EQ(lock->_currentList, std::vector<int>(3, c.rest));
        for (size_t i = 0; i < c.values.size(); ++i) {
            lock->PushButton(1);
            EXPECT_EQ(lock->_currentList[1], c.values[i]) << "press " << i + 1;
            // A press sets the clock to this value and does not subtract from it: after eleven
            // presses it is still -0.05 s.
            EXPECT_FLOAT_EQ(lock->_time, -0.05f);
        }
        EXPECT_EQ(lock->_currentList[0], c.rest);
        EXPECT_EQ(lock->_currentList[2], c.rest);
        // The close-up is told the dial and its new value, so that the picture can follow the
        // entry.
        EXPECT_EQ(lock->labels.back(), std::make_pair(1, c.values.back()));
        // An index past the dials changes nothing.
        const std::vector<int> before = lock->_currentList;
        // With three dials the valid indices are 0 to 2, so these are the nearest ones outside on
        // both sides.
        lock->PushButton(3);
        lock->PushButton(-1);
        EXPECT_EQ(lock->_currentList, before);
    }
}

TEST_F(CloseupLockTest, VibrationIsASetting) {
    LockSettings quiet = Dials(4);
    quiet.vibrate = false;
    // The quiet lock is checked first, while the shared count is still zero; the dial and the
    // window then add one each.
    Make(quiet, {1, 1, 1, 1})->PushButton(0);
    EXPECT_EQ(services.vibrations, 0);
    Make(Dials(4), {1, 1, 1, 1})->PushButton(0);
    Make(Window(9), {1, 1, 1, 1, 1, 1, 1, 1, 1})->PushButton(4);
    EXPECT_EQ(services.vibrations, 2);
}

TEST_F(CloseupLockTest, TheNineKeyWindowHoldsTheLastNinePressesOldestFirst) {
    TestLockCloseup* lock = Make(Window(9), {3, 4, 5, 6, 7, 8, 9, 1, 2});
    // The entry starts with a -1, which no key writes, in its last place. It is pushed out like
    // any other value as presses come in.
    EXPECT_EQ(lock->_arr, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, -1}));
    EXPECT_FALSE(lock->IsCorrect());
    const int presses[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
    for (int v : presses) {
        lock->PushButton(v);
        EXPECT_FLOAT_EQ(lock->_time, 0.0f);
    }
    // Eleven presses into nine places: the first nine replace the starting values, the tenth drops
    // the leading 1 and the eleventh the 2, leaving 3 to 9 and then 1, 2.
    EXPECT_EQ(lock->_arr, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 1, 2}));
    EXPECT_EQ(lock->_arr.size(), 9u);
}

TEST_F(CloseupLockTest, ARightEntryIsAcceptedOnlyAfterThePause) {
    // Dial presses leave -0.05 s, window presses 0: 0.56 s and 0.51 s after the last press.
    // At 1/64 s a frame that is the 36th (0.5625 s) and the 33rd (0.516 s) frame.
    {
        TestLockCloseup* lock = Make(Dials(2), {1, 1});
        lock->PushButton(0);
        lock->PushButton(1);
        // From -0.05 s, 35 frames bring the clock to about 0.497 s and the 36th to 0.5125 s, the
        // first value past the pause.
        EXPECT_EQ(FramesToSuccess(lock), 36);
    }
    {
        TestLockCloseup* lock = Make(Window(3), {1, 2, 3});
        lock->PushButton(1);
        lock->PushButton(2);
        lock->PushButton(3);
        // From 0, 32 frames give exactly 0.5 s, which is not yet enough, so the success falls on
        // the 33rd.
        EXPECT_EQ(FramesToSuccess(lock), 33);
    }
    {
        // A press during the pause starts it again.
        TestLockCloseup* lock = Make(Window(3), {2, 3, 3});
        lock->PushButton(2);
        lock->PushButton(3);
        // Thirty frames are about 0.47 s. The next press completes 2 3 3; had it not restarted the
        // clock, the success would come 3 frames later instead of 33.
        engine.Frames(30);
        lock->PushButton(3);
        EXPECT_TRUE(lock->IsSchedule());
        EXPECT_EQ(FramesToSuccess(lock), 33);
    }
}

TEST_F(CloseupLockTest, PrerequisitesGateARightEntry) {
    struct Case {
        const char* name;
        LockSettings settings;
        std::set<ItemType> used, got;
        std::set<ConditionType> complete;
        bool opens;
    };
    LockSettings twoUsed = Dials(1);
    twoUsed.needsUsed = {ItemType::Fude1, ItemType::Ink1};
    LockSettings got = Dials(1);
    got.needsGot = {ItemType::MusicNote1};
    LockSettings flag = Dials(1);
    flag.needsComplete = ConditionType::InputFan4;
    LockSettings never = Dials(1);
    never.neverOpens = true;
    const Case cases[] = {
        {"both used", twoUsed, {ItemType::Fude1, ItemType::Ink1}, {}, {}, true},
        {"one of two used", twoUsed, {ItemType::Ink1}, {}, {}, false},
        {"got", got, {}, {ItemType::MusicNote1}, {}, true},
        {"got but as used", got, {ItemType::MusicNote1}, {}, {}, false},
        {"flag", flag, {}, {}, {ConditionType::InputFan4}, true},
        {"flag missing", flag, {}, {}, {}, false},
        {"never opens", never, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three sets are replaced for each case, so neither an item nor a flag from the case
        // before can satisfy this one.
        services.used = c.used;
        services.got = c.got;
        services.complete = c.complete;
        TestLockCloseup* lock = Make(c.settings, {1});
        // One press turns the single dial from 0 to 1, which is the right entry, so the
        // prerequisite alone decides the result. The 120 frames that follow are far past the 36 a
        // dial needs.
        lock->PushButton(0);
        engine.Frames(120);
        EXPECT_EQ(!lock->IsSchedule(), c.opens);
        // A wrong entry or a missing prerequisite leaves the entry as it was.
        if (!c.opens) {
            // The dial still shows 1: a refused entry is not put back to rest as a solved one is.
            EXPECT_EQ(lock->_currentList, std::vector<int>{1});
        }
    }
}

TEST_F(CloseupLockTest, ASecondAnswerOpensToo) {
    // The entry matches the second answer and not the first, and takes the same 33 frames.
    TestLockCloseup* lock = Make(Window(2), {1, 2}, {3, 3});
    lock->PushButton(3);
    lock->PushButton(3);
    EXPECT_EQ(FramesToSuccess(lock), 33);
}

TEST_F(CloseupLockTest, SuccessBlocksSavesDisarmsResetsThenOpensHalfASecondLater) {
    LockSettings s = Dials(4);
    s.blockTime = 3.0f;
    s.flag = ConditionType::InputSuitcase2;
    s.needsGot = {ItemType::MusicNote1};
    s.consumes = ItemType::MusicNote1;
    services.got = {ItemType::MusicNote1};
    TestLockCloseup* lock = Make(s, {0, 0, 0, 1});
    lock->PushButton(3);
    ASSERT_EQ(FramesToSuccess(lock), 36);
    const double successAt = Time::Now();

    // Compared as a whole list, so the order counts: touches are blocked first, then the item is
    // taken, then the flag is set. The numbers go through to_string on both sides, so 3 s reads
    // the same in each.
    EXPECT_EQ(services.calls, (std::vector<std::string>{
                                  "block " + std::to_string(3.0f),
                                  "remove " + std::to_string(static_cast<int>(ItemType::MusicNote1)),
                                  "complete " + std::to_string(static_cast<int>(ConditionType::InputSuitcase2)),
                              }));
    EXPECT_EQ(lock->_currentList, lock->_defaultList);
    // The reset must copy the rest values. If both lists shared storage, the next press would
    // change the rest entry too.
    EXPECT_NE(lock->_currentList.data(), lock->_defaultList.data());
    EXPECT_LT(lock->openedAt, 0.0);

    engine.Frames(32);
    // 32 frames of 1/64 s are exactly 0.5 s, and 1/64 has an exact binary form, so the times can
    // be compared this strictly.
    EXPECT_DOUBLE_EQ(lock->openedAt, successAt + 0.5);

    // Solved: the right entry again opens nothing; a window ignores presses.
    lock->PushButton(3);
    engine.Frames(120);
    EXPECT_EQ(services.calls.size(), 3u);
}

TEST_F(CloseupLockTest, AWindowIgnoresPressesOnceSolved) {
    TestLockCloseup* lock = Make(Window(2), {4, 5});
    lock->PushButton(4);
    lock->PushButton(5);
    ASSERT_EQ(FramesToSuccess(lock), 33);
    lock->PushButton(6);
    // Success has put the window back to its rest entry. If the press of 6 had been taken, it
    // would read -1, 6.
    EXPECT_EQ(lock->_arr, (std::vector<int>{0, -1}));
}

TEST_F(CloseupLockTest, TheOpeningNeverStartsOnAClosedCloseup) {
    TestLockCloseup* lock = Make(Dials(1), {1});
    lock->PushButton(0);
    ASSERT_EQ(FramesToSuccess(lock), 36);
    // Switched off within the half second between success and opening. The delay runs as a routine
    // on this object, so it must end with it; 64 frames are twice the delay.
    lock->gameObject()->SetActive(false);
    engine.Frames(64);
    EXPECT_LT(lock->openedAt, 0.0);
}

TEST_F(CloseupLockTest, TheTypewriterWritesItsSecondWindowOnceItsFlagIsComplete) {
    LockSettings s = Window(6);
    s.typewriter = true;
    s.secondWindowPlaces = 7;
    s.secondWindowFlag = ConditionType::Escape;
    s.neverOpens = true;
    // No answer is needed, as this lock never opens. Unlike the nine-key window, both windows
    // start as plain zeros.
    TestLockCloseup* lock = Make(s, {});
    EXPECT_EQ(lock->_arr, std::vector<int>(6, 0));
    EXPECT_EQ(lock->_arr2, std::vector<int>(7, 0));
    lock->PushButton(5);
    EXPECT_FLOAT_EQ(lock->_time, -0.05f);
    services.complete = {ConditionType::Escape};
    // With the flag complete the press goes to the second window alone, so the first still ends in
    // the 5 typed before. The windows are never written by the same press.
    lock->PushButton(7);
    EXPECT_EQ(lock->_arr, (std::vector<int>{0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(lock->_arr2, (std::vector<int>{0, 0, 0, 0, 0, 0, 7}));
}

TEST_F(CloseupLockTest, EveryContainerAnswerFitsItsLockAndTheRightCodeOpensIt) {
    struct Case {
        const char* name;
        LockSettings settings;
    };
    const Case cases[] = {
        {"PenCase3d", PenCase3dLock()},
        {"SchoolBag3d3", SchoolBag3d3Lock()},
        {"SchoolBag3d", SchoolBag3dLock()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LockAnswer> row = CloseupAnswers::Load(c.name, c.settings);
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->clue.picture.empty());
        // Grants the items the lock needs used, so that the code is all that is left to decide.
        for (ItemType item : c.settings.needsUsed) services.used.insert(item);
        TestLockCloseup* lock = Make(c.settings, row->values);
        // An answer equal to the rest entry would be right before the player touched anything.
        EXPECT_NE(lock->Entry(), row->values);
        // Entered as a player would: dials stepped from rest, keys pressed in order.
        if (c.settings.entry == LockEntry::Dial) {
            // A dial showing 3 takes three presses from 0. This holds for dials that rest at 0 and
            // go up by one; a lock with another step or rest would need its own count.
            for (size_t i = 0; i < row->values.size(); ++i)
                for (int n = 0; n < row->values[i]; ++n) lock->PushButton(static_cast<int>(i));
        } else {
            for (int v : row->values) lock->PushButton(v);
        }
        // The helper gives -1 when the lock does not open in time, so any positive count means
        // success.
        EXPECT_GT(FramesToSuccess(lock), 0);
        EXPECT_TRUE(services.complete.count(c.settings.flag));
    }
}

// Check returns an empty text for an answer that fits. An answer needs one value per place, values
// the dial or key can produce, and must differ from the dials' rest entry: 2 2 2 is refused for
// valves because they rest at 2, while 0 1 2 is accepted.
TEST_F(CloseupLockTest, AnswersThatCannotBeEnteredAreRefused) {
    LockSettings even = Dials(3, DialStep::UpTwo);
    LockSettings valves = Dials(3, DialStep::Down, 2);
    struct Case {
        const char* name;
        LockSettings settings;
        std::vector<int> answer;
        bool fits;
    };
    const Case cases[] = {
        {"digits", Dials(4), {0, 0, 0, 9}, true},
        {"too short", Dials(4), {1, 2, 3}, false},
        {"a ten", Dials(2), {10, 0}, false},
        {"rest entry", Dials(2), {0, 0}, false},
        {"odd on even dials", even, {2, 3, 4}, false},
        {"even", even, {8, 0, 2}, true},
        {"valves", valves, {0, 1, 2}, true},
        {"valves at rest", valves, {2, 2, 2}, false},
        {"keys", Window(3), {1, 9, 9}, true},
        {"key zero", Window(3), {0, 1, 2}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CloseupAnswers::Check(c.settings, c.answer).empty(), c.fits) << c.name;
}

TEST_F(CloseupLockTest, TheSuitcaseRowThatTheMusicNoteShowsFitsFourDigitDials) {
    // Loaded against plain four-digit settings, so the row must have four values that such dials
    // can show; its clue must name the close-up where the player finds the code.
    const std::optional<LockAnswer> row = CloseupAnswers::Load("Suitcase3d", Dials(4));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->clue.closeup, "MusicNote");
}

TEST_F(CloseupLockTest, AMissingRowIsLoudAndAnswersNothing) {
    // A missing row gives an empty result and a log entry naming the lock, so the caller must test
    // the result before reading its values.
    EXPECT_FALSE(CloseupAnswers::Load("NoSuchLock", Dials(4)));
    EXPECT_TRUE(log.Contains("Close-up lock NoSuchLock: no answer in the answer file"));
}

}  // namespace
}  // namespace veyra::game
