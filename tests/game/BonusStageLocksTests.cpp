// Every code lock of the bonus stage on the real "GameScene4", as one table: opened from its
// wall's spot, refused without its prerequisite, accepted with it through `solve`; the flag,
// the consumed item, the touch block and the hand-over to the view it guards (a recording
// stand-in, as those views take no hand-over yet). Then the phone's two numbers and its
// ringing, the toolbox's second setting, the safe's dial and the clues on the walls.

#include <gtest/gtest.h>

#include <functional>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Script.h"
#include "engine/ui/Image.h"
#include "game/locks/BonusStageLocks.h"
#include "game/locks/LockContainer.h"
#include "game/locks/RotaryDialSafe.h"
#include "game/rooms/GameManager4.h"

namespace veyra::game::test {
namespace {

/// Stands in for a guarded view of the bonus stage and records its hand-overs.
class BonusParentRecorder : public Component, public LockContainer {
    VEYRA_COMPONENT(BonusParentRecorder)
public:
    struct Call {
        int which;  ///< the open operation; -1 for the timed sequence
        bool shown;
    };
    std::vector<Call> calls;
    void OpenAction(int which) override { calls.push_back({which, gameObject()->ActiveSelf()}); }
    void StartAction() override { calls.push_back({-1, gameObject()->ActiveSelf()}); }
};

class BonusStageLocks : public RoomsFixture {
protected:
    void SetUp() override { Enter(); }
    /// The stage after its notice, once its opening block is over, with no lock solved and
    /// neither the trash can nor the phone done.
    void Enter() {
        Open("GameScene4", "en", [] {
            SetFlag(ConditionType::ShowBonusStageAlert);
            for (const LockRow& row : BonusStageLockRows())
                if (row.flag != ConditionType::Not) Conditions().ResetCondition(row.flag);
            Conditions().ResetCondition(ConditionType::InputPhone5);
        });
        engine.Frames(3 * 64);
    }
    static GameManager4& Stage() { return *GameManager4::instance(); }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& view : Stage()._viewObjects) names.push_back(view ? view->name : "(gone)");
        return names;
    }
    static void Got(ItemType t) { Items().AddItem(t, false); }
    static void Used(ItemType t) {
        Got(t);
        Items().RemoveItem(t);
    }
    void Run(const std::string& text) {
        ScriptResult r = Script::RunText(Play(), text, "test");
        ASSERT_TRUE(r.ok) << r.report;
    }
    /// A recording parent under `name`: a new view where the stage has none or where its
    /// view takes hand-overs itself (that view is renamed out of the way), else the view.
    BonusParentRecorder* StandIn(const std::string& name) {
        GameObject* o = CodeLock::FindView(name);
        if (o)
            for (const auto& c : o->Components())
                if (dynamic_cast<LockContainer*>(c.get())) {
                    o->name = name + "_aside";
                    o = nullptr;
                    break;
                }
        if (!o) {
            o = GameObject::Create(name, Object("UICanvas"));
            o->AddComponent<PlaceholderView>();
            engine.Frames(1);
        }
        return o->AddComponent<BonusParentRecorder>();
    }
    /// Turns to the wall `wall` (View13 first, then right: View14, View16, View15).
    void TurnTo(const std::string& wall) {
        for (int i = 0; i < 4 && Stack().front() != wall; ++i) {
            Play().Tap("UICanvas/_rightButton");
            engine.Frames(70);
        }
        ASSERT_EQ(Stack().front(), wall);
    }
    CodeLock* Lock(const std::string& name) { return Object("UICanvas/" + name)->GetComponent<CodeLock>(); }
};

struct Row {
    const char* lock;
    const char* wall;  ///< the wall whose spot opens it
    std::function<void()> prerequisite;
    ConditionType flag;
    ItemType consumed;
    float block;
    const char* parent;
    int which;
};

