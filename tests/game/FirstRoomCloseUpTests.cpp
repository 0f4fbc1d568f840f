// The suitcases, the jewellery box, the padlocks, the trumpet, the remotes, the flashlight and
// the combining pictures, opened through the router on the real "GameScene" and played by
// taps on their generated models; answers come from the level's answer file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/render3d/BoxCollider.h"
#include "game/closeups/BonusStageSeams.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/CloseUpScripts.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/HandOverLocks.h"
#include "game/closeups/JewelryBox.h"
#include "game/closeups/Remocon3d.h"
#include "game/closeups/Suitcase3d.h"
#include "game/closeups/Wallet3d.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/locks/LockAnswers.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game::test {
namespace {

using I = ItemType;
using C = ConditionType;

/// The input parts of a close-up lock, in index order, as the answer file lists them.
std::vector<std::string> Inputs(const std::string& lock) {
    // Reads the names through the asset manager instead of listing them here, so the tests follow
    // the answer file when it changes. A lock missing from the file makes the conversion throw,
    // which fails the test.
    auto asset = AssetManager::Current().LoadNow<TextAsset>(LockAnswers::kAssetKey);
    auto doc = nlohmann::json::parse(asset->text);
    return doc["GameScene"]["closeups"][lock]["inputs"].get<std::vector<std::string>>();
}

// Opens close-ups through the router in the running room, plays them by taps and checks item
// flags, conditions and the log against the clock. A test first sets the flags it needs with Got,
// Used, Select or Complete, then calls OpenKind, taps parts and steps time to just before and just
// after an expected moment. The open close-up is found again through the item manager each time,
// because closing it or picking something up can replace it. Router state and the seams are shared
// by the whole process, so the fixture resets them around a test.
class FirstRoomCloseUps : public RoomsFixture {
public:
    void SetUp() override {
        CloseUpRouter::ResetForTests();
        OpenRoom();
        engine.Advance(2.1);
    }
    void TearDown() override {
        CloseUpRouter::ResetForTests();
        // Tests put lambdas that refer to their own locals into these seams; clearing them keeps a
        // later test from calling into variables that no longer exist.
        GetBonusStageSeams() = {};
    }

    // Sets only the flag, by the item's number counted from kFirstItem. Nothing is picked up, so
    // no close-up opens as it does on a real pick-up.
    void Got(I type) { Items()._isGetFlgs[static_cast<int>(type) - ItemManager::kFirstItem] = true; }
    // A used item is also an owned one, so both flags are set together.
    void Used(I type) {
        Got(type);
        Items()._isUseFlgs[static_cast<int>(type) - ItemManager::kFirstItem] = true;
    }
    // Takes the place of choosing the item in the bar; I::Not means nothing is selected.
    void Select(I type) { Items()._currentItemType = type; }
    static bool Flag(C type) { return ConditionManager::instance()->IsComplate(type); }
    static void Complete(C type) { ConditionManager::instance()->ComplateCondition(type); }

