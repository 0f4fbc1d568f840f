// The hints: the current row chosen by the progress flags, the chair's stand-ins, the
// saved shown flags, and which window the reward opens (text or answer).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "game/GameMain.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/CsvManager.h"
#include "game/core/GameController.h"
#include "game/core/HintManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game {
namespace {

using Hint = HintManager::Hint;

// Starts every fixture table here. A hint's id is not a column: it follows from the row's place,
// so the first row under this header is hint 3001, the second 3002, and so on.
constexpr const char* kHeader = "conditionId,conditionKey,text,fileName\n";

/// A hint manager over fixture tables: every language's table is `english` unless given.
struct HintTest : test::SaveFixture {
    // Writes the tables before the roots and managers are set up, so that the managers find the
    // fixture's files. A test calls it once, first, since `manager` is null until then.
    void Start(const std::string& english, const std::string& japanese = "") {
        for (const char* key : {"Hint", "Hint_English", "Hint_Simplified", "Hint_Traditional", "Hint_Korean"}) {
            // Only the table named "Hint" can differ; an empty `japanese` leaves all five tables
            // with the same rows.
            const std::string text = std::string(key) == "Hint" && !japanese.empty() ? japanese : english;
            tables.Write(std::string("builtin/CsvData/") + key + ".csv", text);
        }
        // These three tables get a header line and no rows.
        for (const char* other : {"Sentence", "Condition", "ItemName"})
            tables.Write(std::string("builtin/CsvData/") + other + ".csv", "English\n");
        engine.assets().SetRoots({tables.Path()});
        // 2 picks "Hint_English", so the tests read the `english` text until they store another
        // language.
        DataManager::SetInt("UserLanguage", 2);
        RegisterGameComponents();
        CreateFlagManagers();
        GameObject::Create("CsvManager")->AddComponent<CsvManager>();
        manager = GameObject::Create("HintManager")->AddComponent<HintManager>();
        // Stands in for the real window. It notes the value of NextAnswerFlg at the moment of
        // opening, which is what tells a text window from an answer, and hands a plain object to
        // the callback so the manager can go on as if a window had opened.
        HintManager::openWindow = [this](const Hint& hint, std::function<void(GameObject*)> onOpened) {
            windows.push_back({hint.id, manager->NextAnswerFlg});
            if (onOpened) onOpened(GameObject::Create("window"));
        };
        engine.Frames(1);
    }
    int Current() const { return manager->GetHint().id; }

    // One call of openWindow: the hint's id, and whether the answer was due when it was called.
    struct Window {
        int id;
        bool answer;
        bool operator==(const Window&) const = default;
    };

    // Declared before the engine, so it is destroyed after it: the folder outlives the engine that
    // reads from it.
    veyra::test::TempDir tables;
    Engine engine;
    LogCapture log;
    // Owned by its game object. A test that destroys that object must point this at the new
    // manager before using it again.
    HintManager* manager = nullptr;
    std::vector<Window> windows;
};

TEST_F(HintTest, TheCurrentHintIsTheFirstRowNoneOfWhoseFlagsIsSet) {
    // The rows become hints 3001 to 3007. The third pairs its numbers and kinds by position: item
    // 1005 used, or flag 2001's neighbour 2003 complete. The fourth waits for its own shown flag,
    // so its number 0 names nothing.
    Start(std::string(kHeader) +
          "2001,isComplate,finish 2001,\n"
          "1005,isGet,get the disc,\n"
          "1005|2003,isUse|isComplate,use the disc or finish 2003,1\n"
          "0,seen,read me once,\n"
          "1201,isGet,find the fish,\n"
          ",,no kinds: never current,\n"
          "2010,isComplate,the last one,\n");
    ConditionManager& conditions = *ConditionManager::instance();
    ItemManager& items = *ItemManager::instance();
    struct Step {
        const char* what;
        std::function<void()> act;
        int current;
    };
    // The steps build on each other and must stay in order. At the fourth, for example, item 1005
    // is used while flag 2003 is still unset; that one flag is enough to pass hint 3003 and reach
    // 3004.
    const std::vector<Step> steps = {
        {"nothing done", [] {}, 3001},
        {"2001 done", [&] { conditions.ComplateCondition(ConditionType(2001)); }, 3002},
        {"the disc got", [&] { items.AddItem(ItemType(1005), false); }, 3003},
        {"one of two flags is enough", [&] { items.RemoveItem(ItemType(1005)); }, 3004},
        {"its own text shown", [&] { manager->ShowHint(manager->GetHint(3004)); }, 3005},
        {"a bonus object found; the row without kinds is passed over",
         [&] { BonusManager::instance()->SetFound(BonusManager::BonusType::Fish); }, 3007},
        {"every row done", [&] { conditions.ComplateCondition(ConditionType(2010)); }, 0},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Current(), step.current) << step.what;
    }
    // With no row left, GetHint returns an empty hint with id 0 rather than the last row.
    const Hint none = manager->GetHint();
    EXPECT_TRUE(none.text.empty() && none.fileName.empty() && !none.isOpen && !none.isOpen2);

