#include <gtest/gtest.h>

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
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

/// A canvas with a button, a label, a cover over part of the screen, an inactive panel and
/// two objects that share a name.
class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Automation::Clear();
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
        Element("dup", Element("left", canvas, {-200, 0}, {50, 50}), {0, 0}, {10, 10});
        Element("dup", Element("right", canvas, {200, 0}, {50, 50}), {0, 0}, {10, 10});
        engine.Frames(1);
    }
    void TearDown() override { Automation::Clear(); }

    GameObject* Element(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        o->AddComponent<Image>();
        return o;
    }

    Engine engine;
    Player play{engine};
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    GameObject* covered = nullptr;
    int taps = 0;
};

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
    play.Tap("UICanvas/button");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(play.TextOf("label"), "Hello");
    EXPECT_TRUE(play.IsActive("button"));
    EXPECT_FALSE(play.IsActive("panel"));  // a unique name still answers when inactive
}

TEST_F(PlayTest, TapIsRefusedWithAReasonThatNamesTheCulprit) {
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
    play.Tap("UICanvas/left/dup");  // a path settles the ambiguity
}

TEST_F(PlayTest, DragMovesTheFingerOverSeveralFramesAndDropsOnTheTarget) {
    auto* trigger = button->AddComponent<EventTrigger>();
    int drags = 0;
    glm::vec2 end{0.0f};
    trigger->AddListener(PointerEventType::Drag, [&](PointerEventData&) { ++drags; });
    trigger->AddListener(PointerEventType::EndDrag, [&](PointerEventData& d) { end = d.position; });
    const glm::vec2 target = *ScreenCenterOf(label);

    play.Drag("button", "label");
    EXPECT_GE(drags, Player::kDragSteps / 2);
    EXPECT_EQ(end, target);
    EXPECT_EQ(taps, 0) << "a drag must not click";
}

TEST_F(PlayTest, UntilIdleWaitsForBusyChecksAndGivesUpWithTheReason) {
    bool busy = true;
    Automation::AddBusyCheck([&] { return busy; });
    int frames = 0;
    engine.AddHook(Engine::Phase::AfterFrame, [&] {
        if (++frames == 10) busy = false;
    });
    play.UntilIdle(1.0);
    EXPECT_EQ(frames, 10);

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
        {"# a comment\n\ntap button\nexpect text label \"Bye\"\ntap button\n", 1,
         {"t.play:4: expect text label \"Bye\"", "expected text \"Bye\"", "found \"Hello\""}},
        {"expect active panel\n", 0, {"t.play:1:", "to be active", "found it inactive"}},
        {"expect save Chair 3\n", 0, {"t.play:1:", "no save reader"}},
        {"log \"door opened\"\nexpect log \"door opened\"\nexpect log \"never\"\n", 2,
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

TEST_F(PlayTest, ScriptPassesWithQuotedWordsAndTheSaveReader) {
    label->name = "big label";
    Automation::SetSaveReader([](const std::string& key) -> std::optional<std::string> {
        if (key == "Chair") return "3";
        return std::nullopt;
    });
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

TEST(RunnerTest, AFailingScriptMakesTheProcessFail) {
    test::TempDir dir;
    auto failing = dir.Write("fail.play", "expect scene Nowhere\n");
    auto passing = dir.Write("pass.play", "frames 2\nexpect scene Sandbox\n");
    RunOptions options;
    options.headless = true;
    options.scene = "Sandbox";
    options.saveDir = dir.Path().string();
    options.script = failing.string();
    EXPECT_EQ(veyra::Run(options), 1);
    options.script = passing.string();
    EXPECT_EQ(veyra::Run(options), 0);
    SetPrivateFolder({});
}

}  // namespace
}  // namespace veyra