    /// Opens `kind` through the router and lets its start-up run.
    ItemSprite* OpenKind(I kind) {
        CloseUpRouter::ShowItemSprite(kind);
        // Long enough for the opening to finish before the first tap.
        engine.Advance(1.0);
        return Open();
    }
    // Null when nothing is open, so it doubles as the test for an open close-up.
    ItemSprite* Open() {
        GameObject* o = Items()._itemSprite.Get();
        return o ? o->GetComponent<ItemSprite>() : nullptr;
    }
    template <class T>
    T* OpenAs() {
        // Null both when nothing is open and when the open close-up is of another class.
        return dynamic_cast<T*>(Open());
    }
    // One press of back. A close-up that is zoomed in may only zoom out, so callers that need it
    // gone check Open and call again.
    void CloseNow() {
        CloseUpRouter::CloseItemSprite();
        engine.Advance(0.5);
    }
    void Tap(const std::string& part) {
        Play().Tap(part);
        // Lets the press land before the caller looks at the result.
        engine.Advance(0.15);
    }
    // The block is a count, not a flag: it is lifted only when the last holder lets go.
    static bool Blocked() { return Common::touchBlockCount > 0; }
    bool Logged(const char* text) { return log.Contains(text); }
};

// ---------------------------------------------------------------- the locks

/// One lock close-up: how to open it and reach its inputs, its prerequisite, and what its
/// success hands out or over, and when (seconds from the success).
struct LockCase {
    // The name in the answer file, which is also what the input parts are looked up by.
    const char* lock;
    I kind;
    const char* zoomPart;  ///< tapped before the inputs ("" when none)
    // Empty when the lock opens without one; the refused first attempt is then skipped.
    std::function<void(FirstRoomCloseUps&)> prerequisite;
    // C::Not when success sets no condition, in which case the flag checks are left out.
    C flag;
    float handTime;
    // Must be false 0.1 s before handTime and true 0.1 s after it, so it has to test something
    // that changes at that moment.
    std::function<bool(FirstRoomCloseUps&)> handedOut;
};

class LockMembers : public FirstRoomCloseUps {
public:
    /// Opens the lock, reaches its inputs and enters its answer by taps; returns the moment
    /// of the last tap.
    void OpenAndEnter(const LockCase& c, bool wrongFirst) {
        OpenKind(c.kind);
        if (*c.zoomPart) {
            Tap(c.zoomPart);
            engine.Advance(1.2);
        }
        if (wrongFirst) {
            const std::string first = Inputs(c.lock).front();
            // One press of the first input gives an entry that is not the answer. The second of
            // waiting is longer than the 0.51 s pause after which an entry is judged, so the wrong
            // one really is refused before the right one follows.
            Tap(first);
            engine.Advance(1.0);
            ASSERT_TRUE(dynamic_cast<CloseUpLock*>(Open())->IsSchedule()) << "a wrong entry stays armed";
        }
        // Enters the stored answer from wherever the dials now stand, including one already moved
        // by the wrong entry.
        SolveCloseUpLock(Play(), c.lock);
    }
};

// Plays a lock twice where it has a prerequisite: the right answer without it must leave the lock
// armed, then, with it met, a wrong and a right entry in one opening must release it. A lock
// without a prerequisite goes straight to the second part.
TEST_F(LockMembers, EachAnswerOpensOnlyWithItsPrerequisiteAndHandsOutOnTime) {
    const std::vector<LockCase> cases = {
        {"Suitcase3d", I::Suitcase3d, "suitcase_input2", [](auto& t) { t.Got(I::MusicNote1); }, C::InputSuitcase2, 3.5f,
         [](auto& t) {
             // The template keyword is needed because t is a generic parameter; without it the
             // angle bracket would be read as less-than.
             auto* s = t.template OpenAs<Suitcase3d>();
             return s && s->ItemReachable() && FirstRoomCloseUps::Items().IsUse(I::MusicNote1);
         }},
        {"Suitcase3d2", I::Suitcase3d2, "suitcase_input2_", nullptr, C::InputSuitcase6, 3.5f,
         [](auto& t) {
             // Goes by the shared base class, which already offers ItemReachable.
             auto* s = dynamic_cast<SuitcaseBase*>(t.Open());
             return s && s->ItemReachable();
         }},
        {"JewelryBox", I::JewelryBox, "ring1", [](auto& t) { t.Complete(C::InputFan4); }, C::Not, 2.5f,
         [](auto& t) {
             auto* b = t.template OpenAs<JewelryBox>();
             // 0.066 is the drawer's pulled-out position; shut, it rests at 0.0027.
             return b && std::abs(b->open1->transform().LocalPosition().z - 0.066f) < 1e-4f;
         }},
        {"SilverKeyBook3d3", I::SilverKeyBook3d3, "", [](auto& t) { t.Used(I::Chalk1); }, C::InputSilverKeyBook3, 4.5f,
         [](auto& t) { return !t.Open() && t.Logged("no BookShelf3 in this scene"); }},
        {"SilverKey3d7", I::SilverKey3d7, "", [](auto& t) { t.Complete(C::ScreenUp5); }, C::InputSilverKey7, 5.5f,
         [](auto& t) { return !t.Open() && t.Logged("bonus stage: BookShelf7.OpenAction not built yet"); }},
        {"Trumpet3d", I::Trumpet3d, "trumpet", [](auto& t) { t.Complete(C::RemoconOn); }, C::InputTrumpet2, 5.5f,
         [](auto& t) { return FirstRoomCloseUps::Items().IsGet(I::LightOff1); }},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.lock);
        if (c.prerequisite) {
            OpenAndEnter(c, false);
            // Well past the 0.51 s pause, so an answer that could be accepted would have been by
            // now.
            engine.Advance(1.5);
            auto* lock = dynamic_cast<CloseUpLock*>(Open());
            ASSERT_TRUE(lock);
            EXPECT_TRUE(lock->IsSchedule()) << "right answer, no prerequisite";
            if (c.flag != C::Not) EXPECT_FALSE(Flag(c.flag));
            CloseNow();
            if (Open()) CloseNow();  // the jewellery box zooms out first
            ASSERT_FALSE(Open());
            // Run only after the refused attempt has been closed, so the same answer fails and
            // then succeeds with nothing else changed.
            c.prerequisite(*this);
        }
        OpenAndEnter(c, true);
        // Accepted once input has paused for more than 0.51 s after the last press lands
        // (0.05 s after its tap, which was 0.12 s ago); the times below count from there.
        auto* lock = dynamic_cast<CloseUpLock*>(Open());
        double waited = 0.0;
        // The 1 s limit ends the wait if the lock never accepts; the upper bound below then fails.
        while (lock->IsSchedule() && waited < 1.0) {
            engine.Frames(1);
            waited += 1.0 / 64.0;
        }
        // The pause began 0.12 - 0.05 = 0.07 s ago, so about 0.51 - 0.07 = 0.44 s remain, or some
        // 29 frames of 1/64 s. The bounds leave a few frames on either side.
        EXPECT_GT(waited, 0.4);
        EXPECT_LT(waited, 0.5);
        if (c.flag != C::Not) EXPECT_TRUE(Flag(c.flag));
        // For a suitcase at 3.5 s the two looks come at 3.4 s and 3.6 s after the acceptance.
        engine.Advance(c.handTime - 0.1);
        EXPECT_FALSE(c.handedOut(*this)) << "too early";
        engine.Advance(0.2);
        EXPECT_TRUE(c.handedOut(*this));
        // Up to two closes: one may only zoom out, or a pick-up may have opened a close-up of its
        // own. The next case needs an empty panel.
        if (Open()) CloseNow();
        if (Open()) CloseNow();
        engine.Advance(1.0);
    }
}