    // Asking by id ignores progress: hint 3003 was passed long ago and can still be read.
    const Hint third = manager->GetHint(3003);
    EXPECT_EQ(third.text, "use the disc or finish 2003");
    EXPECT_EQ(third.fileName, "1");
    EXPECT_EQ(manager->GetHint(3004).isOpen, true);
}

TEST_F(HintTest, RowsWhoseNumbersAndKindsDoNotPairUpAreSkippedWithAnError) {
    // A skipped row still takes up its number. The two bad rows are 3001 and 3002, so the
    // well-formed one stays 3003 and no id shifts.
    Start(std::string(kHeader) +
          "2001|2002,isComplate,two numbers and one kind,\n"
          "20x1,isComplate,not a number,\n"
          "2003,isComplate,well formed,\n");
    EXPECT_EQ(Current(), 3003);
    EXPECT_TRUE(log.Contains("hint 3001 has more numbers than kinds", LogKind::Error));
    EXPECT_TRUE(log.Contains("hint 3002 names the flag \"20x1\"", LogKind::Error));
}

/// 160 rows, row r done once flag 2001 + r is set.
std::string ChairTable() {
    // Row 0 waits for flag 2001 and reads "hint 3001"; row 159 waits for 2160 and reads "hint
    // 3160", the highest id the chair's swaps use. Each text holds its own id, so a test can see
    // which row it came from.
    std::string text = kHeader;
    for (int r = 0; r < 160; ++r)
        text += std::to_string(2001 + r) + ",isComplate,hint " + std::to_string(3001 + r) + ",\n";
    return text;
}

TEST_F(HintTest, WhereTheChairStandsSwapsItsFourHints) {
    Start(ChairTable());
    // Rows 3001 to 3023 done: 3024 is current, and with no "Chair" saved it stands at 0.
    for (int n = 2001; n <= 2023; ++n) ConditionManager::instance()->ComplateCondition(ConditionType(n));
    EXPECT_EQ(manager->GetHint().text, "hint 3023");

    struct Case {
        int chair, id, shown;
    };
    // Hints 3024, 3051, 3052 and 3070 depend on the chair. Each keeps its own row at one spot: 1
    // for 3024, 2 for 3051 and 3052, 4 for 3070. At 0 they turn into 3023, 3050, 3050 and 3160; at
    // any other value tried, 3 and -1 included, into 3022. Hint 3025 is not one of them and passes
    // through unchanged.
    const std::vector<Case> cases = {
        {0, 3024, 3023}, {0, 3051, 3050}, {0, 3052, 3050}, {0, 3070, 3160}, {0, 3025, 3025},
        {1, 3024, 3024}, {1, 3051, 3022}, {1, 3052, 3022}, {1, 3070, 3022}, {2, 3024, 3022},
        {2, 3051, 3051}, {2, 3052, 3052}, {2, 3070, 3022}, {4, 3024, 3022}, {4, 3052, 3022},
        {4, 3070, 3070}, {3, 3024, 3022}, {3, 3051, 3022}, {3, 3070, 3022}, {-1, 3052, 3022},
    };
    for (const Case& c : cases) {
        DataManager::SetInt("Chair", c.chair);
        // Calling ChangeHint directly tests hints that progress has not reached; the current row
        // is 3024 throughout.
        const Hint shown = manager->ChangeHint(manager->GetHint(c.id));
        EXPECT_EQ(shown.id, c.shown) << "chair " << c.chair << ", hint " << c.id;
        // The text must change along with the id, which shows that the whole row is swapped.
        EXPECT_EQ(shown.text, "hint " + std::to_string(c.shown)) << "chair " << c.chair << ", hint " << c.id;
    }
    // At spot 1 hint 3024 stands for itself, so the current hint is now its own row.
    DataManager::SetInt("Chair", 1);
    EXPECT_EQ(Current(), 3024);
}

