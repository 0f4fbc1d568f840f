// The template lock panels on the lock bench and in the first room: each takes its own
// answer with no prerequisite, after the idle time; their symbols; a solved picture-dial
// panel after a new load; the press window forgets between visits; success pops the panel
// through the room's manager and opens nothing.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/automation/Script.h"
#include "engine/ui/Text.h"
#include "game/core/SpawnTemplate.h"
#include "game/locks/LockTemplates.h"

namespace veyra::game::test {
namespace {

class LockTemplateTest : public RoomsFixture {
protected:
    void SetUp() override { Open("LockBench"); }

    /// Shows a panel of the bench alone, as a push does.
    CodeLock& ShowPanel(const std::string& name) {
        GameObject* canvas = Object("UICanvas");
        for (size_t i = 0; i < canvas->ChildCount(); ++i)
            if (canvas->Child(i)->GetComponent<GameSprite>()) canvas->Child(i)->SetActive(false);
        GameObject* view = Object("UICanvas/" + name);
        view->SetActive(true);
        CodeLock& lock = *view->GetComponent<CodeLock>();
        if (lock.init) lock.Load();
        engine.Frames(1);
        return lock;
    }
    void Solve(const std::string& lock) {
        ScriptResult r = Script::RunText(Play(), "solve " + lock, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    std::string Face(const std::string& path) { return Object(path)->GetComponentInChildren<Text>(true)->text; }
};

TEST_F(LockTemplateTest, EachTakesItsOwnAnswerAfterTheIdleTimeWhateverTheRoomsFlags) {
    struct Case {
        const char* panel;
        ConditionType flag;  ///< `Not`: the panel names no flag
        std::vector<int> defaults;
    } const cases[] = {
        {"SampleInput", ConditionType::InputTutorialBox, {0, 0, 0, 0}},
        {"SampleInputArray", ConditionType::Not, {0, 0, 0, 0, 0}},
        {"SampleInputNumber", ConditionType::Not, {0, 0, 0, 0}},
        {"SampleStrInput", ConditionType::Not, {0, 0, 0, 0}},
    };
    const std::vector<bool> before = Conditions()._conditionFlgs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        CodeLock& lock = ShowPanel(c.panel);
        ASSERT_TRUE(lock.ControlsFit());
        EXPECT_EQ(lock._currentList, c.defaults);
        Solve(c.panel);
        lock._time = 0.0f;  // where the last press leaves it
        engine.Frames(32);
        EXPECT_TRUE(lock._isSchedule) << "judged at 0.5 s";
        engine.Frames(1);
        EXPECT_FALSE(lock._isSchedule) << "not judged past 0.51 s";
        EXPECT_EQ(lock._currentList, c.defaults);
        if (c.flag != ConditionType::Not) EXPECT_TRUE(Flag(c.flag));
    }
    // Only the picture-dial panel wrote a flag; nothing was needed or consumed.
    std::vector<bool> after = Conditions()._conditionFlgs;
    after[static_cast<int>(ConditionType::InputTutorialBox) - 2001] = false;
    EXPECT_EQ(after, before);
    EXPECT_EQ(log.Count("Lock "), 0);
}

TEST_F(LockTemplateTest, TheirSymbolsStepAndWrap) {
    CodeLock& pictures = ShowPanel("SampleInput");
    std::string names;
    for (int i = 0; i < 5; ++i) pictures.Press(0), names += pictures._buttons[0]->name;
    EXPECT_EQ(names, "12341");  // blank never comes back

    CodeLock& letters = ShowPanel("SampleStrInput");
    EXPECT_EQ(Face("UICanvas/SampleStrInput/dials/3"), "a");
    std::string spelled;
    for (int i = 0; i < 5; ++i) letters.Press(2), spelled += Face("UICanvas/SampleStrInput/dials/3");
    EXPECT_EQ(spelled, "bcdab");

    CodeLock& digits = ShowPanel("SampleInputNumber");
    for (int i = 0; i < 10; ++i) digits.Press(3);
    EXPECT_EQ(Face("UICanvas/SampleInputNumber/dials/4"), "0");
    EXPECT_EQ(digits._currentList, (std::vector<int>{0, 0, 0, 0}));

    CodeLock& window = ShowPanel("SampleInputArray");
    for (int v : {5, 4, 3, 2, 1, 5}) window.Press(v);
    EXPECT_EQ(window._currentList, (std::vector<int>{4, 3, 2, 1, 5}));
}

TEST_F(LockTemplateTest, AWindowEnteredOverTwoVisitsIsNotAccepted) {
    CodeLock& window = ShowPanel("SampleInputArray");
    const std::vector<int>& answer = window.Answer()->values;
    for (size_t i = 0; i < 3; ++i) window.Press(answer[i]);
    ShowPanel("SampleInputArray");
    EXPECT_EQ(window._currentList, (std::vector<int>(5, 0)));
    for (size_t i = 3; i < answer.size(); ++i) window.Press(answer[i]);
    engine.Frames(64);
    EXPECT_TRUE(window._isSchedule);
}

TEST_F(LockTemplateTest, APictureDialPanelWhoseFlagIsCompleteShowsTheAnswerFromTheDefault) {
    Open("LockBench", "en", [] { SetFlag(ConditionType::InputTutorialBox); });
    CodeLock& lock = ShowPanel("SampleInput");
    std::vector<int> shown;
    for (const Ref<GameObject>& dial : lock._buttons) shown.push_back(std::stoi(dial->name));
    EXPECT_EQ(shown, lock.Answer()->values);
    EXPECT_EQ(lock._currentList, (std::vector<int>{0, 0, 0, 0}));
    // Its entry starts blank, so the dials as shown are not the entry: one press each
    // does not solve it again.
    for (int i = 0; i < 4; ++i) lock.Press(i);
    engine.Frames(64);
    EXPECT_TRUE(lock._isSchedule);
}

TEST_F(LockTemplateTest, SuccessInTheRoomPopsThePanelASecondLaterAndOpensNothing) {
    Open("GameScene");
    engine.Frames(3 * 64);
    GameObject* panel = nullptr;
    SpawnTemplate(
        "SampleInputNumber", [this]() -> std::optional<GameObject*> { return Object("UICanvas"); },
        [&](GameObject* o) { panel = o; });
    for (int i = 0; i < 16 && !panel; ++i) engine.Frames(1);
    ASSERT_NE(panel, nullptr);
    engine.Frames(1);
    Manager().ShowSprite(Object("UICanvas/DeskView1"));
    Manager().ShowSprite(panel);
    engine.Frames(1);
    Solve("SampleInputNumber");
    engine.Frames(34);
    EXPECT_FALSE(panel->GetComponent<CodeLock>()->_isSchedule);
    const int blocks = Blocks();
    EXPECT_EQ(blocks, 1);
    engine.Frames(60);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View1", "DeskView1", "SampleInputNumber"}));
    engine.Frames(8);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View1", "DeskView1"}));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Shown("UICanvas/DeskView1"));
}

}  // namespace
}  // namespace veyra::game::test