TEST_F(LockMembers, ASolvedSuitcaseReopensClosedAndOpensOnTheFirstTap) {
    Got(I::MusicNote1);
    // Only the condition is set, as in a game where the lock was solved earlier; no answer is
    // entered in this test.
    Complete(C::InputSuitcase2);
    auto* s = dynamic_cast<Suitcase3d*>(OpenKind(I::Suitcase3d));
    ASSERT_TRUE(s);
    // With the condition set, the case as a whole takes the tap, and the item stays out of reach
    // until the lid is up.
    EXPECT_TRUE(s->suitcaseCollider->Enabled());
    EXPECT_FALSE(s->ItemReachable());
    Tap("suitcase");
    engine.Advance(1.1);
    EXPECT_TRUE(s->ItemReachable());
    // The stapler taken: it is not there on the next opening.
    Tap("suitcase_item2");
    engine.Advance(1.5);
    EXPECT_TRUE(Items().IsGet(I::Stapler1));
    // The pick-up can leave a close-up open, which has to go before the suitcase opens again.
    if (Open()) CloseNow();
    auto* again = dynamic_cast<Suitcase3d*>(OpenKind(I::Suitcase3d));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->suitcase_item->ActiveSelf());
}

TEST_F(LockMembers, DialsStepByTheirOwnRule) {
    // Five positions on the bonus padlock: four presses show 8, the fifth 0.
    OpenKind(I::SilverKey3d7);
    auto* key = dynamic_cast<CloseupLockBase*>(Open());
    ASSERT_TRUE(key);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        Tap("key1_cl");
        seen.push_back(key->Entry()[0]);
    }
    // This padlock steps by two and wraps after 8, so the entry holds the shown digit, not the
    // number of presses.
    EXPECT_EQ(seen, (std::vector<int>{2, 4, 6, 8, 0}));
    CloseNow();

    // The valves rest at the top (2): middle, bottom, top again.
    OpenKind(I::Trumpet3d);
    Tap("trumpet");
    engine.Advance(1.2);
    auto* trumpet = dynamic_cast<CloseupLockBase*>(Open());
    ASSERT_TRUE(trumpet);
    // The rest value is not 0, so a valve's first press leads down to 1.
    EXPECT_EQ(trumpet->Entry()[1], 2);
    struct Step {
        int value;
        float y;
    };
    // Values count from the bottom: 0 at 0.0477, 1 at 0.0751, 2 at 0.1025, a step of 0.0274 each.
    // The third press wraps from the bottom straight to the top.
    for (const Step& step : {Step{1, 0.0751f}, Step{0, 0.0477f}, Step{2, 0.1025f}}) {
        Tap("trumpet2");
        EXPECT_EQ(trumpet->Entry()[1], step.value);
        EXPECT_NEAR(Object("trumpet2")->transform().LocalPosition().y, step.y, 1e-4f);
    }
}