TEST_F(HintTest, SavedFlagsAreKeptOnlyWhenBothListsHoldOneFlagPerRow) {
    Start(std::string(kHeader) + "2001,isComplate,a,\n2002,isComplate,b,1\n");
    struct Case {
        const char* what;
        std::vector<bool> shown, answers;
        bool kept;
    };
    // The table has two rows, so each list must hold two flags. One list of the wrong length
    // discards both: in the second case the shown flags {true, false} would fit, yet they are
    // cleared with the short answers list.
    const std::vector<Case> cases = {
        {"both fit", {true, false}, {false, true}, true},
        {"the answers list is short", {true, false}, {true}, false},
        {"the shown list is long (a table of another version)", {true, true, true}, {false, true}, false},
        {"neither saved", {}, {}, false},
    };
    const std::vector<bool> cleared = {false, false};
    for (const Case& c : cases) {
        // The game starts again on this save.
        Destroy(manager->gameObject());
        // The frame lets the old manager go before the lists are written and a new one reads them.
        engine.Frames(1);
        DataManager::SetList("isOpen", c.shown);
        DataManager::SetList("isOpen2", c.answers);
        // Drops what earlier starts logged, so the reset message checked below can come only from
        // this one.
        log.Clear();
        manager = GameObject::Create("HintManager")->AddComponent<HintManager>();
        engine.Frames(1);
        EXPECT_EQ(manager->_hintFlgs, c.kept ? c.shown : cleared) << c.what;
        EXPECT_EQ(manager->_hintFlgs2, c.kept ? c.answers : cleared) << c.what;
        // Hint 3002 is the second row, so this reads the second answers flag, which is true in the
        // kept case and false once cleared.
        EXPECT_EQ(manager->GetHint(3002).isOpen2, c.kept) << c.what;
        EXPECT_EQ(log.Contains("初期化"), !c.kept) << c.what;
        // A reset is also written back to the save, at the table's length, so the next start finds
        // two lists that fit.
        if (!c.kept) {
            EXPECT_EQ(SavedList("isOpen"), cleared) << c.what;
            EXPECT_EQ(SavedList("isOpen2"), cleared) << c.what;
        }
    }
}

TEST_F(HintTest, TheRewardShowsTheAnswerNextOnlyAfterAHintThatHasOne) {
    Start(std::string(kHeader) + "2001,isComplate,with a picture,1\n2002,isComplate,without,\n");
    // The first reward opens the text while NextAnswerFlg is still false, and the flag is raised
    // afterwards because the row has a picture. The second reward finds it raised and opens the
    // answer.
    EXPECT_TRUE(HintManager::ShowNextHint());
    EXPECT_TRUE(manager->NextAnswerFlg);
    EXPECT_TRUE(manager->hintSprite);
    EXPECT_TRUE(HintManager::ShowNextHint());
    EXPECT_EQ(windows, (std::vector<Window>{{3001, false}, {3001, true}}));
    // Each list marks the first row only. Hint 3001 waits for flag 2001, so showing it does not
    // move progress on.
    EXPECT_EQ(SavedList("isOpen"), (std::vector<bool>{true, false}));
    EXPECT_EQ(SavedList("isOpen2"), (std::vector<bool>{true, false}));

    // The text window closed (which forgets the offer); the next hint has no picture, so
    // every reward shows its text.
    manager->NextAnswerFlg = false;
    // Moves the current hint to 3002, whose fileName is empty, so no answer is offered after its
    // text.
    ConditionManager::instance()->ComplateCondition(ConditionType(2001));
    windows.clear();
    EXPECT_TRUE(HintManager::ShowNextHint());
    EXPECT_FALSE(manager->NextAnswerFlg);
    EXPECT_TRUE(HintManager::ShowNextHint());
    EXPECT_EQ(windows, (std::vector<Window>{{3002, false}, {3002, false}}));

    // Every row done: nothing to show.
    ConditionManager::instance()->ComplateCondition(ConditionType(2002));
    windows.clear();
    EXPECT_FALSE(HintManager::ShowNextHint());
    EXPECT_TRUE(windows.empty());
}

