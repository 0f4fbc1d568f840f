// Wall 2 and its cleaner on the real "GameScene", through taps on the spots and the bar:
// the books, the screws, the calligraphy desk, the locker, the socket and switch, the
// cleaning's timeline, and the chair at its spot under the speaker.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "game/closeups/CloseUpScripts.h"
#include "game/core/DataManager.h"
#include "game/core/SentenceManager.h"
#include "game/room1/Cleaner2.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/RoomView.h"
#include "game/room1/WallTwoViews.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game::test {
namespace {

// Plays wall 2 through its spots, with simulated time running at 64 frames to the second. Enter
// loads the scene, Push puts a view on the stack, and TapOn first waits until touches are
// accepted. Mark and At then measure an action from its tap, mostly with one check just before and
// one just after a change is due. Requests for close-ups are caught by a recorder in place of the
// real router, unless a test removes it. Several tests call Enter again, to see what survives a
// reload or to run cases from cleared data.
class WallTwo : public RoomsFixture {
protected:
    void SetUp() override {
        Enter();
        room::CloseUpRouter() = [this](ItemType kind) { closeUps.push_back(kind); };
    }
    // The recorder captures this fixture, while the router it sits in lives on after the test;
    // left in place, it would be called with a dangling pointer.
    ~WallTwo() override { room::CloseUpRouter() = {}; }

    /// Opens the room and waits out its opening block.
    void Enter() {
        Open("GameScene");
        engine.Frames(3 * 64);
    }
    void Push(const std::string& view) {
        Manager().ShowSprite(Object("UICanvas/" + view));
        engine.Frames(1);
    }
    /// Taps a spot once the room takes taps again.
    void TapOn(const std::string& path) {
        // Gives up after 640 frames, 10 s, so a block that never ends cannot hang the run; the tap
        // is then tried all the same.
        for (int i = 0; i < 10 * 64 && Blocks() > 0; ++i) engine.Frames(1);
        Play().UntilIdle();
        Play().Tap("UICanvas/" + path);
    }
    /// Takes a pick-up and closes the close-up it opens.
    void TakePickUp(const std::string& path) {
        TapOn(path);
        engine.Frames(48);
        if (Object("ItemPanel")->FindDescendant("_backButton")) Play().Tap("ItemPanel/ItemSprite/_backButton");
        engine.Frames(48);
    }
    /// The item's bar slot is there and shown.
    bool SlotShown(ItemType t) {
        GameObject* slot = Object("ItemCanvas/ItemList/itemList")->FindChild(ItemTypeName(t));
        return slot && slot->ActiveInHierarchy();
    }
    /// The item selected in the bar.
    static void Select(ItemType t) { Items()._currentItemType = t; }
    static void Got(ItemType t) { Items().AddItem(t, false); }
    static void Used(ItemType t) {
        Got(t);
        Items().RemoveItem(t);
    }
    /// Steps to `seconds` after the mark.
    void At(float seconds) {
        // Converts to a whole frame number counted from the mark and steps the difference, so
        // rounding does not add up over a long timeline: 1.45 s gives 92.8, rounded to frame 93,
        // and 1.55 s then runs 6 frames more to 99. Times must rise between marks, as an earlier
        // one would ask for a negative number of frames.
        const int frame = static_cast<int>(seconds * 64 + 0.5f);
        engine.Frames(frame - elapsed);
        elapsed = frame;
    }
    void Mark() { elapsed = 0; }
    bool Played(const std::string& clip) {
        for (const auto& p : mixer->Played())
            if (p.clip == clip) return true;
        return false;
    }
    /// The toast showing sentence `s`.
    bool Toasts(SentenceManager::SentenceType s) {
        Component* toast = GameController::instance()->MessageFrame.Get();
        // The null check has to come first, since the frame can be empty and then has no label to
        // read. The sentence need only be contained in the label, which may hold more text around
        // it.
        return toast && Play().TextOf(toast->gameObject()->Path() + "/label").find(Sentence(s)) != std::string::npos;
    }
    static std::string Sentence(SentenceManager::SentenceType s) { return SentenceManager::instance()->GetSentence(s); }