// The padlock opens over the bookshelf, whose own books bear the lock's input names.
TEST_F(LockMembers, SolvingTapsTheOpenCloseUpsInputsWhenTheRoomShowsPartsOfTheSameNames) {
    Used(I::Chalk1);
    GameObject* shelf = GameObject::Create("Shelf", Object("UICanvas"));
    // Decoys with the same names as the lock's inputs. Taps that found these first would never
    // reach the dials, and the condition at the end would stay unset.
    for (const std::string& name : Inputs("SilverKeyBook3d3")) GameObject::Create(name, shelf);
    OpenKind(I::SilverKeyBook3d3);
    SolveCloseUpLock(Play(), "SilverKeyBook3d3");
    engine.Advance(1.0);
    EXPECT_TRUE(Flag(C::InputSilverKeyBook3));
}

TEST_F(LockMembers, AnUnsolvedPadlockOrTrumpetComesBackToTheWallASolvedOneDoesNot) {
    // The test room has no shelf or wall-2 trumpet: the close-up asks for them by name.
    OpenKind(I::Trumpet3d);
    CloseNow();
    EXPECT_TRUE(log.Contains("no View2/trumpet in this scene"));
    // Cleared so that the later check for the same line speaks only of the solved opening.
    log.Clear();
    Complete(C::RemoconOn);
    OpenKind(I::Trumpet3d);
    Tap("trumpet");
    engine.Advance(1.2);
    SolveCloseUpLock(Play(), "Trumpet3d");
    // Covers the pause before acceptance and the 5.5 s until the flashlight is handed over.
    engine.Advance(7.0);
    // The flashlight reached the bar as a pick-up, which opens its own close-up.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Open()->_itemType, I::LightOff1);
    EXPECT_FALSE(log.Contains("no View2/trumpet"));
    CloseNow();
    // Solved: the zoom is refused when it opens again.
    OpenKind(I::Trumpet3d);
    Tap("trumpet");
    // The trumpet seen from outside is still there, so the tap did not lead on to the valves.
    EXPECT_TRUE(Shown("trumpet"));
}

TEST_F(LockMembers, TheJewelryBoxBackZoomsOutOfTheDialsThenCloses) {
    OpenKind(I::JewelryBox);
    Tap("ring1");
    engine.Advance(1.2);
    CloseUpRouter::CloseItemSprite();
    // The first back press is spent on leaving the dials; the close-up must still be open at its
    // normal size of 2222 before the second one closes it.
    engine.Advance(1.2);
    ASSERT_TRUE(Open());
    EXPECT_FLOAT_EQ(Open()->_image->transform().LocalScale().x, 2222.0f);
    CloseNow();
    EXPECT_FALSE(Open());
}

TEST_F(LockMembers, TheHeartKeyNeedsTheKeyholeZoomThenOpensTheLidAndTheDoor) {
    Got(I::KeyHeart1);
    auto* box = dynamic_cast<JewelryBox*>(OpenKind(I::JewelryBox));
    ASSERT_TRUE(box);
    Select(I::KeyHeart1);
    // The key is owned and selected, so the missing zoom is the only reason left for the refusal.
    EXPECT_FALSE(box->CanMix()) << "not zoomed";
    Tap("key_heart");
    engine.Advance(1.2);
    EXPECT_TRUE(box->CanMix());
    // The same part does two jobs: the first tap zooms to the keyhole, this one turns the selected
    // key. The key counts as used at once, long before the lid opens.
    Tap("key_heart");
    EXPECT_TRUE(Items().IsUse(I::KeyHeart1));
    // Brackets the opening: not yet after 5.7 s, done 0.3 s later.
    engine.Advance(5.7);
    EXPECT_FALSE(box->openFlg);
    engine.Advance(0.3);
    EXPECT_TRUE(box->openFlg);
    engine.Advance(0.6);
    EXPECT_FALSE(box->flg);  // the shut door's body takes the taps over the drawers
    // The full path is needed because the close-up and the part inside it have the same name; the
    // bare name would not say which one to tap.
    Tap("ItemPanel/JewelryBox/JewelryBox");
    engine.Advance(0.6);
    EXPECT_TRUE(box->flg);
    Tap("box_open1");
    engine.Advance(0.6);
    EXPECT_NEAR(box->open1->transform().LocalPosition().z, 0.066f, 1e-4f);
    // The drawer toggles, so the same tap pushes it back from 0.066 to 0.0027.
    Tap("box_open1");
    engine.Advance(0.6);
    EXPECT_NEAR(box->open1->transform().LocalPosition().z, 0.0027f, 1e-4f);
}

// ---------------------------------------------------------------- the remotes and the light

