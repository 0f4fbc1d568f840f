// The wall-8 locker and toolbox on the real "GameScene4", through taps on their spots: each
// guarded door pushes its lock, the solved lock hands back and the door opens a second later;
// the pick-ups go into the bar; a later visit starts with every door shut and, once open,
// shows the compartments empty. Neither view takes an item.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/automation/Script.h"
#include "engine/ui/Graphic.h"
#include "game/bonus/Wall8Storage.h"
#include "game/locks/BonusStageLocks.h"
#include "game/rooms/GameManager4.h"

namespace veyra::game::test {
namespace {

class Wall8Storage : public RoomsFixture {
protected:
    void SetUp() override {
        Open("GameScene4", "en", [] {
            SetFlag(ConditionType::ShowBonusStageAlert);
            for (const LockRow& row : BonusStageLockRows())
                if (row.flag != ConditionType::Not) Conditions().ResetCondition(row.flag);
        });
        engine.Frames(3 * 64);
        for (int i = 0; i < 4 && Stack().front() != "View16"; ++i) {
            Play().Tap("UICanvas/_rightButton");
            engine.Frames(70);
        }
        ASSERT_EQ(Stack().front(), "View16");
    }
    static GameManager4& Stage() { return *GameManager4::instance(); }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& view : Stage()._viewObjects) names.push_back(view ? view->name : "(gone)");
        return names;
    }
    void Tap(const std::string& path) {
        Play().Tap("UICanvas/" + path);
        engine.Frames(2);
    }
    void Run(const std::string& text) {
        ScriptResult r = Script::RunText(Play(), text, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    /// Taps a pick-up, waits for its close-up and closes that with its back button.
    void Take(const std::string& path) {
        Tap(path);
        engine.Frames(3 * 64);
        GameObject* panel = Object("ItemPanel");
        for (size_t i = 0; panel && i < panel->ChildCount(); ++i) {
            const std::string back = "ItemPanel/" + panel->Child(i)->name + "/_backButton";
            if (Object(back) && Shown(back)) {
                Play().Tap(back);
                break;
            }
        }
        engine.Frames(32);
    }
    bool On(const std::string& path) { return Shown("UICanvas/" + path); }
    bool TakesTaps(const std::string& path) {
        Graphic* g = Object("UICanvas/" + path)->GetComponent<Graphic>();
        return g && g->raycastTarget;
    }
    /// Steps until the lock on top has handed back to `view` (at most 4 s).
    void UntilBackAt(const std::string& view) {
        for (int frames = 0; Stack().back() != view && frames < 4 * 64; ++frames) engine.Frames(1);
        ASSERT_EQ(Stack(), (std::vector<std::string>{"View16", view}));
    }
    /// Back to the wall and into the view again.
    void Revisit(const std::string& view) {
        while (Stack().size() > 1) {
            Tap("_backButton");
            engine.Frames(30);
        }
        Tap("View16/" + view);
        ASSERT_EQ(Stack(), (std::vector<std::string>{"View16", view}));
    }
};

TEST_F(Wall8Storage, TheLockerOpensThroughItsLocksAndIsEmptyOnTheNextVisit) {
    Tap("View16/Locker8");
    ASSERT_EQ(Stack(), (std::vector<std::string>{"View16", "Locker8"}));
    EXPECT_FALSE(Object("UICanvas/Locker8")->GetComponent<Locker8>()->CanMix());
    for (const char* door : {"open", "_open1", "_open2", "_open3", "_open4"}) EXPECT_FALSE(On(std::string("Locker8/") + door));
    EXPECT_TRUE(On("Locker8/touch"));

    // Compartment 2 pushes its lock until that is solved; the solved lock opens it 1 s after
    // handing back.
    Tap("Locker8/_touch2");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View16", "Locker8", "LockerInput8"}));
    EXPECT_FALSE(On("Locker8/_open2"));
    Items().AddItem(ItemType::Picture2, false);
    Run("solve LockerInput8");
    UntilBackAt("Locker8");
    EXPECT_TRUE(Flag(ConditionType::InputLocker8));
    engine.Frames(60);
    EXPECT_FALSE(On("Locker8/_open2"));
    engine.Frames(8);
    EXPECT_TRUE(On("Locker8/_open2"));
    engine.Frames(64);

    // Compartments 1 and 3 open at a tap; the cutter and the coin go into the bar.
    const size_t slots = Slots().size();
    Tap("Locker8/_touch1");
    EXPECT_TRUE(On("Locker8/_open1"));
    engine.Frames(20);
    Take("Locker8/_open1/_item1");
    EXPECT_TRUE(Items().IsGet(ItemType::Cutter2));
    Tap("Locker8/_touch3");
    engine.Frames(20);
    Take("Locker8/_open3/_item3");
    EXPECT_TRUE(Items().IsGet(ItemType::CoinLocker2));
    Tap("Locker8/_touch4");
    EXPECT_TRUE(On("Locker8/_open4"));

    // The safe: its lock, then the door 1 s after the hand-over, with the hammer inside.
    engine.Frames(20);
    Tap("Locker8/touch");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View16", "Locker8", "SafeInput8"}));
    Items().AddItem(ItemType::BookStand2, false);
    Items().RemoveItem(ItemType::BookStand2);
    Run("dial UICanvas/SafeInput8/dial/needle answer:SafeInput8");
    UntilBackAt("Locker8");
    EXPECT_TRUE(Flag(ConditionType::InputSafe8));
    engine.Frames(60);
    EXPECT_FALSE(On("Locker8/open"));
    engine.Frames(8);
    EXPECT_TRUE(On("Locker8/open"));
    EXPECT_FALSE(On("Locker8/touch"));
    Take("Locker8/open/item");
    EXPECT_TRUE(Items().IsGet(ItemType::Hammer2));
    EXPECT_EQ(Slots().size(), slots + 3);

    // The next visit: all shut; every door opens at a tap now, and shows nothing to take.
    Revisit("Locker8");
    for (const char* door : {"open", "_open1", "_open2", "_open3", "_open4"}) EXPECT_FALSE(On(std::string("Locker8/") + door));
    for (const char* spot : {"touch", "_touch1", "_touch2", "_touch3", "_touch4"}) {
        Tap(std::string("Locker8/") + spot);
        engine.Frames(20);
    }
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View16", "Locker8"}));
    for (const char* door : {"open", "_open1", "_open2", "_open3", "_open4"}) EXPECT_TRUE(On(std::string("Locker8/") + door));
    for (const char* item : {"open/item", "_open1/_item1", "_open3/_item3"}) EXPECT_FALSE(On(std::string("Locker8/") + item));
}

TEST_F(Wall8Storage, CompartmentsOpenOnceAndTheirPickUpsWaitForAnOpening) {
    Tap("View16/Locker8");
    // Shut, the cutter and the coin take no taps.
    EXPECT_FALSE(TakesTaps("Locker8/_open1/_item1"));
    EXPECT_FALSE(TakesTaps("Locker8/_open3/_item3"));
    const int blocks = Blocks();
    Tap("Locker8/_touch4");
    EXPECT_EQ(Blocks(), blocks + 1);
    // Any opening refreshes both pick-ups.
    EXPECT_TRUE(TakesTaps("Locker8/_open1/_item1"));
    EXPECT_TRUE(TakesTaps("Locker8/_open3/_item3"));
    engine.Frames(20);
    EXPECT_EQ(Blocks(), blocks);
    // An open compartment takes no second opening: no new block.
    Object("UICanvas/Locker8")->GetComponent<Locker8>()->Open(Object("UICanvas/Locker8/_open4"));
    Tap("Locker8/_touch4");
    EXPECT_EQ(Blocks(), blocks);
}

TEST_F(Wall8Storage, TheToolboxOpensThroughItsLockAndIsEmptyOnTheNextVisit) {
    Tap("View16/Toolbox8");
    ASSERT_EQ(Stack(), (std::vector<std::string>{"View16", "Toolbox8"}));
    EXPECT_FALSE(Object("UICanvas/Toolbox8")->GetComponent<Toolbox8>()->CanMix());
    EXPECT_FALSE(On("Toolbox8/open"));
    Tap("Toolbox8/touch");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View16", "Toolbox8", "ToolboxInput8"}));
    Run("solve ToolboxInput8");
    UntilBackAt("Toolbox8");
    EXPECT_TRUE(Flag(ConditionType::InputToolbox8));
    engine.Frames(60);
    EXPECT_FALSE(On("Toolbox8/open"));
    engine.Frames(8);
    EXPECT_TRUE(On("Toolbox8/open"));
    EXPECT_FALSE(On("Toolbox8/touch"));
    engine.Frames(64);
    Take("Toolbox8/open/item");
    EXPECT_TRUE(Items().IsGet(ItemType::MobileBattery2));

    Revisit("Toolbox8");
    EXPECT_FALSE(On("Toolbox8/open"));
    Tap("Toolbox8/touch");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View16", "Toolbox8"}));
    EXPECT_TRUE(On("Toolbox8/open"));
    EXPECT_FALSE(On("Toolbox8/open/item"));
}

}  // namespace
}  // namespace veyra::game::test