TEST_F(HintTest, HintsTheTableDoesNotHoldAreRefusedWithoutWriting) {
    Start(std::string(kHeader) + "2001,isComplate,only,1\n");
    // The table holds one row, so 3001 is the only valid id. 3000 and 3002 sit just outside it on
    // either side; 0 is the id of the empty hint.
    for (int id : {0, 3000, 3002, -7}) {
        Hint stray;
        stray.id = id;
        // The picture name makes the hint look as if it had an answer, so the refusal must come
        // from the id.
        stray.fileName = "1";
        manager->ShowHint(stray);
        manager->ShowAnswer(stray);
        EXPECT_EQ(manager->GetHint(id).id, 0) << id;
    }
    EXPECT_TRUE(windows.empty());
    EXPECT_FALSE(manager->NextAnswerFlg);
    EXPECT_EQ(manager->_hintFlgs, std::vector<bool>{false});
    EXPECT_EQ(manager->_hintFlgs2, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("HintManager::ShowHint: 3000 has no flag", LogKind::Warning));
    EXPECT_TRUE(log.Contains("HintManager::ShowAnswer: 3002 has no flag", LogKind::Warning));
}

TEST_F(HintTest, TheLanguagePicksTheTableAndTheFlagsStayWithTheirRows) {
    Start(std::string(kHeader) + "0,seen,first,\n0,seen,second,\n", std::string(kHeader) + "0,seen,一,\n0,seen,二,\n");
    struct Case {
        int stored;
        const char* device;
        const char* key;
    };
    // Stored values 1 to 5 pick a table whatever the device says. 0 asks the device, and a
    // language without a table, such as "fr", gets English. The unknown value 7 gets English too,
    // even on a Japanese device.
    const std::vector<Case> cases = {
        {1, "en", "Hint"},
        {2, "ja", "Hint_English"},
        {3, "en", "Hint_Simplified"},
        {4, "en", "Hint_Traditional"},
        {5, "en", "Hint_Korean"},
        {7, "ja", "Hint_English"},
        {0, "ja", "Hint"},
        {0, "ko", "Hint_Korean"},
        {0, "fr", "Hint_English"},
    };
    for (const Case& c : cases) {
        DataManager::SetInt("UserLanguage", c.stored);
        Device::SetSystemLanguageOverride(c.device);
        manager->Localize();
        EXPECT_EQ(manager->csvDataPath, c.key) << c.stored << " " << c.device;
    }
    DataManager::SetInt("UserLanguage", 2);
    manager->Localize();
    // Reads hint 3001 in English. The shown flag belongs to the row's place in the table, so after
    // the change to Japanese the second row is still current.
    manager->ShowHint(manager->GetHint());
    EXPECT_EQ(manager->GetHint().text, "second");
    DataManager::SetInt("UserLanguage", 1);
    manager->Localize();
    EXPECT_EQ(manager->GetHint().text, "二");
    EXPECT_TRUE(manager->GetHint(3001).isOpen);
    EXPECT_EQ(manager->GetHint(3001).text, "一");
}

}  // namespace
}  // namespace veyra::game
