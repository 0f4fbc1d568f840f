// Walls 3 and 4 in the first room: looks from the saved flags, the drawers and lockers, the
// shark, the window and the binoculars, the TV, the fan, the keyhole and the ending, driven
// through the real scene by taps and simulated time.

#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/Script.h"
#include "engine/core/Transform.h"
#include "engine/render3d/Raycast.h"
#include "engine/ui/Graphic.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/DataManager.h"
#include "game/core/ItemManager.h"
#include "game/room1/ExitViews.h"
#include "game/room1/WallFourViews.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {
namespace {

// Loads the room past its opening, then pushes a view, taps objects in it, lets simulated time run
// and reads the result from the scene tree, the view stack, the item and flag stores and the
// mixer's list of played clips. Paths are relative to UICanvas. The helpers share the game's
// singletons, so a step sees what earlier steps of the same test collected, flagged or left on the
// stack. Many delays are checked from both sides, just before and just after the expected moment.
// The waits therefore matter: a shorter one can fall inside a touch block or miss a timed change.
class WallThreeFourTest : public test::TitleFixture {
protected:
    void SetUp() override {
        Open("GameScene", "en", [this] { SetFlag(ConditionType::Opening1); });
        engine.Advance(2.1);
    }
    GameObject* Object(const std::string& path) { return Play().Find("UICanvas/" + path); }
    // Asks for the whole chain of parents: an item inside a closed compartment counts as not shown
    // even when its own switch is on. Checks that mean the object alone use ActiveSelf instead.
    bool Shown(const std::string& path) { return Object(path)->ActiveInHierarchy(); }
    bool Taps(const std::string& path) {
        Graphic* g = Object(path)->GetComponent<Graphic>();
        return g && g->raycastTarget;
    }
    /// Pushes a view as a spot does, and lets its start-up run.
    void Push(const std::string& view) {
        GameManager::instance()->ShowSprite(Object(view));
        engine.Frames(2);
    }
    /// Back to the view below, once the touch block of the pop is over.
    void Back() {
        GameManager::instance()->CloseObject(1);
        engine.Advance(1.1);
    }
    void Tap(const std::string& path) {
        Play().Tap("UICanvas/" + path);
        engine.Frames(1);
    }
    std::string Top() { return GameManager::instance()->_viewObjects.back()->name; }
    static void Got(ItemType t) { ItemManager::instance()->AddItem(t, false); }
    // Collects the item first and then removes it, which is the route to IsUse being true; Got
    // alone leaves the item unused.
    static void Used(ItemType t) {
        Got(t);
        ItemManager::instance()->RemoveItem(t);
    }
    static void Select(ItemType t) { ItemManager::instance()->_currentItemType = t; }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& p : mixer->Played()) n += p.clip == clip;
        return n;
    }
};

