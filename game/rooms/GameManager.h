#pragma once
/// The first room's scene manager ("GameScene"), on the play scenes' common manager
/// (`PlaySceneManager`: the view stack, turns, buttons, fades, letterbox, bar layout).
///
///     GameManager::instance()->ShowSprite(desk);   // opens the desk view
///     GameManager::instance()->CloseObject(1);     // back to where it was opened from
///
/// The scene-specific steps (the flags set at start, the music, the tutorial) sit in
/// `StartScene` and `StartBeforeFirstFrame`.

#include <string_view>

#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

class GameManager : public PlaySceneManagerOf<GameManager> {
    VEYRA_COMPONENT(GameManager)
public:
    static constexpr float kSlideDistance = 988.0f;

    const Policy& policy() const override;

    /// The walls, by their class names.
    Ref<GameObject> View1, View2, View3, View4;
    /// The screw game's view, opened from the board on wall 1.
    Ref<GameObject> ScrewRemoverGame;
    /// The first room's closer views and code locks, each named like its view's class; room
    /// objects open them by field name through `View`.
    Ref<GameObject> DeskView1, Desk1, BlackBoard1, Clock1, Globe1, Sharpener1, BoxDesk1, Locker1;
    Ref<GameObject> Fish1, NoteDesk1, Love1, ScreenView1, TimeTable1, PcView1, WhaleView1;
    Ref<GameObject> PcDisp1, Screen1, Printer1, WhaleEye1, DoorSwitchView1, Concent1, CurtainRope1, TimeTableBig1;
    Ref<GameObject> BlackBoardCase1, LockerInput1_1, LockerInput1_2, LockerInput1_3, PcInput1;
    // walls 3 and 4
    Ref<GameObject> BookShelfView3, BookShelf3, BookShelfDrawer3, Locker3, LockerLeft3, LockerRight3, Shark3;
    Ref<GameObject> NoteFloating3, DeskPaper3, DeskAdmin3, PaperMark3, Display3, Door3, DoorHole3;
    Ref<GameObject> BoardView4, Board4, Book4, BookShelf4, Cardboard4, DeskNote4, Locker4, ToolBox4, Window4;
    Ref<GameObject> WindowFish4;

    /// Wall 2 and its cleaner; the code locks of walls 2 to 4.
    Ref<GameObject> BlackBoardView2, Speaker2, ShujiDesk2, BookDesk2, Locker2;
    Ref<GameObject> DeskPocket2, Papers2, Concent2, CleanerButton2, CleanerView2;
    Ref<GameObject> LockerInput2, SafeInput2, DoorSwitch3, DrawerInput3, LockerInputLeft3;
    Ref<GameObject> LockerRightInput3, FanInput4, LockerInput4, LockerInput4_4, ToolboxInput4;

    /// The view held by the view field `name` (a wall, a closer view or a lock), or null when
    /// the manager has no such field or it is empty.
    GameObject* View(std::string_view name) const;
    /// Switches on the `jellyfish` of the four walls (the TV brings them, and so does the
    /// menu closing over a close-up); nothing saves them.
    static void ShowJellyfish();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

protected:
    std::vector<Ref<GameObject>> DefaultWalls() const override { return {View1, View2, View4, View3}; }
    /// The flags and services of this scene's start (before any first frame).
    void StartScene() override;
    /// Music and tutorial before the first frame; `opened` is flag 2006 `Opening1`.
    virtual void StartBeforeFirstFrame(bool opened);
};

}  // namespace veyra::game