TEST_F(BonusStageLocks, EveryLockPlaysAsConfigured) {
    using C = ConditionType;
    using I = ItemType;
    auto used = [](ItemType t) { return [t] { Used(t); }; };
    const Row rows[] = {
        {"CoolerBoxInput5", "View13", used(I::CableBlack2), C::InputCoolerBox5, I::Not, 2.0f, "CoolerBox5", 0},
        {"LockerInput5", "View13", used(I::Pencil2), C::InputLocker5, I::Not, 2.0f, "Locker5", 2},
        {"LockerRightInput7_1", "View15", [] { SetFlag(C::InputTrash6); }, C::InputLockerRight7_1, I::Not, 2.0f,
         "LockerRight7", 1},
        {"LockerInput6", "View14", used(I::Book2), C::InputLocker6, I::Not, 2.0f, "LockerView6", 0},
        {"TrashInput6", "View14", used(I::BookStand2), C::InputTrash6, I::Not, 9.0f, "Trash6", 0},
        {"BookShelfDrawerInput7", "View15", {}, C::InputBookShelfDrawer6, I::Not, 2.0f, "BookShelfDrawer7", 2},
        {"LockerLeftInput7", "View15", {}, C::InputLockerLeft7, I::Not, 2.0f, "LockerLeft7", 3},
        {"LockerRightInput7_3", "View15", [] { SetFlag(C::InputPhone5); }, C::InputLockerRight7_3, I::Not, 2.0f,
         "LockerRight7", 3},
        {"LockerInput8", "View16", [] { Got(I::Picture2); }, C::InputLocker8, I::Picture2, 2.0f, "Locker8", 2},
        {"ToolboxInput8", "View16", {}, C::InputToolbox8, I::Not, 2.0f, "Toolbox8", 0},
    };
    // Every row but the phone's and the safe's (below).
    EXPECT_EQ(std::size(rows) + 2, BonusStageLockRows().size());

    for (const Row& row : rows) {
        SCOPED_TRACE(row.lock);
        Enter();
        BonusParentRecorder* parent = StandIn(row.parent);
        CodeLock* lock = Lock(row.lock);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(std::string(lock->Row().lock), row.lock);
        TurnTo(row.wall);
        Play().Tap(std::string("UICanvas/") + row.wall + "/" + row.lock);
        engine.Frames(2);
        ASSERT_EQ(Stack(), (std::vector<std::string>{row.wall, row.lock}));
        ASSERT_TRUE(lock->ControlsFit());

        // A wrong entry rests unaccepted.
        lock->Press(0);
        engine.Frames(64);
        EXPECT_TRUE(lock->_isSchedule);
        if (row.prerequisite) {
            Run(std::string("solve ") + row.lock);
            engine.Frames(64);
            EXPECT_TRUE(lock->_isSchedule) << "accepted without its prerequisite";
            EXPECT_FALSE(Flag(row.flag));
            Stage().CloseObject(1);
            engine.Frames(2);
            row.prerequisite();
            // Dials keep the entry: the next show accepts it in its first frame.
            Stage().ShowSprite(lock->gameObject());
        }
        const int blocksBefore = Blocks();
        Run(std::string("solve ") + row.lock);
        for (int frames = 0; lock->_isSchedule && frames < 64; ++frames) engine.Frames(1);
        ASSERT_FALSE(lock->_isSchedule) << "not accepted with its prerequisite";
        EXPECT_TRUE(Flag(row.flag));
        if (row.consumed != I::Not) EXPECT_TRUE(Items().IsUse(row.consumed));

        int elapsed = 0;
        auto until = [&](float seconds) {
            const int frame = static_cast<int>(seconds * 64);
            engine.Frames(frame - elapsed);
            elapsed = frame;
        };
        until(0.05f);
        EXPECT_EQ(Blocks(), blocksBefore + 1);
        until(0.97f);
        EXPECT_TRUE(parent->calls.empty());
        until(1.05f);
        ASSERT_EQ(parent->calls.size(), 1u);
        EXPECT_EQ(parent->calls[0].which, row.which);
        EXPECT_TRUE(parent->calls[0].shown);
        EXPECT_EQ(Stack(), (std::vector<std::string>{row.wall}));
        until(row.block - 0.03f);
        EXPECT_EQ(Blocks(), blocksBefore + 1);
        until(row.block + 0.05f);
        EXPECT_EQ(Blocks(), blocksBefore);
    }
}