// The states build on each other in one scene: progress is applied on top of fresh and nothing is
// reset between them, so the untouched state has to come first.
TEST_F(WallThreeFourTest, EachSavedStateShowsItsPictures) {
    struct State {
        const char* what;
        std::function<void()> set;
        std::vector<std::pair<const char*, bool>> pictures;
    } const states[] = {
        {"fresh",
         [] {},
         {{"View3/black", true},
          {"View3/paper", true},
          {"View3/str", false},
          {"View3/tv_on", false},
          {"View3/recorder", false},
          {"View4/fan", true},
          {"View4/fish", true},
          {"View4/red", false},
          {"View4/open", false},
          {"Shark3/touch", true},
          {"NoteFloating3/black", true},
          {"DeskPaper3/paper", true},
          {"Locker3/tv_on", false},
          {"LockerRight3/tv_on", false},
          {"Board4/fish", true},
          {"BoardView4/fan", true}}},
        {"progress",
         [] {
             Used(ItemType::Eraser1);
             Used(ItemType::Pencil1);
             Used(ItemType::StaplerSet1);
             Used(ItemType::Recorder1);
             Used(ItemType::LipstickOpen1);
             Used(ItemType::Cutter1);
             Got(ItemType::Ink1);
             SetFlag(ConditionType::RemoconOn);
             SetFlag(ConditionType::InputFan4);
             DataManager::SetInt("Chair", 4);
         },
         {{"View3/black", false},      {"View3/paper", false},         {"View3/str", true},
          {"View3/tv_on", true},       {"View3/recorder", true},       {"View3/empty", true},
          {"View4/fan", false},        {"View4/fish", false},          {"View4/red", true},
          {"View4/open", true},        {"View4/chair", true},          {"Shark3/touch", false},
          {"Shark3/recorder", true},   {"NoteFloating3/black", false}, {"NoteFloating3/str", true},
          {"DeskPaper3/paper", false}, {"Locker3/tv_on", true},        {"LockerRight3/tv_on", true},
          {"LockerLeft3/tv_on", true}, {"Display3/tv_on", true},       {"Board4/fish", false},
          {"BoardView4/fan", false},   {"BookShelf4/chair", true},     {"BookShelf4/open", true},
          {"DeskNote4/red", true},     {"Cardboard4/open", true}}},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        s.set();
        for (const auto& [path, shown] : s.pictures) {
            const std::string view = std::string(path).substr(0, std::string(path).find('/'));
            GameObject* v = Object(view);
            v->SetActive(true);
            engine.Frames(1);
            // Load is called by hand after the view's start-up frame, so the pictures are worked
            // out from the items and flags set just before, also for a view that was already
            // loaded in the first state.
            v->GetComponent<GameSprite>()->Load();
            EXPECT_EQ(Object(path)->ActiveSelf(), shown) << path;
            if (view != "View1") v->SetActive(false);
        }
    }
}

// With the lock solved, an open drawer swallows the next tap on the other one: that tap just
// closes it, and a second is needed to open. Going from drawer 1 to drawer 2 thus takes two taps,
// and the item in drawer 2 refuses touches while drawer 1 is open.
TEST_F(WallThreeFourTest, DrawersOpenOneAtATimeAndTheHeartKeyOnlyInDrawerTwo) {
    Push("BookShelfDrawer3");
    Tap("BookShelfDrawer3/_touch2");
    EXPECT_EQ(Top(), "DrawerInput3");  // locked: its lock
    Back();
    SetFlag(ConditionType::InputDrawer3);
    Tap("BookShelfDrawer3/_touch1");
    EXPECT_TRUE(Shown("BookShelfDrawer3/_open1"));
    EXPECT_FALSE(Taps("BookShelfDrawer3/_open2/_item2"));
    engine.Advance(0.25);
    Tap("BookShelfDrawer3/_touch2");  // closes drawer 1, does not open 2
    EXPECT_FALSE(Shown("BookShelfDrawer3/_open1"));
    EXPECT_FALSE(Shown("BookShelfDrawer3/_open2"));
    engine.Advance(0.25);
    Tap("BookShelfDrawer3/_touch2");
    EXPECT_TRUE(Shown("BookShelfDrawer3/_open2/_item2"));
    EXPECT_TRUE(Taps("BookShelfDrawer3/_open2/_item2"));
    engine.Advance(0.25);
    Tap("BookShelfDrawer3/_open2/_item2");
    engine.Advance(1.0);
    EXPECT_TRUE(ItemManager::instance()->IsGet(ItemType::KeyHeart1));
}

