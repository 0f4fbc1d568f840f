// Wall 1's PC, printer, timetable, window, whale eye and door panel in the real "GameScene",
// items granted through the item manager, then real taps: each use's timing, the PC's word
// field (capitals, the paper, the whole word, one hand-over), the eye's glances, and the door
// panel behind its lock.

#include <gtest/gtest.h>

#include <algorithm>

#include "RoomsTestSupport.h"
#include "engine/automation/Script.h"
#include "engine/ui/InputField.h"
#include "game/core/ConditionManager.h"
#include "game/locks/LockAnswers.h"
#include "game/locks/PcInput1.h"
#include "game/room1/WallOneDevices.h"

namespace veyra::game::test {
namespace {

class WallOneDevices : public RoomsFixture {
protected:
    void SetUp() override {
        Open("GameScene");
        engine.Advance(2.1);
    }
    void Push(const char* field) {
        Manager().ShowSprite(Manager().View(field));
        engine.Frames(1);
    }
    void Select(ItemType t) {
        if (!Items().IsGet(t)) Items().AddItem(t, false);
        Items()._currentItemType = t;
    }
    static void Complete(ConditionType c) { ConditionManager::instance()->ComplateCondition(c); }
    static bool Flag(ConditionType c) { return ConditionManager::instance()->IsComplate(c); }
    bool PlayedClip(const std::string& clip) {
        const auto& played = mixer->Played();
        return std::any_of(played.begin(), played.end(), [&](const auto& r) { return r.clip == clip; });
    }
    void Tap(const std::string& path) {
        Play().UntilIdle();
        Play().Tap(path);
    }
    void Run(const std::string& line) {
        const ScriptResult r = Script::RunText(Play(), line, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    InputField& Field() { return *Object("UICanvas/PcInput1/inputField")->GetComponent<InputField>(); }
};

TEST_F(WallOneDevices, TheDiscGoesInOnlyWithTheTrayOpen) {
    Select(ItemType::Disc1);
    Push("PcView1");
    Tap("UICanvas/PcView1/touch");  // word not solved: the word field, not the use
    EXPECT_EQ(Stack().back(), "PcInput1");
    EXPECT_FALSE(Items().IsUse(ItemType::Disc1));
    Manager().CloseObject(1);

    Complete(ConditionType::InputPc1);
    Manager().CloseObject(Manager()._count);
    Push("PcView1");
    ASSERT_TRUE(Shown("UICanvas/PcView1/open"));
    Tap("UICanvas/PcView1/touch");
    EXPECT_TRUE(Items().IsUse(ItemType::Disc1));
    engine.Advance(2.0);
    EXPECT_FALSE(Shown("UICanvas/PcView1/open"));
    EXPECT_FALSE(Shown("UICanvas/PcView1/data"));
    engine.Advance(1.0);
    EXPECT_TRUE(Shown("UICanvas/PcView1/disp"));
    EXPECT_TRUE(Shown("UICanvas/PcView1/data"));
    Tap("UICanvas/PcView1/touch");  // the disc in: the screen close-up
    EXPECT_EQ(Stack().back(), "PcDisp1");
}

TEST_F(WallOneDevices, TheLightTheTapeAndTheCurtain) {
    // The printer toasts until the light is used; then the screen side leads to the screen.
    Push("ScreenView1");
    Tap("UICanvas/ScreenView1/touch");
    EXPECT_EQ(Stack().back(), "Printer1");
    Tap("UICanvas/Printer1/touch");
    EXPECT_TRUE(Object("UICanvas/Printer1/MessageFrame"));
    engine.Advance(3.5);
    Select(ItemType::LightOn1);
    Tap("UICanvas/Printer1/touch");
    EXPECT_TRUE(Items().IsUse(ItemType::LightOn1));
    engine.Advance(2.9);
    EXPECT_THROW(Play().Tap("UICanvas/Printer1/touch"), PlayError);  // blocked for 3 s
    engine.Advance(0.2);
    EXPECT_TRUE(Shown("UICanvas/Printer1/empty"));
    Manager().CloseObject(1);
    Tap("UICanvas/ScreenView1/touch");
    EXPECT_EQ(Stack().back(), "Screen1");
    EXPECT_TRUE(Shown("UICanvas/Screen1/obj"));
    Manager().CloseObject(Manager()._count);

    // The taped timetable opens its big picture.
    Push("TimeTable1");
    Tap("UICanvas/TimeTable1/touch");
    EXPECT_EQ(Stack().back(), "TimeTable1");
    Select(ItemType::TapeSet1);
    Tap("UICanvas/TimeTable1/touch");
    EXPECT_TRUE(Items().IsUse(ItemType::TapeSet1));
    engine.Advance(1.05);
    Items()._currentItemType = ItemType::Not;
    Tap("UICanvas/TimeTable1/touch");
    EXPECT_EQ(Stack().back(), "TimeTableBig1");
    Manager().CloseObject(Manager()._count);

    // The curtain: 4 s blocked, the whale 2 s after the curtain, then the eye.
    Push("WhaleView1");
    Tap("UICanvas/WhaleView1/touch");
    EXPECT_EQ(Stack().back(), "WhaleView1");
    Select(ItemType::CurtainHold1);
    mixer->ClearPlayed();
    Tap("UICanvas/WhaleView1/touch");
    EXPECT_TRUE(PlayedClip("curtain"));
    engine.Advance(1.9);
    EXPECT_FALSE(PlayedClip("Whale"));
    engine.Advance(0.2);
    EXPECT_TRUE(PlayedClip("Whale"));
    engine.Advance(1.85);
    EXPECT_THROW(Play().Tap("UICanvas/WhaleView1/touch"), PlayError);
    engine.Advance(0.1);
    Items()._currentItemType = ItemType::Not;
    Play().Tap("UICanvas/WhaleView1/touch");
    EXPECT_EQ(Stack().back(), "WhaleEye1");
}

TEST_F(WallOneDevices, TheWordFieldTakesTheWholeWordInCapitalsOnceThePaperIsUsed) {
    const std::string word = Object("UICanvas/PcInput1")->GetComponent<PcInput1>()->Word();
    ASSERT_EQ(word.size(), 7u);
    std::string small = word;
    std::transform(small.begin(), small.end(), small.begin(), [](unsigned char c) { return std::tolower(c); });
    Push("PcView1");
    Tap("UICanvas/PcView1/touch");
    ASSERT_EQ(Stack().back(), "PcInput1");

    // Before the paper: refused, and not taken later without a change of text.
    Play().Type("UICanvas/PcInput1/inputField", small);
    EXPECT_EQ(Field().GetText(), word);
    Select(ItemType::PaperClose1);
    Items().RemoveItem(ItemType::PaperClose1);
    engine.Advance(2.0);
    EXPECT_EQ(Stack().back(), "PcInput1");

    // Extra characters before or after the word: refused.
    // (Typed one letter a frame the word comes before a letter after it: that one is pasted.)
    Field().SetText("");
    Play().Type("UICanvas/PcInput1/inputField", "X" + small);
    engine.Advance(1.5);
    EXPECT_EQ(Stack().back(), "PcInput1");
    Field().SetText(word + "S");
    engine.Advance(1.5);
    EXPECT_EQ(Stack().back(), "PcInput1");

    // The word in small letters; it leaves and comes back within 0.2 s: one hand-over.
    Field().SetText("");
    Play().Type("UICanvas/PcInput1/inputField", small);
    Field().SetText(word + "S");
    Field().SetText(word);
    engine.Advance(0.15);
    EXPECT_EQ(Stack().back(), "PcInput1");  // nothing visible changes before 0.2 s
    engine.Advance(1.0);
    EXPECT_EQ(Stack().back(), "PcInput1");
    engine.Advance(0.1);  // closed 1.2 s after the match
    EXPECT_EQ(Stack().back(), "PcView1");
    EXPECT_FALSE(Flag(ConditionType::InputPc1));
    engine.Advance(1.0);
    EXPECT_TRUE(Flag(ConditionType::InputPc1));
    EXPECT_EQ(Stack().back(), "PcView1");  // the second match popped nothing more
    engine.Advance(1.0);
    EXPECT_TRUE(Shown("UICanvas/PcView1/open"));
    EXPECT_TRUE(Shown("UICanvas/PcView1/disp"));
}

TEST_F(WallOneDevices, SolveTypesTheWordAndShowingTheFieldAgainEmptiesIt) {
    Select(ItemType::PaperClose1);
    Items().RemoveItem(ItemType::PaperClose1);
    Push("PcView1");
    Tap("UICanvas/PcView1/touch");
    Play().Type("UICanvas/PcInput1/inputField", "lan");
    Manager().CloseObject(1);
    Tap("UICanvas/PcView1/touch");
    EXPECT_EQ(Field().GetText(), "");
    Run("solve PcInput1");
    engine.Advance(2.3);
    EXPECT_TRUE(Flag(ConditionType::InputPc1));
}

TEST_F(WallOneDevices, TheEyeGlancesTheDoorSwitchAnswerFromRestOnEveryShow) {
    const std::optional<LockAnswer> door = LockAnswers::Load("GameScene", "DoorSwitch");
    ASSERT_TRUE(door);
    GameObject* obj1 = Object("UICanvas/WhaleEye1/obj1");
    const std::vector<glm::vec3> targets = obj1->Parent()->GetComponent<WhaleEye>()->Targets();
    ASSERT_EQ(targets.size(), door->values.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        const auto& t = door->targets[static_cast<size_t>(door->values[i] - 1)];
        EXPECT_EQ(targets[i], WhaleEye::kRest + glm::vec3(t[0], t[1], 0.0f));
    }
    // The farthest point of each 2 s window after the first 0.5 s, over a period and a bit.
    auto farthest = [&](int frames) {
        glm::vec3 best = WhaleEye::kRest;
        for (int f = 0; f < frames; ++f) {
            engine.Frames(1);
            const glm::vec3 p = obj1->transform().LocalPosition();
            if (glm::length(p - WhaleEye::kRest) > glm::length(best - WhaleEye::kRest)) best = p;
        }
        return best;
    };
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        Manager().ShowSprite(Manager().View("WhaleEye1"));
        EXPECT_EQ(obj1->transform().LocalPosition(), WhaleEye::kRest);  // at rest at once
        EXPECT_EQ(farthest(31), WhaleEye::kRest);                       // 0.5 s still
        for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(farthest(128), targets[i]) << "glance " << i;
        EXPECT_EQ(farthest(3 * 64), WhaleEye::kRest);  // 3 s of rest: 15.5 s in all
        EXPECT_EQ(farthest(128 + 32), targets[0]);     // and over again
        Manager().CloseObject(Manager()._count);
        engine.Advance(0.7);  // left mid-glance: the next show starts afresh
    }
}

TEST_F(WallOneDevices, TheDoorPanelOpensBehindItsSwitchWithTheCutter) {
    Select(ItemType::CurtainHold1);  // the lock takes its answer once the whale shows
    Items().RemoveItem(ItemType::CurtainHold1);
    Push("DoorSwitchView1");
    Tap("UICanvas/DoorSwitchView1/touch");
    ASSERT_EQ(Stack().back(), "DoorSwitch3");
    Run("solve DoorSwitch");
    engine.Advance(0.6);
    EXPECT_TRUE(Flag(ConditionType::InputDoor1));
    engine.Advance(2.5);
    EXPECT_EQ(Stack().back(), "DoorSwitchView1");
    EXPECT_TRUE(Shown("UICanvas/DoorSwitchView1/open"));
    EXPECT_FALSE(Shown("UICanvas/DoorSwitchView1/touch"));
    Tap("UICanvas/DoorSwitchView1/open/item");
    engine.Advance(0.6);
    EXPECT_TRUE(Items().IsGet(ItemType::Cutter1));
    Play().Tap("ItemPanel/ItemSprite/_backButton");
    engine.Advance(0.3);

    // Shown again: closed, and one tap opens it without the lock.
    Manager().CloseObject(Manager()._count);
    Play().UntilIdle();
    Push("DoorSwitchView1");
    EXPECT_FALSE(Shown("UICanvas/DoorSwitchView1/open"));
    Tap("UICanvas/DoorSwitchView1/touch");
    EXPECT_TRUE(Shown("UICanvas/DoorSwitchView1/open"));
    EXPECT_FALSE(Shown("UICanvas/DoorSwitchView1/open/item"));
}

}  // namespace
}  // namespace veyra::game::test