TEST_F(BonusStageLocks, ThePhoneTakesEitherNumberRingsAndLeavesItsFlagToTheDesk) {
    const std::vector<int> numbers[] = {{4, 7, 1, 9}, {8, 0, 5, 3}};
    for (const std::vector<int>& number : numbers) {
        SCOPED_TRACE(number[0]);
        Enter();
        BonusParentRecorder* desk = StandIn("Desk5");
        Play().Tap("UICanvas/View13/Desk5");
        engine.Frames(2);
        Play().Tap("UICanvas/Desk5/phone");
        engine.Frames(2);
        ASSERT_EQ(Stack(), (std::vector<std::string>{"View13", "Desk5", "Phone5"}));
        auto& phone = *Object("UICanvas/Phone5")->GetComponent<Phone5>();
        // Half the number on one visit, the rest on the next: the digits stay.
        std::string taps;
        for (int i = 0; i < 4; ++i) {
            if (i == 2) taps += "tap UICanvas/_backButton\nframes 2\ntap UICanvas/Desk5/phone\nframes 2\n";
            for (int p = 0; p < number[i]; ++p) taps += "tap UICanvas/Phone5/dials/" + std::to_string(i + 1) + "\n";
        }
        Run(taps);
        for (int frames = 0; phone._isSchedule && frames < 64; ++frames) engine.Frames(1);
        ASSERT_FALSE(phone._isSchedule);
        const int blocksBefore = Blocks();
        GameObject* picture = phone.image.Get();
        ASSERT_NE(picture, nullptr);

        int elapsed = 0;
        auto until = [&](float seconds) {
            const int frame = static_cast<int>(seconds * 64);
            engine.Frames(frame - elapsed);
            elapsed = frame;
        };
        until(0.95f);
        EXPECT_EQ(picture->transform().LocalPosition().x, 0.0f);  // still until the ringing
        until(1.5f);
        EXPECT_NE(picture->transform().LocalPosition().x, 0.0f);  // rattling
        until(3.97f);
        EXPECT_TRUE(desk->calls.empty());
        EXPECT_NEAR(picture->transform().LocalEulerAngles().z, 0.0f, 0.01f);  // the shake ends where it began
        until(4.05f);
        ASSERT_EQ(desk->calls.size(), 1u);
        EXPECT_EQ(desk->calls[0].which, -1);  // the desk's call sequence
        EXPECT_TRUE(desk->calls[0].shown);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"View13", "Desk5"}));
        EXPECT_FALSE(Flag(ConditionType::InputPhone5));  // the desk's sequence completes it
        until(6.45f);
        EXPECT_EQ(Blocks(), blocksBefore);
        until(6.55f);
        EXPECT_EQ(Blocks(), blocksBefore - 1);
    }
}

TEST_F(BonusStageLocks, TheToolboxTakesItsSecondSettingOnlyWithTheThirdDialNeverPressed) {
    // The second setting: 3 5 (blank) 4 2.
    const int presses[] = {3, 5, 0, 4, 2};
    auto open = [&] {
        TurnTo("View16");
        Play().Tap("UICanvas/View16/ToolboxInput8");
        engine.Frames(2);
        CodeLock* lock = Lock("ToolboxInput8");
        for (int i = 0; i < 5; ++i)
            for (int p = 0; p < presses[i]; ++p) lock->Press(i);
        return lock;
    };
    // Once the third dial has been pressed it never shows blank again: five presses bring
    // it round to 5, and only the first setting's 1 opens.
    CodeLock* lock = open();
    for (int p = 0; p < 5; ++p) lock->Press(2);
    engine.Frames(64);
    EXPECT_EQ(lock->_currentList, (std::vector<int>{3, 5, 5, 4, 2}));
    EXPECT_TRUE(lock->_isSchedule);
    lock->Press(2);
    engine.Frames(34);
    EXPECT_FALSE(lock->_isSchedule);
    EXPECT_TRUE(Flag(ConditionType::InputToolbox8));

    // With the third dial untouched since the scene was loaded, the rest opens it.
    Enter();
    lock = open();
    engine.Frames(34);
    EXPECT_FALSE(lock->_isSchedule);
    EXPECT_TRUE(Flag(ConditionType::InputToolbox8));
}

