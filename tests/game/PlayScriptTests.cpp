// The game's script expectations and the progress file that seeds a saved state.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "SaveTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/GameMain.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/PlayScripts.h"

namespace veyra::game {
namespace {

// Checks the two ways a script deals with game state: seeding it from a progress text and testing
// it with the game's own expect commands. ApplyProgress works through the flag managers, creating
// them if needed, and reports trouble as a text. Scripts run through a Player bound to the
// fixture's engine, and their reports are searched for the expected wording. The engine starts
// without managers, which some tests rely on.
class PlayScripts : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        RegisterGameComponents();
        // Adds the game's expect commands, which must be known before a script using them is read.
        RegisterPlayScripts();
        engine = std::make_unique<Engine>();
        player = std::make_unique<Player>(*engine);
    }
    void TearDown() override {
        // The player was built on a reference to the engine, so it is destroyed first.
        player.reset();
        engine.reset();
        SaveFixture::TearDown();
    }
    // The name given here is what reports print before the line number, as in "t.play:2:".
    ScriptResult Play(const std::string& script) { return Script::RunText(*player, script, "t.play"); }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Player> player;
};

TEST_F(PlayScripts, ProgressSeedsEverythingThroughTheManagersInOneSave) {
    // Counting starts before any manager exists, so the single save also covers their creation.
    int* saves = CountWrites();
    std::string error = ApplyProgress(R"({
        "conditions": ["ClearScene1", "InputLocker1_1"],
        "got": ["Chalk1", "Cable1"],
        "used": ["Cable1", "Eraser1"],
        "bonus": ["Fish", "Plate"],
        "ints": {"Chair": 3},
        "texts": {"LastRoom": "View2"}
    })");
    // An empty text means success; anything else is the error message.
    ASSERT_EQ(error, "");
    EXPECT_EQ(*saves, 1) << "the managers' saves are gathered into one";

    ConditionManager* conditions = ConditionManager::instance();
    ItemManager* items = ItemManager::instance();
    BonusManager* bonus = BonusManager::instance();
    ASSERT_TRUE(conditions && items && bonus) << "made when no scene has brought them";
    EXPECT_TRUE(conditions->IsComplate(ConditionType::ClearScene1));
    EXPECT_TRUE(conditions->IsComplate(ConditionType::InputLocker1_1));
    EXPECT_FALSE(conditions->IsComplate(ConditionType::Escape));
    // Eraser1 is listed under "used" alone, so its got flag can only come from that.
    EXPECT_TRUE(items->IsGet(ItemType::Eraser1)) << "used implies got";
    EXPECT_EQ(bonus->GetCount(), 2);
    // Index 2 belongs to condition number 2003, counting from 2001.
    EXPECT_EQ(SavedList("isComplate")[2], true);
    EXPECT_EQ(SavedList("isUse")[static_cast<int>(ItemType::Cable1) - 1001], true);
    // Index 9 is the last of the ten bonus flags.
    EXPECT_EQ(SavedList("getBonus")[9], true);
    EXPECT_EQ(Saved()["Chair"], "3");
    EXPECT_EQ(Saved()["LastRoom"], "View2");

    // The progress text above selects nothing, so the selection is set directly for the
    // expectation that follows.
    items->_currentItemType = ItemType::Chalk1;
    ScriptResult result = Play(
        "expect flag ClearScene1 true\n"
        "expect flag Escape false\n"
        "expect item Chalk1 selected\n"
        "expect item Chalk1 got\n"
        "expect item Cable1 used\n"
        "expect item Pencil1 none\n");
    EXPECT_TRUE(result.ok) << result.report;
}

TEST_F(PlayScripts, ProgressWithAnyWrongNameChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"conditions": ["ClearScene1", "ClearScen2"]})", "\"conditions\": unknown condition \"ClearScen2\""},
        {R"({"conditions": ["Not"]})", "unknown condition \"Not\""},
        {R"({"conditions": "Escape"})", "\"conditions\" must be a list of names"},
        {R"({"got": ["Chalk1", 1016]})", "must be a list of names, found 1016"},
        {R"({"got": ["Clock"]})", "unknown item \"Clock\""},  // a close-up kind, not an item
        {R"({"used": ["Chalk"]})", "unknown item \"Chalk\""},
        {R"({"bonus": ["Whale"]})", "unknown bonus object \"Whale\""},
        {R"({"ints": {"Chair": 1.5}})", "\"Chair\" must be a 32-bit whole number, found 1.5"},
        {R"({"ints": {"Chair": 3000000000}})", "32-bit whole number"},
        {R"({"ints": {"isComplate": 1}})", "\"isComplate\" is kept by a manager"},
        {R"({"texts": {"": "x"}})", "a key must not be empty"},
        {R"({"texts": {"Memo": 3}})", "\"Memo\" must be a text"},
        {R"({"flags": []})", "unknown member \"flags\""},
        {R"([1, 2])", "expected a JSON object, found array"},
        {R"({"conditions": [)", "not JSON"},
    };
    // Each message must contain the quoted fragment. The first case has a valid name before the
    // wrong one, so a text applied piece by piece would already have changed something.
    for (const auto& [json, fragment] : cases) {
        std::string error = ApplyProgress(json);
        EXPECT_NE(error.find(fragment), std::string::npos) << json << "\n" << error;
    }
    // Checked once after all the cases, since a save by any one of them would have left the file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing saved";
    // Searches the world directly, because instance() would log an error when there is no manager.
    EXPECT_EQ(World::Current().FindFirst<ConditionManager>(), nullptr) << "no manager made";
}

