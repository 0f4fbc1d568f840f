// Every configured lock of the first room on the real "GameScene", as one table: pushed on
// its manager field, refused without its prerequisite, accepted with it through `solve`;
// the flag, the consumed item, the touch block and the hand-over to its parent (a
// recording stand-in in place of the parent view).

#include <gtest/gtest.h>

#include <functional>

#include "RoomsTestSupport.h"
#include "engine/automation/Script.h"
#include "game/locks/FirstRoomLocks.h"
#include "game/locks/LockContainer.h"

namespace veyra::game::test {
namespace {

/// Stands in for a parent view and records its hand-overs.
class ParentRecorder : public PlaceholderView, public LockContainer {
    VEYRA_COMPONENT(ParentRecorder)
public:
    struct Call {
        int which;  ///< the open operation; -1 for the timed sequence
        bool shown;
    };
    std::vector<Call> calls;
    void OpenAction(int which) override { calls.push_back({which, gameObject()->ActiveSelf()}); }
    void StartAction() override { calls.push_back({-1, gameObject()->ActiveSelf()}); }
};

class FirstRoomLocks : public RoomsFixture {
protected:
    void SetUp() override { Enter(); }
    /// Opens the room and waits out its opening block.
    void Enter() {
        Open("GameScene");
        engine.Frames(3 * 64);
    }