TEST_F(FirstRoomCloseUps, TheTvRemoteTakesItsBatteriesOneAtATimeThenTurnsToItsButton) {
    Got(I::BatteryClock1);
    Got(I::BatteryShoes1);
    Got(I::Remocon3d1);
    auto* remote = dynamic_cast<Remocon3d*>(OpenKind(I::Remocon3d1));
    ASSERT_TRUE(remote);
    Tap("remocon_touch");  // the cover comes off
    EXPECT_FALSE(remote->lid->ActiveSelf());
    Select(I::BatteryClock1);
    remote->Mix();
    // The first battery blocks touches for about 1 s, seen from both sides at 0.9 s and 1.1 s.
    engine.Advance(0.9);
    EXPECT_TRUE(Blocked());
    engine.Advance(0.2);
    EXPECT_FALSE(Blocked());
    // One battery is not enough; the condition waits for the second.
    EXPECT_FALSE(Flag(C::BatterySet1));
    Select(I::BatteryShoes1);
    remote->Mix();
    // The second battery runs in stages: the condition is set by 1.4 s, the button side appears by
    // 1.8 s and touches return by 2.0 s.
    engine.Advance(1.4);
    EXPECT_TRUE(Flag(C::BatterySet1));
    EXPECT_FALSE(remote->remocon_button->ActiveSelf());
    engine.Advance(0.4);
    EXPECT_TRUE(remote->remocon_button->ActiveSelf());
    engine.Advance(0.2);  // past the 2 s block
    EXPECT_FALSE(Blocked());
    EXPECT_FLOAT_EQ(remote->_image->transform().LocalScale().x, 555.0f);
    const BoxCollider* box = remote->_image->GetComponent<BoxCollider>();
    // Once turned, the touch box must match the new side, or taps on the button would miss it.
    EXPECT_EQ(box->_center, Remocon3d::kDisplayCenter);
    EXPECT_EQ(box->_size, Remocon3d::kDisplaySize);
    CloseNow();

    // Reopened with both in and the TV off: turned at once.
    remote = dynamic_cast<Remocon3d*>(OpenKind(I::Remocon3d1));
    ASSERT_TRUE(remote);
    EXPECT_TRUE(remote->remocon_button->ActiveSelf());
    EXPECT_EQ(remote->_image->name, "");
}

TEST_F(FirstRoomCloseUps, TheRemoteTradeIsRefusedWithAFullBarAndHappensAt1Point3Seconds) {
    Used(I::BatteryClock1);
    Used(I::BatteryShoes1);
    Got(I::Remocon3d1);
    Complete(C::RemoconOn);
    const int full = ItemManager::kBarSlots;
    auto& seams = GetItemSeams();
    // The seam is kept and put back below, so the second attempt sees the true number of items.
    auto count = seams.barItemCount;
    seams.barItemCount = [full] { return full; };
    OpenKind(I::Remocon3d1);
    Tap("remocon_touch");  // the cover
    Tap("remocon_touch");
    // Longer than the 1.3 s a trade takes, so a trade that had started would show here.
    engine.Advance(1.5);
    EXPECT_TRUE(Open()) << "a full bar refuses the trade";
    EXPECT_FALSE(Items().IsUse(I::Remocon3d1));
    seams.barItemCount = count;
    Tap("remocon_touch");
    // With the 0.15 s inside Tap this is still before the trade; the 0.2 s that follow carry it
    // past.
    engine.Advance(1.1);
    EXPECT_FALSE(Items().IsGet(I::BatteryRemocon1));
    engine.Advance(0.2);
    EXPECT_TRUE(Items().IsUse(I::Remocon3d1));
    EXPECT_TRUE(Items().IsGet(I::BatteryRemocon1));
}

TEST_F(FirstRoomCloseUps, ThePackLightsTheFlashlightExceptInTheBonusStageWhereNoItemChanges) {
    for (bool bonusStage : {false, true}) {
        SCOPED_TRACE(bonusStage);
        while (Open()) CloseNow();
        // Lets what the first round started run out before the flags are set again.
        engine.Advance(2.0);
        // Only the flag: the escape's own sequence is not what is tested here.
        if (bonusStage) ConditionManager::instance()->_conditionFlgs[static_cast<int>(C::Escape) - 2001] = true;
        Got(I::LightOff1);
        Got(I::BatteryRemocon1);
        // The first round used both items and gained the lit flashlight, so the three flags are
        // put back before the second round is judged.
        Items()._isUseFlgs[static_cast<int>(I::LightOff1) - ItemManager::kFirstItem] = false;
        Items()._isUseFlgs[static_cast<int>(I::BatteryRemocon1) - ItemManager::kFirstItem] = false;
        Items()._isGetFlgs[static_cast<int>(I::LightOn1) - ItemManager::kFirstItem] = false;
        OpenKind(I::LightOff1);
        EXPECT_FALSE(Open()->CanMix()) << "nothing selected";
        Tap("light_touch");  // the cover comes off
        Select(I::BatteryRemocon1);
        Tap("light_touch");
        // The light comes on between these two looks, and in both rounds at the same moment; only
        // the item changes differ.
        engine.Advance(1.2);
        EXPECT_FALSE(Shown("on"));
        engine.Advance(0.4);
        EXPECT_TRUE(Shown("on"));
        EXPECT_EQ(Items().IsGet(I::LightOn1), !bonusStage);
        EXPECT_EQ(Items().IsUse(I::LightOff1), !bonusStage);
        engine.Advance(0.5);
        CloseNow();
    }
}