    // Grows in the order of the requests and is emptied by hand where a test compares cases, as
    // the checks look at the whole list.
    std::vector<ItemType> closeUps;
    int elapsed = 0;
};

// The staples lie under the fifth book: tap 3 hides book3 and nothing more, tap 5 hides book5 and
// uncovers the item, tap 6 begins again with all books back. The position in this cycle is held in
// count, which returns to 0 when the view is pushed anew, while the collected staples remain gone.
TEST_F(WallTwo, TheFifthBookShowsTheStaplesTheSixthPutsThemBack) {
    Push("BookDesk2");
    const std::string desk = "BookDesk2/";
    for (int tap = 1; tap <= 5; ++tap) {
        TapOn(desk + "touch");
        EXPECT_FALSE(Shown("UICanvas/" + desk + "book" + std::to_string(tap)));
        EXPECT_EQ(Shown("UICanvas/" + desk + "item"), tap == 5) << tap;
    }
    TapOn(desk + "touch");
    for (int b = 1; b <= 5; ++b) EXPECT_TRUE(Shown("UICanvas/" + desk + "book" + std::to_string(b)));
    EXPECT_FALSE(Shown("UICanvas/" + desk + "item"));

    // Taken, the staples stay away; leaving and coming back shows every book.
    for (int tap = 0; tap < 5; ++tap) TapOn(desk + "touch");
    TakePickUp(desk + "item");
    EXPECT_TRUE(Items().IsGet(ItemType::StaplerCore1));
    Manager().CloseObject(1);
    Push("BookDesk2");
    EXPECT_EQ(Object("UICanvas/BookDesk2")->GetComponent<BookDesk2>()->count, 0);
    for (int tap = 0; tap < 5; ++tap) TapOn(desk + "touch");
    EXPECT_FALSE(Shown("UICanvas/" + desk + "item"));
}

TEST_F(WallTwo, ScrewsComeOutOneBySecondAndTheLastOpensTheSpeaker) {
    Got(ItemType::MinusDriver1);
    Push("Speaker2");
    Select(ItemType::MinusDriver1);
    for (int screw = 1; screw <= 4; ++screw) {
        SCOPED_TRACE(screw);
        // Screws 1 to 3 block touches for 1 s. The last blocks for 2.5 s, because the speaker
        // opens within that time, at about 1.5 s, and the driver is spent by then as well.
        const float block = screw == 4 ? 2.5f : 1.0f;
        TapOn("Speaker2/obj" + std::to_string(screw));
        Mark();
        if (screw == 4) {
            At(1.45f);
            EXPECT_FALSE(Shown("UICanvas/Speaker2/open"));
            At(1.55f);
            EXPECT_TRUE(Shown("UICanvas/Speaker2/open"));
            EXPECT_TRUE(Shown("UICanvas/Speaker2/item"));
            EXPECT_TRUE(Items().IsUse(ItemType::MinusDriver1));
        }
        At(block - 0.05f);
        // TapOn waited until nothing blocked, so this one block belongs to the screw. The margin
        // of 0.05 s is about three frames on either side.
        EXPECT_EQ(Blocks(), 1);
        At(block + 0.05f);
        EXPECT_EQ(Blocks(), 0);
        EXPECT_FALSE(Shown("UICanvas/Speaker2/obj" + std::to_string(screw)));  // faded out in 1 s
        EXPECT_EQ(Items().IsUse(ItemType::MinusDriver1), screw == 4);
    }

    // A new load draws the screws again; the speaker opens with one tap on its grille.
    Enter();
    Push("Speaker2");
    EXPECT_TRUE(Shown("UICanvas/Speaker2/obj1"));
    EXPECT_FALSE(Shown("UICanvas/Speaker2/open"));
    TapOn("Speaker2/touch");
    EXPECT_TRUE(Shown("UICanvas/Speaker2/open"));
}

TEST_F(WallTwo, InkFirstThenTheBrushWritesTheCalligraphy) {
    Got(ItemType::Ink1);
    Got(ItemType::Fude1);
    Push("ShujiDesk2");
    TapOn("ShujiDesk2/touch");
    engine.Frames(2);
    EXPECT_TRUE(Toasts(SentenceManager::SentenceType::Message8));

    Select(ItemType::Ink1);
    TapOn("ShujiDesk2/touch");
    Mark();
    EXPECT_TRUE(Items().IsUse(ItemType::Ink1));
    At(0.95f);
    EXPECT_EQ(Blocks(), 1);
    At(1.05f);
    EXPECT_EQ(Blocks(), 0);
    // Waiting 2.5 s goes past the 2 s the writing takes with the brush, which shows that the ink
    // alone does not start it.
    At(2.5f);
    EXPECT_FALSE(Shown("UICanvas/ShujiDesk2/str"));

    Select(ItemType::Fude1);
    TapOn("ShujiDesk2/touch");
    Mark();
    // The item is spent on the tap, long before its result: the writing appears at 2 s and touches
    // come back at 3 s.
    EXPECT_TRUE(Items().IsUse(ItemType::Fude1));
    At(1.95f);
    EXPECT_FALSE(Shown("UICanvas/ShujiDesk2/str"));
    At(2.05f);
    EXPECT_TRUE(Shown("UICanvas/ShujiDesk2/str"));
    At(2.95f);
    EXPECT_EQ(Blocks(), 1);
    At(3.05f);
    EXPECT_EQ(Blocks(), 0);

    // Written: the desk opens the calligraphy's close-up and shows the empty desk under it.
    TapOn("ShujiDesk2/touch");
    EXPECT_EQ(closeUps, (std::vector<ItemType>{ItemType::Shuji3d}));
    EXPECT_TRUE(Shown("UICanvas/ShujiDesk2/empty"));
}

TEST_F(WallTwo, TheSolvedLockersDoorOpensASecondAfterTheHandOver) {
    Push("Locker2");
    TapOn("Locker2/touch");
    EXPECT_EQ(Stack().back(), "LockerInput2");  // unsolved: the lock
    Manager().CloseObject(1);

    SetFlag(ConditionType::InputLocker2);
    auto& locker = *Object("UICanvas/Locker2")->GetComponent<Locker2>();
    // Called directly with the flag already set, in the place of a solved lock. Sixty frames are
    // 0.94 s and 68 are 1.06 s, so the two checks close in on an opening at 1 s.
    locker.OpenAction();
    engine.Frames(60);
    EXPECT_FALSE(Shown("UICanvas/Locker2/open"));
    engine.Frames(8);
    EXPECT_TRUE(Shown("UICanvas/Locker2/open"));
    EXPECT_TRUE(Shown("UICanvas/Locker2/item"));
    TakePickUp("Locker2/item");
    EXPECT_TRUE(Items().IsGet(ItemType::Chair1));

    // Solved: a tap opens it without the lock, and the taken chair stays away.
    Manager().CloseObject(1);
    Push("Locker2");
    EXPECT_FALSE(Shown("UICanvas/Locker2/open"));
    TapOn("Locker2/touch");
    EXPECT_EQ(Stack().back(), "Locker2");
    EXPECT_TRUE(Shown("UICanvas/Locker2/open"));
    EXPECT_FALSE(Shown("UICanvas/Locker2/item"));
}

// Without the cable the pressed picture lasts about 1 s and no flag is saved. With it the same tap
// saves SwitchOn2 and removes the touch area, and the picture is still there 2 s later, past the
// time at which it sprang back before.
TEST_F(WallTwo, TheSwitchStaysOnOnlyWithTheCableIn) {
    Push("CleanerButton2");
    TapOn("CleanerButton2/touch");
    EXPECT_TRUE(Shown("UICanvas/CleanerButton2/obj"));
    engine.Frames(60);
    EXPECT_TRUE(Shown("UICanvas/CleanerButton2/obj"));
    engine.Frames(8);
    EXPECT_FALSE(Shown("UICanvas/CleanerButton2/obj"));  // sprung back
    EXPECT_FALSE(Flag(ConditionType::SwitchOn2));

    Got(ItemType::Cable1);
    Push("Concent2");
    Play().Drag("ItemCanvas/ItemList/itemList/Cable1", "UICanvas/Concent2/touch");
    engine.Frames(2 * 64);
    EXPECT_TRUE(Items().IsUse(ItemType::Cable1));
    EXPECT_TRUE(Shown("UICanvas/Concent2/connect"));
    Manager().CloseObject(1);

    TapOn("CleanerButton2/touch");
    EXPECT_TRUE(Flag(ConditionType::SwitchOn2));
    EXPECT_FALSE(Shown("UICanvas/CleanerButton2/touch"));
    engine.Frames(2 * 64);
    EXPECT_TRUE(Shown("UICanvas/CleanerButton2/obj"));
}

TEST_F(WallTwo, TheCleaningRunsEightSecondsAndSavesOnlyAtTheEnd) {
    Used(ItemType::Cable1);
    SetFlag(ConditionType::SwitchOn2);
    Got(ItemType::ClearnerDirty1);
    Push("CleanerView2");
    GameObject* action = Object("UICanvas/CleanerView2/action");
    // The resting x is taken before the run, so a different value at 2.1 s shows the shake, and
    // equal values at 5.25 and 5.6 s show its end.
    const float restX = action->GetComponent<RectTransform>()->LocalPosition().x;

    Select(ItemType::ClearnerDirty1);
    mixer->ClearPlayed();
    TapOn("CleanerView2/cleaner");
    Mark();
    EXPECT_TRUE(Shown("UICanvas/CleanerView2/action"));
    At(0.9f);
    EXPECT_FALSE(Played("CLEANER"));
    At(1.1f);
    EXPECT_TRUE(Played("CLEANER"));
    EXPECT_FALSE(Played("黒板消し"));
    At(2.1f);
    EXPECT_TRUE(Played("黒板消し"));
    EXPECT_NE(action->GetComponent<RectTransform>()->LocalPosition().x, restX);  // shaking
    At(5.25f);
    const float stopped = action->GetComponent<RectTransform>()->LocalPosition().x;
    At(5.6f);
    EXPECT_EQ(action->GetComponent<RectTransform>()->LocalPosition().x, stopped);  // over by 5.2 s
    At(7.05f);
    EXPECT_FALSE(Shown("UICanvas/CleanerView2/action"));
    At(7.45f);
    // Dirty and clean eraser are swapped together at about 7.5 s, after the picture has gone by
    // 7.05 s. Until then the items are as they were before the tap, and touches remain blocked
    // until 8 s, half a second beyond the swap.
    EXPECT_FALSE(Items().IsUse(ItemType::ClearnerDirty1));  // nothing saved yet
    EXPECT_FALSE(Items().IsGet(ItemType::Clearner1));
    EXPECT_EQ(Blocks(), 1);
    At(7.55f);
    EXPECT_TRUE(Items().IsUse(ItemType::ClearnerDirty1));
    EXPECT_TRUE(Items().IsGet(ItemType::Clearner1));
    At(7.95f);
    EXPECT_EQ(Blocks(), 1);
    At(8.05f);
    EXPECT_EQ(Blocks(), 0);

    // Cleaned, and the clean eraser's close-up shown: the cleaner does nothing more.
    Play().Tap("ItemPanel/ItemSprite/_backButton");
    engine.Frames(48);
    TapOn("CleanerView2/cleaner");
    EXPECT_EQ(Stack().back(), "CleanerView2");
}

// With SwitchOn2 not saved, the cleaner leads to its switch instead of running. The door opens
// with a bare tap, whereas touch2 leads to the safe's lock; with InputSafe2 set, OpenAction shows
// the safe's content after about 1 s, between frames 60 and 68.
TEST_F(WallTwo, CleanerDoorAndSafe) {
    Push("CleanerView2");
    TapOn("CleanerView2/cleaner");
    EXPECT_EQ(Stack().back(), "CleanerButton2");  // switched off: the switch
    Manager().CloseObject(1);
    TapOn("CleanerView2/touch");
    EXPECT_TRUE(Shown("UICanvas/CleanerView2/open"));
    EXPECT_TRUE(Shown("UICanvas/CleanerView2/item"));
    TapOn("CleanerView2/touch2");
    EXPECT_EQ(Stack().back(), "SafeInput2");
    Manager().CloseObject(1);

    SetFlag(ConditionType::InputSafe2);
    Object("UICanvas/CleanerView2")->GetComponent<CleanerView2>()->OpenAction();
    engine.Frames(60);
    EXPECT_FALSE(Shown("UICanvas/CleanerView2/open2"));
    engine.Frames(8);
    EXPECT_TRUE(Shown("UICanvas/CleanerView2/open2"));
    EXPECT_TRUE(Shown("UICanvas/CleanerView2/item2"));
}

// Setting the chair down hides its slot and empties the selection but does not use it up, as it
// can still be taken back. Its place is kept in the Chair entry: 2 under the speaker, 0 when it is
// with the player. The speaker itself answers with a message until the chair stands there, and
// with Speaker2 afterwards.
TEST_F(WallTwo, TheChairUnderTheSpeaker) {
    Got(ItemType::Chair1);
    Push("BlackBoardView2");
    TapOn("BlackBoardView2/speaker");
    engine.Frames(2);
    EXPECT_TRUE(Toasts(SentenceManager::SentenceType::Message2));

    Select(ItemType::Chair1);
    TapOn("BlackBoardView2/speaker2");
    EXPECT_EQ(DataManager::GetInt("Chair", 0), 2);
    EXPECT_FALSE(SlotShown(ItemType::Chair1));
    EXPECT_EQ(Items()._currentItemType, ItemType::Not);
    EXPECT_FALSE(Items().IsUse(ItemType::Chair1));  // still needed elsewhere
    engine.Frames(70);
    EXPECT_TRUE(Shown("UICanvas/BlackBoardView2/chair"));
    TapOn("BlackBoardView2/speaker");
    EXPECT_EQ(Stack().back(), "Speaker2");
    Manager().CloseObject(1);

    // A restart keeps it standing there, its slot hidden and counted.
    Enter();
    room::CloseUpRouter() = [this](ItemType kind) { closeUps.push_back(kind); };
    EXPECT_EQ(Bar().GetCurrentItemCount(), 1);
    EXPECT_FALSE(SlotShown(ItemType::Chair1));
    Push("BlackBoardView2");
    EXPECT_TRUE(Shown("UICanvas/BlackBoardView2/chair"));

    // Taken back: the slot is back, the selection empty, and the close-up opens once the
    // picture has faded.
    TapOn("BlackBoardView2/chair");
    EXPECT_TRUE(SlotShown(ItemType::Chair1));
    EXPECT_EQ(Items()._currentItemType, ItemType::Not);
    EXPECT_TRUE(closeUps.empty());
    engine.Frames(14);
    EXPECT_EQ(DataManager::GetInt("Chair", 0), 0);
    EXPECT_EQ(closeUps, (std::vector<ItemType>{ItemType::Chair1}));
    EXPECT_FALSE(Shown("UICanvas/BlackBoardView2/chair"));
}

// The chair is used up on being placed if it has no further task: binoculars, brush and clock
// battery used and the right locker solved. Leaving out the battery or the locker is enough to
// keep it movable, while a missing music note makes no difference.
TEST_F(WallTwo, TheChairStaysUnderTheSpeakerForGoodOnlyOnceNeededNowhereElse) {
    struct Case {
        const char* state;
        std::vector<ItemType> used;
        bool rightLocker;
        bool forGood;
    } const cases[] = {
        {"nothing done", {}, false, false},
        {"the right locker missing", {ItemType::Binoculars1, ItemType::Fude1, ItemType::BatteryClock1}, false, false},
        {"the clock battery missing", {ItemType::Binoculars1, ItemType::Fude1}, true, false},
        {"the music note is not asked", {ItemType::Binoculars1, ItemType::Fude1, ItemType::BatteryClock1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The data is cleared before the scene loads, so no case starts from the items, flags or
        // chair of the one before.
        DataManager::ResetAllData();
        Enter();
        for (ItemType t : c.used) Used(t);
        if (c.rightLocker) SetFlag(ConditionType::InputLockerRight3);
        Got(ItemType::Chair1);
        Push("BlackBoardView2");
        Select(ItemType::Chair1);
        Play().Drag("ItemCanvas/ItemList/itemList/Chair1", "UICanvas/BlackBoardView2/paper");  // anywhere on the view
        engine.Frames(64);
        EXPECT_EQ(DataManager::GetInt("Chair", 0), 2);
        EXPECT_EQ(Items().IsUse(ItemType::Chair1), c.forGood);
        TapOn("BlackBoardView2/chair");
        engine.Frames(20);
        EXPECT_EQ(DataManager::GetInt("Chair", 0), c.forGood ? 2 : 0) << "a chair there for good stays";
    }
}

// At this spot the set is different: binoculars, brush and music note have to be used. A drop also
// has to hit the spot itself, so one on touch leaves the place at 0, and the clock is what takes
// the selected chair.
TEST_F(WallTwo, TheChairAtTheBlackboardOfWallOne) {
    struct Case {
        const char* state;
        std::vector<ItemType> used;
        bool forGood;
    } const cases[] = {
        {"nothing done", {}, false},
        {"the music note missing", {ItemType::Binoculars1, ItemType::Fude1}, false},
        {"the binoculars missing", {ItemType::Fude1, ItemType::MusicNote1}, false},
        {"all three; the battery and the right locker are not asked",
         {ItemType::Binoculars1, ItemType::Fude1, ItemType::MusicNote1},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        DataManager::ResetAllData();
        Enter();
        room::CloseUpRouter() = [this](ItemType kind) { closeUps.push_back(kind); };
        closeUps.clear();
        for (ItemType t : c.used) Used(t);
        Got(ItemType::Chair1);
        Push("BlackBoard1");
        // Dropped anywhere but its spot, the chair is refused.
        Play().Drag("ItemCanvas/ItemList/itemList/Chair1", "UICanvas/BlackBoard1/touch");
        engine.Frames(64);
        EXPECT_EQ(DataManager::GetInt("Chair", 0), 0);
        // Selected, a tap on the clock sets it down.
        Select(ItemType::Chair1);
        TapOn("BlackBoard1/clock");
        EXPECT_EQ(DataManager::GetInt("Chair", 0), 1);
        EXPECT_EQ(Items().IsUse(ItemType::Chair1), c.forGood);
        EXPECT_FALSE(SlotShown(ItemType::Chair1));
        TapOn("BlackBoard1/clock");
        EXPECT_EQ(Stack().back(), "Clock1");
        Manager().CloseObject(2);

        // The desk top shows it and takes it back too, unless it stands there for good.
        Push("Desk1");
        EXPECT_TRUE(Shown("UICanvas/Desk1/chair"));
        TapOn("Desk1/chair");
        engine.Frames(20);
        EXPECT_EQ(DataManager::GetInt("Chair", 0), c.forGood ? 1 : 0);
        EXPECT_EQ(closeUps.size(), c.forGood ? 0u : 1u);
        EXPECT_EQ(SlotShown(ItemType::Chair1), !c.forGood);
    }
}

TEST_F(WallTwo, TheWallShowsItsUsesAndItsBoardSamplesTouchesWhileTheCleanerWaits) {
    struct Case {
        const char* state;
        bool switchOn, eraserUsed, sampling;
    } const cases[] = {
        {"cleaner off", false, false, false},
        {"cleaner on, board dirty", true, false, true},
        {"board cleaned", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        DataManager::ResetAllData();
        Enter();
        if (c.switchOn) SetFlag(ConditionType::SwitchOn2);
        if (c.eraserUsed) Used(ItemType::Clearner1);
        Play().Tap("UICanvas/_rightButton");
        engine.Frames(70);
        TapOn("View2/board");
        EXPECT_EQ(Stack().back(), "BlackBoardView2");
        // True is expected just in the middle case, with the switch on and Clearner1 not yet used;
        // a tap on the board opens the same view in all three.
        EXPECT_EQ(Manager().isPlaying, c.sampling);
    }

    // The look from the saved uses: the ink alone, then both with the chair under the speaker.
    Used(ItemType::Ink1);
    // The check needs View2 on top again, so the board's view is closed first; the later changes
    // happen with no view to close, and LoadSprite is called to redraw.
    Manager().CloseObject(1);
    EXPECT_TRUE(Shown("UICanvas/View2/ink"));
    EXPECT_FALSE(Shown("UICanvas/View2/str"));
    EXPECT_FALSE(Shown("UICanvas/View2/chair"));
    Used(ItemType::Fude1);
    DataManager::SetInt("Chair", 2);
    Manager().LoadSprite();
    EXPECT_TRUE(Shown("UICanvas/View2/fude"));
    EXPECT_TRUE(Shown("UICanvas/View2/str"));
    EXPECT_TRUE(Shown("UICanvas/View2/chair"));
    EXPECT_FALSE(Shown("UICanvas/View2/paper"));
}

TEST_F(WallTwo, ClosedUpPicturesHideWhileTheirCloseUpIsOpen) {
    struct Case {
        const char* view;
        const char* picture;
        ItemType kind;
    } const cases[] = {
        {"View2", "trumpet", ItemType::Trumpet3d},
        {"View2", "shoes", ItemType::Shoes3d},
        {"BlackBoardView2", "shoes2", ItemType::SchoolShoes3d},
        {"BlackBoardView2", "shoes", ItemType::SchoolShoes3d},
        {"Locker2", "suitcase", ItemType::Suitcase3d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        closeUps.clear();
        // Asks for more pops than a round leaves behind, which is at most one pushed view, so
        // every case begins on a bare wall.
        Manager().CloseObject(5);
        if (std::string(c.view) == "View2") {
            Play().Tap("UICanvas/_rightButton");
            engine.Frames(70);
        } else {
            Push(c.view);
        }
        const std::string picture = std::string(c.view) + "/" + c.picture;
        TapOn(picture);
        EXPECT_EQ(closeUps, (std::vector<ItemType>{c.kind}));
        EXPECT_FALSE(Shown("UICanvas/" + picture));
        // With the recorder in place no close-up really opens, so its closing has to be reported
        // by hand for the picture to return.
        room::CloseUpGone(c.kind);
        EXPECT_TRUE(Shown("UICanvas/" + picture));
        if (std::string(c.view) == "View2") {
            Play().Tap("UICanvas/_leftButton");
            engine.Frames(70);
        }
    }

    // The written calligraphy: the empty desk shows only while its close-up is open.
    Used(ItemType::Ink1);
    Used(ItemType::Fude1);
    Push("ShujiDesk2");
    TapOn("ShujiDesk2/touch");
    EXPECT_TRUE(Shown("UICanvas/ShujiDesk2/empty"));
    room::CloseUpGone(ItemType::Shuji3d);
    EXPECT_FALSE(Shown("UICanvas/ShujiDesk2/empty"));
}

// The picture is off the wall while its close-up is open. Closing brings it back unless the valves
// were set during that very opening; then it stays away even after the flashlight's close-up has
// closed too. That absence is not saved: after a reload the trumpet hangs there again, although
// the valves remain solved.
TEST_F(WallTwo, TheTrumpetComesBackToTheWallUnlessItsValvesWereSetWhileItWasOpen) {
    room::CloseUpRouter() = {};  // the real close-ups
    auto turnToWallTwo = [this] {
        Play().Tap("UICanvas/_rightButton");
        engine.Frames(70);
    };
    auto openTrumpet = [this] {
        TapOn("View2/trumpet");
        engine.Advance(1.0);
        EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), ItemType::Trumpet3d);
        EXPECT_FALSE(Shown("UICanvas/View2/trumpet"));
    };
    auto close = [this] {
        CloseUpRouter::CloseItemSprite();
        engine.Advance(1.0);
        EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), ItemType::Not);
    };
    turnToWallTwo();

    // Closed unsolved (the TV still off, so the right valves do nothing): back on the wall.
    openTrumpet();
    Play().Tap("trumpet");
    engine.Advance(1.2);
    SolveCloseUpLock(Play(), "Trumpet3d");
    engine.Advance(1.0);
    close();
    EXPECT_TRUE(Shown("UICanvas/View2/trumpet"));

    // Solved while open: it stays off the wall, also after the flashlight's own close-up.
    SetFlag(ConditionType::RemoconOn);
    openTrumpet();
    Play().Tap("trumpet");
    engine.Advance(1.2);
    SolveCloseUpLock(Play(), "Trumpet3d");
    // Seven seconds cover the time from the solved valves to the flashlight, whose close-up takes
    // over from the trumpet's without a tap.
    engine.Advance(7.0);
    EXPECT_TRUE(Conditions().IsComplate(ConditionType::InputTrumpet2));
    EXPECT_EQ(CloseUpRouter::GetCurrentItemSpriteType(), ItemType::LightOff1);
    EXPECT_FALSE(Shown("UICanvas/View2/trumpet"));
    close();
    EXPECT_FALSE(Shown("UICanvas/View2/trumpet"));

    // After a restart the wall shows it again; opened solved, it comes back when it closes.
    Enter();
    turnToWallTwo();
    EXPECT_TRUE(Shown("UICanvas/View2/trumpet"));
    openTrumpet();
    close();
    EXPECT_TRUE(Shown("UICanvas/View2/trumpet"));
}

}  // namespace
}  // namespace veyra::game::test