TEST_F(WallThreeFourTest, SolvedLocksOpenTheirCompartmentASecondAfterHandingOver) {
    struct Case {
        const char* container;
        const char* lock;
        const char* open;
    } const cases[] = {
        {"BookShelfDrawer3", "DrawerInput3", "BookShelfDrawer3/_open2"},
        {"Locker4", "LockerInput4", "Locker4/_open2"},
        {"ToolBox4", "ToolboxInput4", "ToolBox4/open"},
    };
    Got(ItemType::MemoTop1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        Push(c.container);
        Push(c.lock);
        // The lock is solved by a script command built from its name, such as solve DrawerInput3.
        // The assertion stops the test with the script's report, since the timings below mean
        // nothing if solving failed.
        ScriptResult r = Script::RunText(Play(), std::string("solve ") + c.lock, "test");
        ASSERT_TRUE(r.ok) << r.report;
        // With the hand-over at 1.51 s, the container is on top at 1.6 s but still shut. One more
        // second reaches 2.6 s, just past the opening due at 2.51 s.
        engine.Advance(1.6);  // judged after 0.51 s idle, handed over 1 s later
        EXPECT_EQ(Top(), c.container);
        EXPECT_FALSE(Shown(c.open));
        engine.Advance(1.0);
        EXPECT_TRUE(Shown(c.open));
        Back();
        engine.Advance(1.0);
    }
}

TEST_F(WallThreeFourTest, TheWallFourLockerAsksItsLocksInOrderThenOpensWithATap) {
    Push("Locker4");
    Tap("Locker4/_touch2");
    EXPECT_EQ(Top(), "LockerInput4");
    Back();
    Tap("Locker4/_touch4");
    EXPECT_EQ(Top(), "LockerInput4_4");
    Back();
    SetFlag(ConditionType::InputLocker4);
    SetFlag(ConditionType::InputJewelryBox4);
    Got(ItemType::Lipstick1);
    Tap("Locker4/_touch2");
    EXPECT_EQ(Top(), "Locker4");
    EXPECT_TRUE(Shown("Locker4/_open2/_item2"));
    EXPECT_TRUE(Taps("Locker4/_open2/_item2"));
    // ActiveSelf is needed here because compartment 4 has not been tapped open yet: Shown would be
    // false through the closed parent and would prove nothing about the collected Lipstick1.
    EXPECT_FALSE(Object("Locker4/_open4/_item4")->ActiveSelf());  // got: hidden
    // Shown again, the compartments close; a solved one opens on one tap.
    Back();
    Push("Locker4");
    EXPECT_FALSE(Shown("Locker4/_open2"));
    Tap("Locker4/_touch4");
    EXPECT_TRUE(Shown("Locker4/_open4"));
}

// A bare tap shuts the mouth for about 1.5 s: still shut at 1.4 s, open again at 1.55 s. While it
// is shut, the ink refuses touches. With the recorder selected the same touch spends the item at
// once, and the mouth then stays occupied, with its touch area gone.
TEST_F(WallThreeFourTest, TheSharkSnapsUntilTheRecorderIsInItsMouth) {
    Push("Shark3");
    Tap("Shark3/touch");
    EXPECT_FALSE(Shown("Shark3/touch"));
    EXPECT_FALSE(Shown("Shark3/open"));
    EXPECT_FALSE(Taps("Shark3/ink"));
    EXPECT_EQ(Played("サメ口"), 1);
    engine.Advance(1.4);
    EXPECT_FALSE(Shown("Shark3/open"));
    engine.Advance(0.15);
    EXPECT_TRUE(Shown("Shark3/open"));
    EXPECT_TRUE(Taps("Shark3/ink"));
    Got(ItemType::Recorder1);
    Select(ItemType::Recorder1);
    Tap("Shark3/touch");
    EXPECT_TRUE(ItemManager::instance()->IsUse(ItemType::Recorder1));
    engine.Advance(1.1);
    EXPECT_TRUE(Shown("Shark3/recorder"));
    EXPECT_FALSE(Shown("Shark3/touch"));
}