TEST_F(FirstRoomCloseUps, BonusRemotesAndJuiceReachTheBonusStageThroughItsSeam) {
    // The screen remote: the compartment refuses a battery while shut, then takes both.
    Got(I::BatteryGacha2);
    Got(I::BatteryLocker2);
    Got(I::RemoconScreen2);
    ItemSprite* screen = OpenKind(I::RemoconScreen2);
    ASSERT_TRUE(screen);
    Select(I::BatteryGacha2);
    // The battery is selected and owned, so only the shut compartment stands in the way.
    EXPECT_FALSE(screen->CanMix());
    Tap("RemoconScreen/_image");
    EXPECT_TRUE(screen->CanMix());
    screen->Mix();
    engine.Advance(1.1);
    Select(I::BatteryLocker2);
    screen->Mix();
    engine.Advance(2.1);
    EXPECT_TRUE(Flag(C::BatterySet2));
    // With both batteries in, the compartment closes again by itself.
    EXPECT_FALSE(Shown("RemoconScreen/open"));
    // With nothing selected the tap works the remote instead of trying to fit an item.
    Select(I::Not);
    Tap("RemoconScreen/_image");
    engine.Advance(1.1);
    EXPECT_TRUE(Flag(C::ScreenUp5));
    EXPECT_FALSE(Open());
    // The stage's own action follows some time after the close-up has gone; its seam is empty, so
    // a log line stands in for it.
    engine.Advance(3.5);
    EXPECT_TRUE(log.Contains("bonus stage: BlackBoardView5.StartAction not built yet"));
    engine.Advance(12.0);

    // The air-con remote uses itself up; a filled seam entry runs instead of the log line.
    int aircon = 0;
    // Refers to a local counter; the fixture's TearDown empties the seam after the test.
    GetBonusStageSeams().startAircon8 = [&aircon] { ++aircon; };
    Used(I::BatteryRemocon2);
    Got(I::RemoconAircon2);
    OpenKind(I::RemoconAircon2);
    Tap("RemoconAircon/_image");
    engine.Advance(1.1);
    EXPECT_TRUE(Items().IsUse(I::RemoconAircon2));
    engine.Advance(3.5);
    EXPECT_EQ(aircon, 1);
    EXPECT_FALSE(log.Contains("Aircon8.StartAction not built yet"));
    engine.Advance(20.0);

    // The juice: closed at 0.8 s, the hammer used at 1.1 s, the juice at 1.15 s, the find at 1.2 s.
    Got(I::Juice2);
    Got(I::Hammer2);
    OpenKind(I::Juice2);
    Select(I::Hammer2);
    // Calls Mix directly rather than tapping, so the frame count below starts exactly here.
    Open()->Mix();
    // In frames of 1/64 s, between the steps: the close at 0.8 s (gone 0.2 s later); the
    // find at 1.2 s opens its own close-up.
    int frames = 0;
    struct At {
        int frame;
        bool open, hammer, juice, found;
    };
    // At 64 frames a second the looks fall at 0.70, 1.05, 1.13, 1.17 and 1.25 s, one in each gap
    // between the steps. At frame 72 the hammer (1.1 s) is used but the juice (1.15 s) is not.
    for (const At& at :
         {At{45, true, false, false, false}, At{67, false, false, false, false}, At{72, false, true, false, false},
          At{75, false, true, true, false}, At{80, true, true, true, true}}) {
        // The table holds frames since the mix, so only the difference is run: 45, 22, 5, 3 and 5.
        engine.Frames(at.frame - frames);
        frames = at.frame;
        SCOPED_TRACE(at.frame);
        EXPECT_EQ(Open() != nullptr, at.open);
        EXPECT_EQ(Items().IsUse(I::Hammer2), at.hammer);
        EXPECT_EQ(Items().IsUse(I::Juice2), at.juice);
        EXPECT_EQ(BonusManager::instance()->IsGet(BonusManager::BonusType::Juice), at.found);
    }
    // The find shows the bonus object's own picture close-up.
    ASSERT_TRUE(Open());
    // The two enums differ, so their numbers are compared: the close-up carries the bonus object's
    // number in its item type.
    EXPECT_EQ(static_cast<int>(Open()->_itemType), static_cast<int>(BonusManager::BonusType::Juice));
}

