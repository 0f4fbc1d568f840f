#pragma once
/// The scene manager's view fields of the first room ("GameScene"): the four walls, every
/// closer view reached from them and the code locks. A field is named like its view's class
/// except `WhaleView1` (`WindowView1`), `WhaleEye1` (`WhaleEye`), `CleanerButton2`
/// (`ClearButton2`), `DoorSwitch3` (`DoorSwitch`), `DeskAdmin3` (`DeskAmida3`), `ToolBox4`
/// (`Toolbox4`), `LockerInputLeft3` (`LockerLeftInput3`) and `LockerRightInput3`
/// (`LockerInputRight3`).

#include <string_view>

namespace veyra::game {

inline constexpr std::string_view kRoom1ViewFields[] = {
    // wall 1
    "View1",
    "DeskView1",
    "Desk1",
    "BlackBoard1",
    "Clock1",
    "Globe1",
    "Sharpener1",
    "BoxDesk1",
    "Locker1",
    "Fish1",
    "NoteDesk1",
    "Love1",
    "Concent1",
    "CurtainRope1",
    "TimeTableBig1",
    "ScreenView1",
    "Screen1",
    "Printer1",
    "TimeTable1",
    "PcView1",
    "PcDisp1",
    "WhaleView1",
    "WhaleEye1",
    "DoorSwitchView1",
    // wall 2
    "View2",
    "BlackBoardView2",
    "BookDesk2",
    "CleanerButton2",
    "CleanerView2",
    "Concent2",
    "DeskPocket2",
    "Locker2",
    "Papers2",
    "ShujiDesk2",
    "Speaker2",
    // wall 3
    "View3",
    "BookShelf3",
    "BookShelfDrawer3",
    "BookShelfView3",
    "DeskAdmin3",
    "DeskPaper3",
    "Display3",
    "Door3",
    "DoorHole3",
    "Locker3",
    "LockerLeft3",
    "LockerRight3",
    "NoteFloating3",
    "PaperMark3",
    "Shark3",
    // wall 4
    "View4",
    "BoardView4",
    "Book4",
    "BookShelf4",
    "Cardboard4",
    "DeskNote4",
    "Locker4",
    "ToolBox4",
    "Window4",
    "WindowFish4",
    // the locks
    "BlackBoardCase1",
    "LockerInput1_1",
    "LockerInput1_2",
    "LockerInput1_3",
    "PcInput1",
    "LockerInput2",
    "SafeInput2",
    "DoorSwitch3",
    "DrawerInput3",
    "LockerInputLeft3",
    "LockerRightInput3",
    "FanInput4",
    "LockerInput4",
    "LockerInput4_4",
    "ToolboxInput4",
};

}  // namespace veyra::game