TEST_F(WallThreeFourTest, TheWindowDriftRestartsAndTheBinocularsRunOneSequence) {
    Push("Window4");
    GameObject* cloud = Object("Window4/obj");
    EXPECT_FLOAT_EQ(cloud->transform().LocalPosition().y, Window4::kFromY);
    engine.Advance(5.0);
    const float drifted = cloud->transform().LocalPosition().y;
    EXPECT_GT(drifted, Window4::kFromY + 50.0f);
    Back();
    Push("Window4");
    EXPECT_FLOAT_EQ(cloud->transform().LocalPosition().y, Window4::kFromY);

    Got(ItemType::Binoculars1);
    Select(ItemType::Binoculars1);
    Tap("Window4/touch");
    EXPECT_EQ(Top(), "WindowFish4");
    engine.Advance(2.0);
    Back();  // back to the window, then the binoculars again: one fresh sequence
    Tap("Window4/touch");
    // The second sequence pops its view between 19.4 and 19.6 s. The first one began about 3.1 s
    // earlier (2.0 s of watching and 1.1 s in Back), so if it were still running it would pop at
    // roughly 16.4 s and the check at 19.4 s would fail.
    engine.Advance(19.4);
    EXPECT_EQ(Top(), "WindowFish4");
    engine.Advance(0.2);
    EXPECT_EQ(Top(), "Window4");
    EXPECT_TRUE(ItemManager::instance()->IsGet(ItemType::Binoculars1));  // not used up
    EXPECT_FALSE(ItemManager::instance()->IsUse(ItemType::Binoculars1));
}

TEST_F(WallThreeFourTest, OneStraightDragStandsTheMemoInPlaceOverTheSecondDeskOnly) {
    struct Case {
        const char* view;
        bool snaps;
    } const cases[] = {{"DeskAdmin3", true}, {"DeskPaper3", false}};
    Got(ItemType::MemoTop1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Push(c.view);
        CloseUpRouter::ShowItemSprite(ItemType::MemoTop1);
        engine.Advance(1.2);
        GameObject* memo = Play().Find("ItemPanel/Memo3d/model/memo");
        const glm::vec3 at = View3D::WorldToScreen(memo->transform().Position());
        Play().Drag("ItemPanel/Memo3d/model/memo", glm::vec2(at.x, at.y + 150.0f));
        engine.Advance(0.3);
        const float off = AngleBetween(memo->transform().LocalRotation(), EulerToQuat({90.7f, 90.0f, -90.0f}));
        if (c.snaps) EXPECT_LT(off, 0.5f);
        else EXPECT_GT(off, 0.5f);
        CloseUpRouter::CloseItemSprite();
        engine.Advance(1.2);
        Back();
    }
}

// Locker3 lies under Display3 so that the end of the sequence has a view to return to; a second
// pop would remove Locker3 as well and be noticed. The picture has no height at 0.12 s and full
// height by 3.22 s, and the jellyfish arrive between 8.92 and 9.02 s.
TEST_F(WallThreeFourTest, TheTvSequenceOpensTheScreenThenBringsTheJellyfish) {
    SetFlag(ConditionType::RemoconOn);
    Push("Locker3");
    Push("Display3");
    Object("Display3")->GetComponent<Display3>()->StartAction();
    engine.Advance(0.12);
    EXPECT_FLOAT_EQ(Object("Display3/tv_on")->transform().LocalScale().y, 0.0f);
    engine.Advance(3.1);
    EXPECT_FLOAT_EQ(Object("Display3/tv_on")->transform().LocalScale().y, 1.0f);
    engine.Advance(5.7);  // 8.92 s
    EXPECT_FALSE(Object("View3/jellyfish")->ActiveSelf());
    EXPECT_EQ(Top(), "Display3");
    engine.Advance(0.1);
    for (const char* wall : {"View1", "View3", "View4"})
        EXPECT_TRUE(Object(std::string(wall) + "/jellyfish")->ActiveSelf()) << wall;
    EXPECT_EQ(Top(), "Locker3");  // one pop
}

// StartAction raises flg before a frame has run. The flag is saved between 0.08 and 0.13 s, well
// ahead of the picture, which is still there at 0.13 s and gone by 1.03 s, so progress is stored
// before the removal is seen.
TEST_F(WallThreeFourTest, TheFanSequenceSavesItsFlagThenTakesTheFanAway) {
    SetFlag(ConditionType::Opening1);
    Push("BoardView4");
    BoardView4& board = *Object("BoardView4")->GetComponent<BoardView4>();
    board.StartAction();
    EXPECT_TRUE(board.flg);
    engine.Advance(0.08);
    EXPECT_FALSE(Flag(ConditionType::InputFan4));
    engine.Advance(0.05);
    EXPECT_TRUE(Flag(ConditionType::InputFan4));
    EXPECT_EQ(Played("扇風機"), 1);
    EXPECT_TRUE(Shown("BoardView4/fan"));
    engine.Advance(0.9);
    EXPECT_FALSE(Shown("BoardView4/fan"));
}