TEST_F(FirstRoomCloseUps, BonusFurnitureCloseUpsShowTheirPictureThroughTheSeam) {
    struct Case {
        I kind;
        bool escaped;  ///< opened in the bonus stage of a close-up both rooms open
        // Pointer to the seam's member, so one loop can fill and call a different entry in each
        // case.
        std::function<void()> BonusStageSeams::*entry;
        const char* what;
    } const cases[] = {
        {I::Fish3d, false, &BonusStageSeams::showLockerView6Fish, "LockerView6.fish shown"},
        {I::BookCard2, false, &BonusStageSeams::showLockerView8CardFloor, "LockerView8.card_floor shown"},
        {I::Paper3d, false, &BonusStageSeams::showBookShelf7Paper, "BookShelf7.paper shown"},
        {I::Pouch3d, false, &BonusStageSeams::showWall5Pouch, "View13.pouch shown"},
        {I::Shoes, true, &BonusStageSeams::showWall7Shoes, "View15.shoes shown"},
        {I::Sharpener3d, true, &BonusStageSeams::showBookShelf8Sharpener, "BookShelf8.sharpener shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.escaped) {
            // In the first room the close-up shows the room's own picture: no seam.
            ConditionManager::instance()->ResetCondition(C::Escape);
            OpenKind(c.kind);
            CloseNow();
            EXPECT_FALSE(log.Contains(c.what));
            Complete(C::Escape);
        }
        const std::string line = std::string("bonus stage: ") + c.what + " not built yet";
        ASSERT_TRUE(OpenKind(c.kind));
        CloseNow();
        EXPECT_TRUE(log.Contains(line));
        // Without this the line from the empty seam would still be found after the second opening,
        // where it must be absent.
        log.Clear();
        int calls = 0;
        // The dot in c.entry binds before the pointer-to-member operator, so no brackets are
        // needed.
        GetBonusStageSeams().*c.entry = [&calls] { ++calls; };
        ASSERT_TRUE(OpenKind(c.kind));
        CloseNow();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(log.Contains(line));
        // The lambda refers to the counter of this round, and the next round needs an empty seam
        // for its log line.
        GetBonusStageSeams() = {};
    }
}

// ---------------------------------------------------------------- the combining pictures

TEST_F(FirstRoomCloseUps, TheScrewdriverPartsCombineFromEitherCloseUpAndListTheResult) {
    for (I shown : {I::DriverHandleTR, I::DriverScrewTR}) {
        SCOPED_TRACE(ItemTypeName(shown));
        for (I part : {I::DriverHandleTR, I::DriverScrewTR, I::DriverTR}) {
            // Both parts are owned and unused and the result is not owned, so the second round
            // does not start from the first one's outcome.
            Items()._isGetFlgs[static_cast<int>(part) - ItemManager::kFirstItem] = part != I::DriverTR;
            Items()._isUseFlgs[static_cast<int>(part) - ItemManager::kFirstItem] = false;
        }
        std::vector<ItemType> listed;
        auto& seams = GetItemSeams();
        auto add = seams.barAddItem;
        // Records what is listed and still passes it on, so the bar behaves as usual while it is
        // watched.
        seams.barAddItem = [&listed, add](ItemType type, bool show) {
            listed.push_back(type);
            if (add) add(type, show);
        };
        ItemSprite* driver = OpenKind(shown);
        ASSERT_TRUE(driver);
        Select(shown == I::DriverHandleTR ? I::DriverScrewTR : I::DriverHandleTR);
        Tap("ItemPanel/DriverTR/_image");
        EXPECT_TRUE(Shown("ItemPanel/DriverTR/_backButton")) << "shown at once";
        engine.Advance(0.5);
        EXPECT_TRUE(Items().IsGet(I::DriverTR));
        EXPECT_TRUE(Items().IsUse(I::DriverHandleTR) && Items().IsUse(I::DriverScrewTR));
        // Just the result is listed, once; the parts are not listed again.
        EXPECT_EQ(listed, (std::vector<ItemType>{I::DriverTR}));
        // The close-up that was open turns into the result's; no other one is opened for it.
        EXPECT_EQ(driver->_itemType, I::DriverTR);
        // Put back before the list it refers to goes out of scope at the end of the round.
        seams.barAddItem = add;
        engine.Advance(1.0);
        CloseNow();
    }
}