TEST_F(BonusStageLocks, TheSafeOpensOnItsDigitsWithTheBookendUsed) {
    BonusParentRecorder* locker = StandIn("Locker8");
    TurnTo("View16");
    Play().Tap("UICanvas/View16/SafeInput8");
    engine.Frames(2);
    auto& safe = *Object("UICanvas/SafeInput8")->GetComponent<SafeInput8>();
    ASSERT_TRUE(safe._isSchedule);
    Run("dial UICanvas/SafeInput8/dial/needle answer:SafeInput8");
    engine.Frames(2);
    EXPECT_TRUE(safe._isSchedule) << "opened without the bookend";
    engine.Frames(40);  // the wrong window's half-second block
    Used(ItemType::BookStand2);
    Run("dial UICanvas/SafeInput8/dial/needle answer:SafeInput8");
    engine.Frames(2);
    EXPECT_FALSE(safe._isSchedule);
    EXPECT_TRUE(Flag(ConditionType::InputSafe8));
    EXPECT_EQ(safe.Text->text, "6 2 9 4 7 ");
    engine.Frames(static_cast<int>(1.5f * 64) + 2);
    ASSERT_EQ(locker->calls.size(), 1u);
    EXPECT_EQ(locker->calls[0].which, 0);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View16"}));
}

TEST_F(BonusStageLocks, EveryCluePictureShowsOnItsWall) {
    std::map<std::string, LockAnswer> locks;
    std::string error;
    auto asset = engine.assets().LoadNow<TextAsset>(LockAnswers::kAssetKey);
    ASSERT_TRUE(asset && LockAnswers::Parse(asset->text, "GameScene4", locks, error)) << error;
    EXPECT_EQ(locks.size(), BonusStageLockForms().size());
    for (const LockForm& form : BonusStageLockForms()) {
        SCOPED_TRACE(std::string(form.lock));
        ASSERT_TRUE(LockAnswers::Load("GameScene4", std::string(form.lock)).has_value());
        const LockClue& clue = locks[std::string(form.lock)].clue;
        if (!clue.closeup.empty()) continue;  // shown in an item's close-up
        GameObject* part = Object("UICanvas/" + clue.view + "/" + clue.part);
        ASSERT_NE(part, nullptr);
        Image* image = part->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->spriteKey, clue.picture);
    }
}

TEST(BonusLockAnswers, ASecondAnswerIsCheckedLikeTheFirstButMayLeaveDialsBlank) {
    const LockForm& toolbox = *FindLockForm("ToolboxInput8");
    auto with = [](std::vector<int> second) {
        LockAnswer a;
        a.values = {3, 5, 1, 4, 2};
        a.values2 = std::move(second);
        return a;
    };
    EXPECT_EQ(CheckAnswer(toolbox, with({3, 5, 0, 4, 2})), "");
    EXPECT_NE(CheckAnswer(toolbox, with({3, 5, 0, 4})), "");     // too short
    EXPECT_NE(CheckAnswer(toolbox, with({3, 5, 6, 4, 2})), "");  // past the dial's pictures
    EXPECT_NE(CheckAnswer(toolbox, with({0, 0, 0, 0, 0})), "");  // the default entry
}

}  // namespace
}  // namespace veyra::game::test
