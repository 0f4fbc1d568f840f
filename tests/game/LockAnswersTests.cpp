// The answer file against the locks that read it: every lock of the room has an entry that
// fits its class, each rule of the form refuses what breaks it, and the clues point at views
// and pictures that exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "game/core/ItemType.h"
#include "game/locks/LockAnswers.h"
#include "game/room1/Room1Views.h"

namespace veyra::game {
namespace {

// Checks the locks' answers at two levels: answers built by hand go straight to CheckAnswer, and
// the real file goes through Parse and Load. CheckAnswer returns an empty text for an answer that
// fits its form and a reason for one that doesn't, while Parse and Load report failure through
// their result and an error text or log line. The two builders fill just the fields a case needs
// and leave the others at their defaults. Each test has its own engine and log capture, so log
// counts start afresh.
LockAnswer Values(std::vector<int> values, std::vector<std::string> glyphs = {},
                  std::vector<std::string> colours = {}) {
    LockAnswer a;
    a.values = std::move(values);
    a.glyphs = std::move(glyphs);
    a.colours = std::move(colours);
    return a;
}

LockAnswer Letters(std::vector<std::string> letters, std::vector<std::string> alphabet = {}) {
    LockAnswer a;
    a.letters = std::move(letters);
    a.alphabet = std::move(alphabet);
    return a;
}

struct LockAnswersTest : ::testing::Test {
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failure
    // the caller goes on with whatever was parsed, possibly an empty map.
    std::map<std::string, LockAnswer> FileLocks() {
        auto asset = engine.assets().LoadNow<TextAsset>(LockAnswers::kAssetKey);
        EXPECT_TRUE(asset);
        std::map<std::string, LockAnswer> locks;
        std::string error;
        // Testing `asset` first keeps a missing file from being dereferenced, so it shows as a
        // failed test and not a crash.
        EXPECT_TRUE(asset && LockAnswers::Parse(asset->text, "GameScene", locks, error)) << error;
        return locks;
    }
    Engine engine;
    LogCapture log;
};

TEST_F(LockAnswersTest, EveryLockOfTheRoomLoadsAFittingAnswer) {
    std::map<std::string, LockAnswer> locks = FileLocks();
    // The count complements the loop: the loop finds a form without a fitting entry, and the count
    // finds an entry in the file that no form asks for.
    EXPECT_EQ(locks.size(), FirstRoomLockForms().size());
    for (const LockForm& form : FirstRoomLockForms()) {
        SCOPED_TRACE(std::string(form.lock));
        EXPECT_TRUE(LockAnswers::Load("GameScene", std::string(form.lock)).has_value());
    }
    // Load's complaints start with "Lock ", so none may have been logged for any of the forms.
    EXPECT_EQ(log.Count("Lock "), 0);
}

TEST_F(LockAnswersTest, FormsRefuseWhatDoesNotFit) {
    // The lookups are dereferenced without a check, so each name used here has to stay in the
    // table of lock forms.
    auto dials = *FindLockForm("LockerInput1_1");
    auto blank = *FindLockForm("LockerLeftInput3");
    auto window = *FindLockForm("LockerInput1_2");
    auto toolbox = *FindLockForm("ToolboxInput4");
    auto digits = *FindLockForm("LockerInput4");
    auto letters = *FindLockForm("LockerInput2");
    auto word = *FindLockForm("PcInput1");
    auto rotary = *FindLockForm("SafeInput2");
    const std::vector<std::string> six = {"A", "E", "L", "M", "P", "T"};
    auto small = *FindLockForm("SampleStrInput");
    const std::vector<std::string> abcd = {"a", "b", "c", "d"};
    // Each case should break a single rule, since the loop below accepts any reason and a second
    // mistake would hide the loss of the rule meant. For the rotary lock the other angles are
    // multiples of 36, so 250 is the one off the steps, and 360 is on a step but outside the turn.
    // The toolbox keeps its latest presses, so an answer beginning with the end of the default
    // entry would be complete after fewer presses than it has values.
    struct Case {
        const char* what;
        LockForm form;
        LockAnswer answer;
    } const cases[] = {
        {"too short", dials, Values({1, 2, 3})},
        {"too long", dials, Values({1, 2, 3, 4, 1})},
        {"dial past its pictures", dials, Values({1, 2, 3, 5})},
        {"blank on a dial that never shows blank", dials, Values({0, 2, 3, 4})},
        {"wrap-to-blank dial past 8", blank, Values({9, 0, 4})},
        {"window value 0", window, Values({1, 2, 0, 3, 1})},
        {"window value past the buttons", window, Values({1, 2, 4, 3, 1})},
        {"digit 10", digits, Values({1, 10, 2})},
        {"dials at their default", digits, Values({0, 0, 0})},
        {"window met by the default's tail", toolbox, Values({2, 1, 1, 1, 1, 1})},
        {"letter off the dials", letters, Letters({"L", "A", "M", "Q"}, six)},
        {"five letters on the dials", letters, Letters({"L", "A", "M", "P"}, {"A", "E", "L", "M", "P"})},
        {"letters not starting with A", letters, Letters({"L", "E", "M", "P"}, {"E", "A", "L", "M", "P", "T"})},
        {"a letter listed twice", letters, Letters({"L", "A", "M", "P"}, {"A", "L", "L", "M", "P", "T"})},
        {"letters at their default", letters, Letters({"A", "A", "A", "A"}, six)},
        {"a capital on small-letter dials", small, Letters({"c", "A", "d", "b"}, abcd)},
        {"small letters at their default", small, Letters({"a", "a", "a", "a"}, abcd)},
        {"six-letter word", word, Letters({"L", "A", "N", "T", "E", "R"})},
        {"lower-case word", word, Letters({"l", "A", "N", "T", "E", "R", "N"})},
        {"angle off the steps", rotary, Values({108, 0, 250, 36, 324, 180, 72})},
        {"angle of a full turn", rotary, Values({108, 0, 360, 36, 324, 180, 72})},
        {"glyphs for fewer values", dials, Values({3, 1, 4, 2}, {"a", "b", "c"})},
        {"not a colour", window, Values({2, 3, 1, 3, 2}, {}, {"#ff0000", "red", "#00ff00"})},
    };
    // Any text but an empty one counts as a refusal; which reason was given is not compared.
    for (const Case& c : cases) EXPECT_NE(CheckAnswer(c.form, c.answer), "") << c.what;
    // The neighbours of those cases that do fit.
    EXPECT_EQ(CheckAnswer(blank, Values({8, 0, 1})), "");
    EXPECT_EQ(CheckAnswer(toolbox, Values({3, 1, 2, 2, 3, 1})), "");
    // Zeros are allowed here as long as the whole answer differs from the default: {9, 0, 0} fits
    // where {0, 0, 0} does not.
    EXPECT_EQ(CheckAnswer(digits, Values({9, 0, 0})), "");
    EXPECT_EQ(CheckAnswer(small, Letters({"c", "a", "d", "b"}, abcd)), "");
}

TEST_F(LockAnswersTest, CluesAndControlsTellTheAnswersApart) {
    // Not const, because the lookups below use operator[]. A lock missing from the file becomes an
    // empty entry, which then fails the checks instead of stopping the test.
    std::map<std::string, LockAnswer> locks = FileLocks();
    const auto& door = locks["DoorSwitch"].values;
    // Each of the values 1 to 4 has to occur at least once in the answer; repeats are fine.
    for (int v = 1; v <= 4; ++v) EXPECT_NE(std::count(door.begin(), door.end(), v), 0) << "DoorSwitch misses " << v;
    EXPECT_EQ(locks["DoorSwitch"].targets.size(), 4u);
    for (const char* fish : {"LockerInput1_2", "LockerInput1_3"}) {
        const auto& colours = locks[fish].colours;
        // A set drops duplicates, so equal sizes mean that no two colours of the lock are the
        // same. The glyphs below are compared in the same way.
        EXPECT_EQ(std::set<std::string>(colours.begin(), colours.end()).size(), colours.size()) << fish;
    }
    for (const auto& [name, a] : locks) {
        SCOPED_TRACE(name);
        std::set<std::string> glyphs(a.glyphs.begin(), a.glyphs.end());
        EXPECT_EQ(glyphs.size(), a.glyphs.size());
        // A clue is found either in a view of the room or in an item's close-up. An empty close-up
        // name means the view, which must be one of the room's fields; otherwise the name must be
        // that of an ItemType. The picture has to exist in both cases.
        if (a.clue.closeup.empty())
            EXPECT_NE(std::find(std::begin(kRoom1ViewFields), std::end(kRoom1ViewFields), a.clue.view),
                      std::end(kRoom1ViewFields));
        else
            EXPECT_TRUE(EnumFromName<ItemType>(a.clue.closeup).has_value());
        EXPECT_NE(engine.assets().Find(AssetKind::Picture, a.clue.picture), nullptr);
    }
}

TEST_F(LockAnswersTest, BadFileAndEntriesAreRefused) {
    std::map<std::string, LockAnswer> locks;
    std::string error;
    // The four texts go wrong one level deeper each time: the root is a list, the scene has no
    // locks, an answer holds a text among its numbers, and a clue is a number.
    EXPECT_FALSE(LockAnswers::Parse("[1]", "GameScene", locks, error));
    EXPECT_FALSE(LockAnswers::Parse(R"({"GameScene": {}})", "GameScene", locks, error));
    EXPECT_FALSE(
        LockAnswers::Parse(R"({"GameScene": {"locks": {"A": {"answer": [1, "x"]}}}})", "GameScene", locks, error));
    EXPECT_FALSE(LockAnswers::Parse(R"({"GameScene": {"locks": {"A": {"answer": [1], "clue": 3}}}})", "GameScene",
                                    locks, error));
    // An unknown lock and an unknown scene are told apart: the first call has a real scene and the
    // second a real lock, and each must log its own error.
    EXPECT_FALSE(LockAnswers::Load("GameScene", "NoSuchLock").has_value());
    EXPECT_FALSE(LockAnswers::Load("NoScene", "LockerInput1_1").has_value());
    EXPECT_TRUE(log.Contains("Lock NoSuchLock: no such lock class", LogKind::Error));
    EXPECT_TRUE(log.Contains("Lock LockerInput1_1: the answer file has no locks for NoScene", LogKind::Error));
}

}  // namespace
}  // namespace veyra::game