TEST_F(FirstRoomCloseUps, TheStaplerSaysItIsEmptyUntilLoaded) {
    Got(I::Stapler1);
    Got(I::StaplerCore1);
    std::vector<int> said;
    auto& seams = GetItemSeams();
    auto show = seams.showMessage;
    // Only records the sentence number; the message itself is not shown in this test.
    seams.showMessage = [&said](GameObject*, int sentence) { said.push_back(sentence); };
    OpenKind(I::Stapler1);
    Tap("ItemPanel/Stapler/_image");
    Select(I::StaplerCore1);
    Tap("ItemPanel/Stapler/_image");
    engine.Advance(1.0);
    EXPECT_TRUE(Items().IsGet(I::StaplerSet1));
    Select(I::Not);
    Tap("ItemPanel/Stapler/_image");
    // Checked after the third tap: a single entry means that neither loading the stapler nor
    // tapping the loaded one said anything.
    EXPECT_EQ(said, (std::vector<int>{124}));
    seams.showMessage = show;
}

TEST_F(FirstRoomCloseUps, TheWalletTakesTheZipperOnlyLargeAndOnlyOnce) {
    Got(I::Wallet1);
    Got(I::Zipper1);
    std::vector<int> said;
    auto& seams = GetItemSeams();
    auto show = seams.showMessage;
    seams.showMessage = [&said](GameObject*, int sentence) { said.push_back(sentence); };
    auto* wallet = dynamic_cast<Wallet3d*>(OpenKind(I::Wallet1));
    ASSERT_TRUE(wallet);
    Select(I::Zipper1);
    EXPECT_FALSE(wallet->CanMix()) << "not large yet";
    Select(I::Not);
    Tap("ItemPanel/Wallet3d/_image");
    // The first tap only enlarges the wallet; the second, with nothing selected, brings the
    // message.
    EXPECT_TRUE(wallet->big->ActiveSelf());
    Tap("ItemPanel/Wallet3d/_image");
    EXPECT_EQ(said, (std::vector<int>{126}));
    Select(I::Zipper1);
    ASSERT_TRUE(wallet->CanMix());
    wallet->Mix();
    // A second run would hand out the card and use the items again.
    wallet->Mix();  // ignored
    // Brackets the hand-over near 5.5 s.
    engine.Advance(5.4);
    EXPECT_FALSE(Items().IsGet(I::StudentCard1));
    engine.Advance(0.2);
    EXPECT_TRUE(Items().IsGet(I::StudentCard1));
    EXPECT_TRUE(Items().IsUse(I::Zipper1) && Items().IsUse(I::Wallet1));
    seams.showMessage = show;
}

// ---------------------------------------------------------------- the answer file

TEST_F(FirstRoomCloseUps, EveryCloseUpAnswerHasItsLocksFormAndNamesPartsOfItsTemplate) {
    struct Row {
        const char* lock;
        LockSettings settings;
        // The template's asset key, which does not follow the lock's name in most rows.
        const char* key;
    } const rows[] = {
        {"Suitcase3d", Suitcase3dLock(), "18.11_Item"},
        {"Suitcase3d2", Suitcase3d2Lock(), "18.28_Item"},
        {"JewelryBox", JewelryBoxLock(), "18.12_Item"},
        {"SilverKeyBook3d3", SilverKeyBook3d3Lock(), "SilverKeyBook3d3"},
        {"SilverKey3d7", SilverKey3d7Lock(), "18.29_Item"},
        {"Trumpet3d", Trumpet3dLock(), "18.06_Item"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lock);
        std::optional<LockAnswer> answer = CloseupAnswers::Load(r.lock, r.settings);
        ASSERT_TRUE(answer);  // the form fits and it is not the rest entry
        auto asset = engine.assets().LoadNow<TemplateAsset>(r.key);
        ASSERT_TRUE(asset);
        // Builds the template on its own, without the router, so the answer file's names are
        // checked against the parts themselves.
        GameObject* copy = SceneLoader::Instantiate(*asset, Object("ItemPanel"));
        engine.Frames(1);
        // A name that is not in the template could never be tapped, and the lock could not be
        // solved.
        for (const std::string& input : Inputs(r.lock)) EXPECT_TRUE(copy->FindDescendant(input)) << input;
        // Removed, with a frame to finish, before the next template is built under the same panel.
        Destroy(copy);
        engine.Frames(1);
    }
    // The jewellery box takes the digits the running fan shows for the wall-4 lock.
    EXPECT_EQ(CloseupAnswers::Load("JewelryBox", JewelryBoxLock())->values,
              LockAnswers::Load("GameScene", "LockerInput4_4")->values);
}

}  // namespace
}  // namespace veyra::game::test