TEST_F(PlayScripts, GameExpectationsReportFileLineExpectedAndFound) {
    // Runs before the managers are created, so even an expectation of false must fail with a
    // report instead of passing by default.
    ScriptResult early = Play("expect flag Escape false\n");
    EXPECT_NE(early.report.find("found no ConditionManager"), std::string::npos) << early.report;

    CreateFlagManagers();
    ItemManager::instance()->AddItem(ItemType::Chalk1, false);
    struct Case {
        const char* script;
        // Counts the commands that passed before the script stopped. When a later line fails, the
        // passing first line gives 1. When a later line cannot be read, the count is 0 although
        // the first line is correct, because the whole script is read before it runs.
        int commandsRun;
        const char* fragment;
    };
    const Case cases[] = {
        {"expect flag Escape false\nexpect flag ClearScene1 true\n", 1,
         "t.play:2: expect flag ClearScene1 true\n  expected flag ClearScene1 true, found false"},
        {"expect item Chalk1 used\n", 0, "t.play:1: expect item Chalk1 used\n  expected item Chalk1 used, found got"},
        {"expect item Chalk1 selected\n", 0, "expected item Chalk1 selected, found got"},
        {"expect item Pencil1 got\n", 0, "expected item Pencil1 got, found none"},
        // Refused when the script is read, before anything runs.
        {"expect flag Escape false\nexpect flag Escap true\n", 0, "t.play:2: unknown condition \"Escap\""},
        {"expect flag Escape yes\n", 0, "expected true or false, found \"yes\""},
        {"expect item Clock got\n", 0, "unknown item \"Clock\""},
        {"expect item Chalk1 taken\n", 0, "expected got, used, selected or none, found \"taken\""},
        {"expect item Chalk1\n", 0, "usage: expect item NAME got|used|selected|none"},
    };
    for (const Case& c : cases) {
        ScriptResult result = Play(c.script);
        EXPECT_FALSE(result.ok) << c.script;
        EXPECT_EQ(result.commandsRun, c.commandsRun) << c.script;
        EXPECT_NE(result.report.find(c.fragment), std::string::npos) << c.script << "\n" << result.report;
    }
    // The usage lines must also appear in the general help, so a script writer can find the added
    // commands.
    for (const char* line : {"expect flag NAME true|false", "expect item NAME got|used|selected|none"})
        EXPECT_NE(Script::HelpText().find(line), std::string::npos) << line;
}

// A picture shown by a loop the script cannot time: waited for, up to the limit.
TEST_F(PlayScripts, UntilActiveRunsFramesUntilTheObjectShowsOrTheLimit) {
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->SetActive(false);
    // Game time carries on from one script to the next. The first waits 0.2 s and gives up; the
    // second then needs only about 0.1 s more, well within its limit of 1 s.
    Tween::DelayedCall(0.3f, [lamp] { lamp->SetActive(true); });
    ScriptResult early = Play("until-active Lamp 0.2\n");
    EXPECT_FALSE(early.ok);
    EXPECT_NE(early.report.find("expected \"Lamp\" active within 0.2 s, found it inactive"), std::string::npos)
        << early.report;
    EXPECT_TRUE(Play("until-active Lamp 1\nexpect active Lamp\n").ok);
    EXPECT_TRUE(Play("until-active Lamp\n").ok);  // already shown: no wait
    // A limit of zero and one that is not a number are both refused while the script is read, so
    // no command runs.
    for (const char* bad : {"until-active Lamp 0\n", "until-active Lamp soon\n"}) {
        ScriptResult r = Play(bad);
        EXPECT_EQ(r.commandsRun, 0) << bad;
        EXPECT_NE(r.report.find("expected a number of seconds above 0"), std::string::npos) << r.report;
    }
}

}  // namespace
}  // namespace veyra::game