TEST_F(WallThreeFourTest, TheKeyUnlocksTheDoorWhichOpensAndTheEndingRunsOnce) {
    Got(ItemType::Key1);
    Push("Door3");
    Tap("Door3/touch");
    EXPECT_EQ(Top(), "DoorHole3");
    Select(ItemType::Key1);
    Tap("DoorHole3/touch");
    engine.Advance(2.45);
    EXPECT_FALSE(ItemManager::instance()->IsUse(ItemType::Key1));
    engine.Advance(0.1);
    EXPECT_TRUE(ItemManager::instance()->IsUse(ItemType::Key1));
    engine.Advance(0.9);  // 3.5 s
    EXPECT_EQ(Top(), "Door3");
    engine.Advance(1.9);
    EXPECT_EQ(Played("door_open_old"), 0);
    engine.Advance(0.15);  // 5.55 s
    EXPECT_EQ(Played("door_open_old"), 1);
    engine.Advance(1.5);
    ASSERT_TRUE(Shown("Door3/open"));

    Got(ItemType::Chair1);
    // The chair is left standing under the speaker to show that the ending clears it away: its
    // place goes back to 0 and the item counts as used.
    DataManager::SetInt("Chair", 2);
    Tap("Door3/touch");
    EXPECT_TRUE(Flag(ConditionType::ClearScene1));
    EXPECT_TRUE(Flag(ConditionType::Escape));
    // The fallback of -1 differs from the expected 0, so a missing entry cannot pass for a chair
    // that was put away.
    EXPECT_EQ(DataManager::GetInt("Chair", -1), 0);
    EXPECT_TRUE(ItemManager::instance()->IsUse(ItemType::Chair1));
    Door3& door = *Object("Door3")->GetComponent<Door3>();
    EXPECT_TRUE(door.Escaping());
    engine.Advance(4.45);
    EXPECT_FALSE(Shown("Door3/movie"));
    engine.Advance(0.1);
    EXPECT_TRUE(Shown("Door3/movie"));
    // Long after the old 4 s block, touches stay blocked: no second ending, no way back.
    engine.Advance(1.0);
    EXPECT_THROW(Play().Tap("UICanvas/Door3/touch"), std::exception);
    EXPECT_EQ(ActiveScene(), "GameScene");
    engine.Advance(6.5);
    EXPECT_EQ(ActiveScene(), "ClearScene");
}

TEST_F(WallThreeFourTest, TheEndingVideoIsSilentOnlyWithTheMusicAtZero) {
    struct Case {
        int bgm;
        bool silent;
    } const cases[] = {{60, false}, {0, true}};  // one ending per scene: the silent one last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bgm);
        DataManager::SetInt("BGM", c.bgm);
        Push("Door3");
        Object("Door3")->GetComponent<Door3>()->ShowMovie();
        VideoPlayer& video = *Object("Door3/movie")->GetComponent<VideoPlayer>();
        EXPECT_TRUE(video.IsPlaying() || Object("Door3/movie")->ActiveSelf());
        EXPECT_EQ(video.GetDirectAudioMute(0), c.silent);
        // Silence takes two settings together: direct track 0 is muted and the output is sent to
        // an audio source whose volume is 0. With the music at 60 neither applies, so the source
        // is looked at just in the silent case.
        EXPECT_EQ(video.audioOutputMode == VideoAudioOutputMode::AudioSource, c.silent);
        if (c.silent) EXPECT_FLOAT_EQ(video.audioSource->volume, 0.0f);
        Object("Door3/movie")->SetActive(false);
        Back();
    }
}

}  // namespace
}  // namespace veyra::game
