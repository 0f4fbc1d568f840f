/*
 * Runs the automation player and its script runner against a small live UI and checks both what
 * the UI received and how failures are worded. A fixture builds the same scene for each of its
 * tests, and callbacks from that scene feed a tap counter and a list of typed texts. Calls made
 * straight on the player fail by throwing PlayError, while a script run returns a result with a
 * success flag, a count of finished commands and a report. The closing tests leave the fixture and
 * check command line parsing and the exit codes of whole runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/Runner.h"
#include "engine/automation/Automation.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

/// A canvas with a button, a label, a cover over part of the screen, an inactive panel and
/// two objects that share a name.
class PlayTest : public ::testing::Test {
protected:
    // The order of the Element calls is part of the fixture, since it sets both the child indexes
    // and which sibling lies in front. The canvas gets button #0, label #1, covered #2, cover #3,
    // panel #4, left #5, right #6 and field #7, so a path test can expect a count of 8. An element
    // inserted in the middle shifts the later indexes and breaks the tests that use them.
    void SetUp() override {
        InstallUi(engine);
        canvas = GameObject::Create("UICanvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        button = Element("button", canvas, {0, 300}, {200, 100});
        button->AddComponent<TapHandler>()->onTap = [this] { ++taps; };
        label = Element("label", canvas, {0, 500}, {300, 60});
        label->AddComponent<Text>()->text = "Hello";
        covered = Element("covered", canvas, {0, -300}, {200, 100});
        Element("cover", canvas, {0, -300}, {400, 400});  // later sibling: in front
        GameObject* panel = Element("panel", canvas, {0, 0}, {100, 100});
        panel->SetActive(false);
        // The inner call runs first and hands its object to the outer one as parent, so each dup
        // is child 0 of a different parent and only the path tells the two apart.
        Element("dup", Element("left", canvas, {-200, 0}, {50, 50}), {0, 0}, {10, 10});
        Element("dup", Element("right", canvas, {200, 0}, {50, 50}), {0, 0}, {10, 10});
        field = Element("field", canvas, {0, -600}, {300, 60})->AddComponent<InputField>();
        field->AddValueChangedListener([this](const std::string& text) { typed.push_back(text); });
        // This frame passes before a test adds its own hooks, so frames counted inside a test
        // start from zero after it.
        engine.Frames(1);
    }
    // Returns the object rather than a component, so a caller can add what it needs or use the
    // result as a parent. The Image is what lets a plain element such as cover stand in the way of
    // a tap, as it carries nothing else but its rect.
    GameObject* Element(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        o->AddComponent<Image>();
        return o;
    }

    Engine engine;
    // Built from engine, so it must stay declared below it: members are initialised in the order
    // of declaration.
    Player play{engine};
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    GameObject* covered = nullptr;
    InputField* field = nullptr;
    // Receives the whole field text after each change, not the single character that was added.
    std::vector<std::string> typed;
    int taps = 0;
};

// Turns an expected PlayError into its message. Another exception type is not caught and fails the
// test, and an action that succeeds yields a fixed text, so a later search for a fragment fails
// with something readable in its output.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PlayError& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST_F(PlayTest, TapClicksThroughTheRealInputPath) {
    play.Tap("button");
    // The bare name and the path must lead to the same object: the first tap brings the counter to
    // 1, this one to 2.
    play.Tap("UICanvas/button");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(play.TextOf("label"), "Hello");
    EXPECT_TRUE(play.IsActive("button"));
    EXPECT_FALSE(play.IsActive("panel"));  // a unique name still answers when inactive
}

TEST_F(PlayTest, TapIsRefusedWithAReasonThatNamesTheCulprit) {
    // Each fragment is searched for separately in the one message, so the wording between them may
    // change without breaking the test.
    struct Case {
        const char* path;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"covered", {"front-most", "\"UICanvas/cover\"", "in front"}},
        {"panel", {"to be active", "inactive"}},
        {"dup", {"2", "\"UICanvas/left/dup\"", "\"UICanvas/right/dup\"", "give a path"}},
        {"nothing", {"named \"nothing\"", "found none"}},
        {"UICanvas/nothing", {"expected an object at \"UICanvas/nothing\""}},
    };
    for (const Case& c : cases) {
        std::string message = FailureOf([&] { play.Tap(c.path); });
        for (const char* fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.path << ": " << message;
    }
    EXPECT_EQ(taps, 0);
    // This dup has no tap handler, so there is no counter to compare. The check is that no
    // PlayError escapes, which would fail the test.
    play.Tap("UICanvas/left/dup");  // a path settles the ambiguity
}

TEST_F(PlayTest, DragMovesTheFingerOverSeveralFramesAndDropsOnTheTarget) {
    // Sits on the same object as the TapHandler, so one gesture can show both that drag events
    // arrive and that no tap is counted.
    auto* trigger = button->AddComponent<EventTrigger>();
    int drags = 0;
    glm::vec2 end{0.0f};
    trigger->AddListener(PointerEventType::Drag, [&](PointerEventData&) { ++drags; });
    trigger->AddListener(PointerEventType::EndDrag, [&](PointerEventData& d) { end = d.position; });
    // Taken before the drag, so the expected end point can't be affected by anything the gesture
    // does to the scene.
    const glm::vec2 target = *ScreenCenterOf(label);

    play.Drag("button", "label");
    // The bound is half the step count, so the test does not depend on how many of the moves are
    // reported as Drag events. The end point below is compared exactly, so the last position must
    // be the target itself and not merely near it.
    EXPECT_GE(drags, Player::kDragSteps / 2);
    EXPECT_EQ(end, target);
    EXPECT_EQ(taps, 0) << "a drag must not click";
}

TEST_F(PlayTest, UntilIdleWaitsForBusyChecksAndGivesUpWithTheReason) {
    bool busy = true;
    Automation::AddBusyCheck([&] { return busy; });
    int frames = 0;
    engine.AddHook(Engine::Phase::AfterFrame, [&] {
        // The tenth frame clears the flag after that frame has run. UntilIdle must then return
        // without running another, so an eleventh frame would show up in the count below.
        if (++frames == 10) busy = false;
    });
    play.UntilIdle(1.0);
    EXPECT_EQ(frames, 10);

    // Checks add up: the first one now answers false, yet this one alone keeps the player busy, so
    // the wait must run out after its 0.25 limit and throw.
    Automation::AddBusyCheck([] { return true; });
    std::string message = FailureOf([&] { play.UntilIdle(0.25); });
    EXPECT_NE(message.find("busy check"), std::string::npos) << message;
}

TEST_F(PlayTest, ScriptFailureReportsFileLineExpectedAndFound) {
    struct Case {
        const char* script;
        int commandsRun;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"# a comment\n\ntap button\nexpect text label \"Bye\"\ntap button\n",
         1,
         {"t.play:4: expect text label \"Bye\"", "expected text \"Bye\"", "found \"Hello\""}},
        {"expect active panel\n", 0, {"t.play:1:", "to be active", "found it inactive"}},
        {"expect save Chair 3\n", 0, {"t.play:1:", "no save reader"}},
        {"log \"door opened\"\nexpect log \"door opened\"\nexpect log \"never\"\n",
         2,
         {"t.play:3:", "containing \"never\""}},
        {"tap button\nfly away\n", 0, {"t.play:2:", "unknown command \"fly\""}},  // nothing runs
        {"expect text label \"unclosed\n", 0, {"t.play:1:", "quote"}},
        {"frames 1.5\n", 0, {"t.play:1:", "whole"}},
    };
    for (const Case& c : cases) {
        ScriptResult result = Script::RunText(play, c.script, "t.play");
        EXPECT_FALSE(result.ok) << c.script;
        EXPECT_EQ(result.commandsRun, c.commandsRun) << c.script;
        for (const char* fragment : c.fragments)
            EXPECT_NE(result.report.find(fragment), std::string::npos) << c.script << "\n" << result.report;
    }
}

TEST_F(PlayTest, IncludedScriptsRunInPlaceAndReportTheirOwnFileAndLine) {
    test::TempDir dir;
    auto write = [&](const char* name, const std::string& text) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the script can be read straight away. Writing the same name again replaces the old
        // content, which the loop below relies on.
        std::ofstream(dir.Path() / name) << text;
    };
    // The args line has to pass as an ordinary comment in an included script. The name b.steps
    // exists only under parts, so resolving it against the folder of main.play would fail the run.
    write("parts/a.steps", "# args: --scene Ignored\ntap button\ninclude b.steps\n");
    write("parts/b.steps", "tap button\n");
    write("main.play", "include parts/a.steps\ntap button\n");
    ScriptResult result = Script::RunFile(play, (dir.Path() / "main.play").string());
    EXPECT_TRUE(result.ok) << result.report;
    EXPECT_EQ(taps, 3) << "a.steps, then b.steps relative to a.steps' own folder, then main.play";

    struct Case {
        const char* steps;
        const char* fragment;
    };
    const Case cases[] = {
        {"tap button\nexpect text label \"Bye\"\n", "bad.steps:2: expect text label"},
        {"include bad.steps\n", "goes round in a circle"},
        {"include missing.steps\n", "cannot read the included script"},
        {"fly away\n", "bad.steps:1: unknown command"},
    };
    for (const Case& c : cases) {
        write("bad.steps", c.steps);
        write("outer.play", "tap button\ninclude bad.steps\n");
        taps = 0;
        ScriptResult bad = Script::RunFile(play, (dir.Path() / "outer.play").string());
        EXPECT_FALSE(bad.ok) << c.steps;
        EXPECT_NE(bad.report.find(c.fragment), std::string::npos) << c.steps << "\n" << bad.report;
    }
}

TEST_F(PlayTest, ScriptPassesWithQuotedWordsAndTheSaveReader) {
    // The space in the new name forces the script below to quote the whole path, otherwise it
    // would split into two words.
    label->name = "big label";
    // An empty optional means there is no value for that key. The script's 3 is matched against
    // the text the reader returns for Chair.
    Automation::SetSaveReader([](const std::string& key) -> std::optional<std::string> {
        if (key == "Chair") return "3";
        return std::nullopt;
    });
    // The tap is the one command here that may raise the counter. The drag starts on the same
    // button but ends at a point given by two numbers, and it must not add a click, so the total
    // stays at 1.
    ScriptResult result = Script::RunText(play,
                                          "tap button   # inline comment\n"
                                          "expect text \"UICanvas/big label\" \"Hello\"\n"
                                          "expect save Chair 3\n"
                                          "drag button 320 100\n"
                                          "wait 0.5\n"
                                          "until-idle\n",
                                          "t.play");
    EXPECT_TRUE(result.ok) << result.report;
    EXPECT_EQ(taps, 1);
}

TEST_F(PlayTest, PathsStartAtABareNameAndStepByChildIndex) {
    GameObject* left = canvas->FindChild("left");
    struct Case {
        const char* path;
        GameObject* want;
    };
    const Case found[] = {
        {"left/dup", left->Child(0)},  // "left" is no root: a bare first step
        {"UICanvas/#0", button},       // the first child, whatever its name
        {"left/#0", left->Child(0)},  {"UICanvas/#1", label}, {"UICanvas/left/#0", left->Child(0)},
    };
    for (const Case& c : found) EXPECT_EQ(play.Find(c.path), c.want) << c.path;

    struct Bad {
        const char* path;
        // Selects the expected answer of FindIfAny: null when this is true, a PlayError when it is
        // false. Find throws in both cases.
        bool none;  // nothing bears it (absent), rather than an ambiguous or malformed path
        std::vector<const char*> fragments;
    };
    // Index 99 is past the last of the canvas's 8 children and counts as absent. An ambiguous
    // first step such as dup does not, because two objects match it and a null answer would hide
    // that.
    const Bad bad[] = {
        {"UICanvas/#99", true, {"no child #99 under \"UICanvas\"", "(it has 8)"}},
        {"nothing/dup", true, {"\"nothing/dup\"", "named \"nothing\"", "found none"}},
        {"left/nothing", true, {"no object \"nothing\" under \"UICanvas/left\""}},
        {"dup/x", false, {"found 2", "give a path"}},
        {"#0/button", false, {"a name as the first step"}},
        {"UICanvas//button", false, {"empty step"}},
    };
    for (const Bad& c : bad) {
        std::string message = FailureOf([&] { play.Find(c.path); });
        for (const char* fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.path << ": " << message;
        if (c.none)
            EXPECT_EQ(play.FindIfAny(c.path), nullptr) << c.path;
        else
            EXPECT_THROW(play.FindIfAny(c.path), PlayError) << c.path;
    }

    left->Child(0)->name = "dial-7";  // a dial renames itself; its index still finds it
    EXPECT_EQ(play.Find("left/#0")->name, "dial-7");
}

TEST_F(PlayTest, ExpectAbsentPassesOnlyWhenNothingBearsThePath) {
    ScriptResult passing = Script::RunText(play, "expect absent nothing\nexpect absent UICanvas/#99\n", "t.play");
    EXPECT_TRUE(passing.ok) << passing.report;
    // An inactive object still exists, so panel fails the expectation, and the report gives its
    // full path and state rather than just the name asked for.
    const std::pair<const char*, const char*> failing[] = {
        {"expect absent panel\n", "to be absent, found \"UICanvas/panel\" (inactive)"},
        {"expect absent UICanvas/#0\n", "found \"UICanvas/button\" (active)"},
        {"expect absent dup\n", "found 2"},  // ambiguous is not absent
    };
    for (const auto& [script, fragment] : failing) {
        ScriptResult result = Script::RunText(play, script, "t.play");
        EXPECT_FALSE(result.ok) << script;
        EXPECT_NE(result.report.find("t.play:1: expect absent"), std::string::npos) << result.report;
        EXPECT_NE(result.report.find(fragment), std::string::npos) << result.report;
    }
}

TEST_F(PlayTest, TypeTapsTheFieldAndTypesOneCharacterAFrame) {
    ScriptResult result = Script::RunText(play, "type field \"4é2\"\n", "t.play");
    ASSERT_TRUE(result.ok) << result.report;
    EXPECT_EQ(field->GetText(), "4é2");
    // Three changes, one per character: é takes two bytes in UTF-8 but must arrive whole, so no
    // entry may hold half of it.
    EXPECT_EQ(typed, (std::vector<std::string>{"4", "4é", "4é2"}));

    // Created after cover and so in front of it where the two overlap. The tap itself succeeds,
    // and it is the missing focus afterwards that must be reported.
    Element("locked", canvas, {0, -500}, {300, 60})->AddComponent<InputField>()->interactable = false;
    // Neither label nor covered has an InputField, yet covered must fail on the object in front of
    // it, so the tap is checked before the text field is looked for.
    const std::pair<const char*, const char*> failing[] = {
        {"type locked \"1\"\n", "to take the keyboard after a tap, found it not focused (not interactable)"},
        {"type label \"1\"\n", "expected a text field on \"label\", found none"},
        {"type covered \"1\"\n", "front-most"},
        {"type field\n", "usage: type PATH"},
    };
    for (const auto& [script, fragment] : failing) {
        ScriptResult bad = Script::RunText(play, script, "t.play");
        EXPECT_FALSE(bad.ok) << script;
        EXPECT_NE(bad.report.find("t.play:1:"), std::string::npos) << bad.report;
        EXPECT_NE(bad.report.find(fragment), std::string::npos) << bad.report;
    }
    // The last failing script names this field but gives no text, so it must leave the earlier
    // content alone rather than clear it.
    EXPECT_EQ(field->GetText(), "4é2");
}

TEST_F(PlayTest, ShotsGoIntoTheShotFolderAndNeverLeaveIt) {
    test::TempDir saves, shots;
    SetPrivateFolder(saves.Path());
    ScriptResult result = Script::RunText(play, "shot a.png\n", "t.play");
    EXPECT_TRUE(result.ok) << result.report;
    EXPECT_TRUE(std::filesystem::exists(saves.Path() / "a.png")) << "the save folder is the default";

    play.SetShotFolder(shots.Path().string());
    result = Script::RunText(play, "shot room/b.png\n", "t.play");
    EXPECT_TRUE(result.ok) << result.report;
    EXPECT_TRUE(std::filesystem::exists(shots.Path() / "room" / "b.png"));
    // The folder is set outside the fixture and would otherwise stay in place for later tests.
    SetPrivateFolder({});

    for (const char* script : {"shot /tmp/veyra-shot.png\n", "shot ../b.png\n", "shot room/../../b.png\n"}) {
        // The leading frames command is valid and would be counted if the name were checked only
        // on reaching the shot. A count of 0 shows that the whole script was refused first.
        ScriptResult bad = Script::RunText(play, "frames 1\n" + std::string(script), "t.play");
        EXPECT_FALSE(bad.ok) << script;
        EXPECT_EQ(bad.commandsRun, 0) << "refused when read: " << script;
        EXPECT_NE(bad.report.find("inside the shot folder"), std::string::npos) << bad.report;
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/veyra-shot.png"));
}

TEST_F(PlayTest, SkippedShotsWriteNothingButStillRefuseBadNames) {
    test::TempDir shots;
    play.SetShotFolder(shots.Path().string());
    play.SetShotsSkipped(true);
    ScriptResult result = Script::RunText(play, "shot a.png\n", "t.play");
    EXPECT_TRUE(result.ok) << result.report;
    EXPECT_FALSE(std::filesystem::exists(shots.Path() / "a.png"));
    // Skipping turns off the writing, not the check of the name, so a script that passes with
    // shots skipped does not start failing on its names once they are taken.
    EXPECT_FALSE(Script::RunText(play, "shot ../b.png\n", "t.play").ok);
}

TEST_F(PlayTest, TheGameAddsCommandsAndExpectationsThatHelpLists) {
    // Captured by reference in the command added below, so that command must not run after this
    // test. Clearing the extensions at the end removes it.
    std::vector<std::string> solved;
    Script::AddCommand({.name = "solve",
                        .minArgs = 1,
                        .maxArgs = 1,
                        .usage = "solve LOCK",
                        .description = "enter the lock's answer",
                        .check = [](const std::vector<std::string>& a) -> std::string {
                            // Runs while the script is read: a text returned here refuses the
                            // script with that message, and an empty string accepts the arguments.
                            return a[0] == "Lock9" ? "unknown lock \"Lock9\"" : "";
                        },
                        .run = [&](Player&, const std::vector<std::string>& a) { solved.push_back(a[0]); }});
    // The arguments start after the expectation's own name, so in "expect open Lock2" a[0] is
    // Lock2 and the limit of one argument counts the lock alone. With no check given, an odd lock
    // name gets through reading and fails when the line runs.
    Script::AddExpectation({.name = "open",
                            .minArgs = 1,
                            .maxArgs = 1,
                            .usage = "expect open LOCK",
                            .description = "the lock is open",
                            .check = {},
                            .run = [](Player&, const std::vector<std::string>& a) {
                                if (a[0] != "Lock1") throw PlayError("expected " + a[0] + " open, found it shut");
                            }});
    std::string help = HelpText();
    for (const char* line : {"Added by the game:", "solve LOCK", "enter the lock's answer", "expect open LOCK",
                             "the lock is open", "expect absent PATH", "type PATH \"TEXT\""})
        EXPECT_NE(help.find(line), std::string::npos) << line << "\n" << help;

    ScriptResult result = Script::RunText(play, "solve Lock1\nexpect open Lock1\nexpect open Lock2\n", "t.play");
    EXPECT_EQ(solved, std::vector<std::string>{"Lock1"});
    EXPECT_EQ(result.commandsRun, 2);
    EXPECT_NE(result.report.find("t.play:3: expect open Lock2\n  expected Lock2 open, found it shut"),
              std::string::npos)
        << result.report;

    const std::pair<const char*, const char*> unread[] = {
        {"solve Lock9\n", "t.play:1: unknown lock \"Lock9\""},
        {"solve\n", "usage: solve LOCK"},
        {"expect open\n", "usage: expect open LOCK"},
    };
    for (const auto& [script, fragment] : unread) {
        ScriptResult bad = Script::RunText(play, script, "t.play");
        EXPECT_EQ(bad.commandsRun, 0) << script;
        EXPECT_NE(bad.report.find(fragment), std::string::npos) << bad.report;
    }

    // Commands and expectations are each tested with a name that is already built in: tap is a
    // command, text an expectation. An extension must not replace either.
    ScriptExtension builtIn;
    builtIn.name = "tap";
    builtIn.run = [](Player&, const std::vector<std::string>&) {};
    EXPECT_THROW(Script::AddCommand(builtIn), std::invalid_argument);
    builtIn.name = "text";
    EXPECT_THROW(Script::AddExpectation(builtIn), std::invalid_argument);

    // After this the word is unknown to the script reader and gone from the help, so both take
    // their list from the same registered extensions.
    Automation::Clear();
    EXPECT_NE(Script::RunText(play, "solve Lock1\n", "t.play").report.find("unknown command \"solve\""),
              std::string::npos);
    EXPECT_EQ(HelpText().find("solve"), std::string::npos);
}

TEST(RunnerTest, ScreenTakesTwoSaneWholeNumbers) {
    auto parse = [](const char* value) {
        const char* argv[] = {"veyra", "--screen", value};
        return ParseCommandLine(3, const_cast<char**>(argv));
    };
    auto good = parse("720x1280");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->screenWidth, 720);
    EXPECT_EQ(good->screenHeight, 1280);
    EXPECT_TRUE(parse("16x8192"));
    // Each side must be plain digits from 16 to 8192, joined by one lowercase x. The bounds are
    // tested on both edges: 16 and 8192 pass, 15 and 8193 fail. The eleven-digit width does not
    // fit a 32-bit int and must be refused rather than wrapped into range.
    for (const char* bad : {"720", "720x", "x1280", "0x1280", "-720x1280", "+720x1280", "720X1280", "720x1280x2",
                            "720 x1280", "720.5x1280", "15x1280", "8193x1280", "99999999999x1", "abcx100", ""})
        EXPECT_FALSE(parse(bad)) << bad;
    const char* missing[] = {"veyra", "--screen"};
    EXPECT_FALSE(ParseCommandLine(2, const_cast<char**>(missing)));
}

TEST(RunnerTest, ScreenSizesTheOffscreenFrameAndProgressGoesToTheGame) {
    test::TempDir dir;
    RunOptions options;
    options.headless = true;
    options.scene = "Sandbox";
    options.saveDir = dir.Path().string();
    options.shotDir = (dir.Path() / "shots").string();
    options.script = dir.Write("shot.play", "shot s.png\n").string();
    options.screenWidth = 320;
    options.screenHeight = 480;
    EXPECT_EQ(veyra::Run(options), 0);
    std::string error;
    auto picture = LoadPictureFile(dir.Path() / "shots" / "s.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->Width(), 320);
    EXPECT_EQ(picture->Height(), 480);
    // The size chosen by the run outlives it, so it is reset before the next runs and later tests.
    Screen::Reset();

    options.screenWidth = options.screenHeight = 0;
    options.progress = (dir.Path() / "progress.json").string();
    EXPECT_EQ(veyra::Run(options), 2) << "refused without a hook that takes it";
    std::string given;
    RunHooks hooks;
    // The returned text is the verdict: a message makes the run end with code 2, an empty string
    // lets it go on. The hook gets the path exactly as it stands in the options.
    hooks.applyProgress = [&](Engine&, const std::string& file) {
        given = file;
        return std::string("unknown condition \"Nope\"");
    };
    EXPECT_EQ(veyra::Run(options, hooks), 2);
    EXPECT_EQ(given, options.progress);
    hooks.applyProgress = [](Engine&, const std::string&) { return std::string(); };
    EXPECT_EQ(veyra::Run(options, hooks), 0);
}

TEST(RunnerTest, AFailingScriptMakesTheProcessFail) {
    test::TempDir dir;
    auto failing = dir.Write("fail.play", "expect scene Nowhere\n");
    auto passing = dir.Write("pass.play", "frames 2\nexpect scene Sandbox\n");
    RunOptions options;
    options.headless = true;
    options.scene = "Sandbox";
    options.saveDir = dir.Path().string();
    options.script = failing.string();
    // A script that fails gives 1, apart from the 2 used above when a run is refused at its setup.
    // Only the script differs between these two runs.
    EXPECT_EQ(veyra::Run(options), 1);
    options.script = passing.string();
    EXPECT_EQ(veyra::Run(options), 0);
}

}  // namespace
}  // namespace veyra