    static void Got(ItemType t) { Items().AddItem(t, false); }
    static void Used(ItemType t) {
        Got(t);
        Items().RemoveItem(t);
    }
    void Solve(const std::string& lock) {
        ScriptResult r = Script::RunText(Play(), "solve " + lock, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    /// A recording parent under the manager field `field`: on the real view, whose own
    /// open operations are taken away, or on a new object where the scene has none.
    ParentRecorder* StandIn(const std::string& field) {
        GameObject* o = CodeLock::FindView(field);
        if (o) {
            for (const auto& c : o->Components())
                if (dynamic_cast<LockContainer*>(c.get())) Destroy(c.get());
            engine.Frames(1);
        } else {
            o = GameObject::Create(field, Object("UICanvas"));
        }
        return o->AddComponent<ParentRecorder>();
    }
};

struct Row {
    const char* lock;
    const char* field;
    std::function<void()> prerequisite;  ///< empty: the lock needs none
    ConditionType flag;                  ///< `Not`: success completes no flag
    ItemType consumed;
    float block;
    const char* parent;  ///< "" for the case, which opens its own doors
    int which;           ///< the parent's open operation, -1 its timed sequence
};

TEST_F(FirstRoomLocks, EveryConfiguredRowPlaysAsConfigured) {
    using C = ConditionType;
    using I = ItemType;
    auto used = [](std::initializer_list<ItemType> list) {
        return [items = std::vector<ItemType>(list)] {
            for (ItemType t : items) Used(t);
        };
    };
    auto got = [](ItemType t) { return [t] { Got(t); }; };
    const Row rows[] = {
        {"BlackBoardCase1", "BlackBoardCase1", used({I::Disc1}), C::InputBlackBoardCase1, I::Not, 2.0f, "", 0},
        {"LockerInput1_1", "LockerInput1_1", {}, C::InputLocker1_1, I::Not, 2.0f, "Locker1", 1},
        {"LockerInput1_2", "LockerInput1_2", got(I::Binoculars1), C::InputLocker1_2, I::Binoculars1, 2.0f, "Locker1",
         2},
        {"LockerInput1_3", "LockerInput1_3", {}, C::InputLocker1_3, I::Not, 2.0f, "Locker1", 3},
        {"LockerInput2", "LockerInput2", {}, C::InputLocker2, I::Not, 2.0f, "Locker2", 0},
        {"DoorSwitch", "DoorSwitch3", used({I::CurtainHold1}), C::InputDoor1, I::Not, 2.0f, "DoorSwitchView1", 0},
        {"DrawerInput3", "DrawerInput3", {}, C::InputDrawer3, I::Not, 2.0f, "BookShelfDrawer3", 2},
        {"LockerLeftInput3", "LockerInputLeft3", used({I::LightOn1}), C::InputLockerLeft3, I::Not, 2.0f, "LockerLeft3",
         3},
        {"LockerInputRight3", "LockerRightInput3", used({I::TapeSet1, I::LipstickOpen1}), C::InputLockerRight3, I::Not,
         2.0f, "LockerRight3", 3},
        {"FanInput4", "FanInput4", used({I::StaplerSet1}), C::Not, I::Not, 3.0f, "BoardView4", -1},
        {"LockerInput4", "LockerInput4", {}, C::InputLocker4, I::Not, 2.0f, "Locker4", 2},
        {"LockerInput4_4", "LockerInput4_4", [] { SetFlag(ConditionType::InputFan4); }, C::InputJewelryBox4, I::Not,
         2.0f, "Locker4", 4},
        {"ToolboxInput4", "ToolboxInput4", got(I::MemoTop1), C::InputToolbox4, I::MemoTop1, 2.0f, "ToolBox4", 0},
    };
    // The table covers every configured row but the safe's (its rotary dial is not built).
    EXPECT_EQ(std::size(rows) + 1, FirstRoomLockRows().size());

    for (const Row& row : rows) {
        SCOPED_TRACE(row.lock);
        Enter();
        ParentRecorder* parent = *row.parent ? StandIn(row.parent) : nullptr;
        GameObject* view = Object(std::string("UICanvas/") + row.field);
        ASSERT_NE(view, nullptr);
        CodeLock* lock = view->GetComponent<CodeLock>();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(std::string(lock->Row().lock), row.lock);
        // Opened from its parent, as the room does.
        if (parent) Manager().ShowSprite(parent->gameObject());
        Manager().ShowSprite(view);
        engine.Frames(1);
        ASSERT_TRUE(lock->ControlsFit());

        if (row.prerequisite) {
            Solve(row.lock);
            engine.Frames(64);
            EXPECT_TRUE(lock->_isSchedule) << "accepted without its prerequisite";
            Manager().CloseObject(1);
            row.prerequisite();
            for (int i = 0; i < 3 * 64 && Blocks() > 0; ++i) engine.Frames(1);
            // Dials keep the entry: the next show may accept it in its first frame.
            Manager().ShowSprite(view);
        }
        const int blocksBefore = Blocks();
        Solve(row.lock);
        int frames = 0;
        while (lock->_isSchedule && frames < 64) engine.Frames(1), ++frames;
        ASSERT_FALSE(lock->_isSchedule) << "not accepted with its prerequisite";
        if (row.flag != C::Not) EXPECT_TRUE(Flag(row.flag));
        EXPECT_FALSE(Flag(C::InputFan4) && row.flag == C::Not) << "the fan's flag is its board's to complete";
        if (row.consumed != I::Not) EXPECT_TRUE(Items().IsUse(row.consumed));

        // From success: the hand-over 1 s later, the block for the row's time (each to within
        // two frames).
        int elapsed = 0;
        auto until = [&](float seconds) {
            const int frame = static_cast<int>(seconds * 64);
            engine.Frames(frame - elapsed);
            elapsed = frame;
        };
        until(0.05f);
        EXPECT_EQ(Blocks(), blocksBefore + 1);
        if (parent) {
            until(0.97f);
            EXPECT_TRUE(parent->calls.empty());
            until(1.05f);
            ASSERT_EQ(parent->calls.size(), 1u);
            EXPECT_EQ(parent->calls[0].which, row.which);
            EXPECT_TRUE(parent->calls[0].shown);
            EXPECT_EQ(Stack(), (std::vector<std::string>{"View1", row.parent}));
        } else {
            until(1.05f);
            EXPECT_TRUE(Shown(std::string("UICanvas/") + row.field + "/case/open1"));
            EXPECT_EQ(Stack().back(), row.field);
        }
        until(row.block - 0.03f);
        EXPECT_EQ(Blocks(), blocksBefore + 1);
        until(row.block + 0.05f);
        EXPECT_EQ(Blocks(), blocksBefore);
    }
}

TEST_F(FirstRoomLocks, AHandOverWithoutItsParentViewLogsAndStillCloses) {
    // Without the drawers' view the drawer's lock closes all the same.
    Destroy(Object("UICanvas/BookShelfDrawer3"));
    engine.Frames(1);
    ASSERT_EQ(CodeLock::FindView("BookShelfDrawer3"), nullptr);
    Manager().ShowSprite(Object("UICanvas/DrawerInput3"));
    engine.Frames(1);
    Solve("DrawerInput3");
    engine.Frames(33 + 64 + 2);
    EXPECT_TRUE(Flag(ConditionType::InputDrawer3));
    EXPECT_TRUE(log.Contains("no parent view BookShelfDrawer3"));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View1"}));
}

TEST_F(FirstRoomLocks, CoversLiftOnTheFirstPressAndComeBackOnBlank) {
    GameObject* view = Object("UICanvas/LockerInputLeft3");
    auto& lock = *view->GetComponent<LockerLeftInput3>();
    Manager().ShowSprite(view);
    engine.Frames(1);
    for (const Ref<GameObject>& cover : lock._images) EXPECT_TRUE(cover->ActiveSelf());  // shown at start
    lock.Press(0);
    EXPECT_FALSE(lock._images[0]->ActiveSelf());
    EXPECT_TRUE(lock._buttons[0]->FindChild("1")->ActiveSelf());
    for (int i = 0; i < 7; ++i) lock.Press(0);
    EXPECT_FALSE(lock._images[0]->ActiveSelf());
    EXPECT_EQ(lock._buttons[0]->name, "8");
    lock.Press(0);  // eight wraps to blank: the cover is back
    EXPECT_EQ(lock._buttons[0]->name, "0");
    EXPECT_TRUE(lock._images[0]->ActiveSelf());
    EXPECT_TRUE(lock._images[1]->ActiveSelf());
}

}  // namespace
}  // namespace veyra::game::test
