/*
 * Makes the room's view classes known to the component registry and connects the room to the item
 * close-ups. Both happen in one function, so a single call prepares the room. The lock views named
 * in kRoom1ViewFields are not registered here.
 */
#include "game/room1/Room1Module.h"

#include "engine/core/Registry.h"
#include "game/room1/BlackBoard1.h"
#include "game/room1/Cleaner2.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/ExitViews.h"
#include "game/room1/Locker1.h"
#include "game/room1/RoomView.h"
#include "game/room1/WallFourViews.h"
#include "game/room1/WallOneDevices.h"
#include "game/room1/WallOneViews.h"
#include "game/room1/WallThreeViews.h"
#include "game/room1/WallTwoViews.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {

// A new view class of this room needs its own line here. The registration is by type, so a class
// serving several views, such as PictureView, appears once.
void RegisterRoom1Components() {
    ComponentRegistry::Register<Locker1>();
    ComponentRegistry::Register<BlackBoard1>();
    ComponentRegistry::Register<PictureView>();
    ComponentRegistry::Register<View1>();
    ComponentRegistry::Register<DeskView1>();
    ComponentRegistry::Register<Desk1>();
    ComponentRegistry::Register<Clock1>();
    ComponentRegistry::Register<Globe1>();
    ComponentRegistry::Register<Sharpener1>();
    ComponentRegistry::Register<BoxDesk1>();
    ComponentRegistry::Register<View2>();
    ComponentRegistry::Register<BlackBoardView2>();
    ComponentRegistry::Register<Speaker2>();
    ComponentRegistry::Register<ShujiDesk2>();
    ComponentRegistry::Register<BookDesk2>();
    ComponentRegistry::Register<Locker2>();
    ComponentRegistry::Register<Concent2>();
    ComponentRegistry::Register<ClearButton2>();
    ComponentRegistry::Register<CleanerView2>();
    // wall 3
    ComponentRegistry::Register<View3>();
    ComponentRegistry::Register<BookShelfView3>();
    ComponentRegistry::Register<BookShelf3>();
    ComponentRegistry::Register<BookShelfDrawer3>();
    ComponentRegistry::Register<Locker3>();
    ComponentRegistry::Register<LockerLeft3>();
    ComponentRegistry::Register<LockerRight3>();
    ComponentRegistry::Register<Shark3>();
    ComponentRegistry::Register<NoteFloating3>();
    ComponentRegistry::Register<DeskPaper3>();
    ComponentRegistry::Register<DeskAmida3>();
    // The three classes of ExitViews.h: the TV, the door and its keyhole.
    ComponentRegistry::Register<Display3>();
    ComponentRegistry::Register<Door3>();
    ComponentRegistry::Register<DoorHole3>();
    // wall 4
    ComponentRegistry::Register<View4>();
    ComponentRegistry::Register<BoardView4>();
    ComponentRegistry::Register<Board4>();
    ComponentRegistry::Register<BookShelf4>();
    ComponentRegistry::Register<Cardboard4>();
    ComponentRegistry::Register<DeskNote4>();
    ComponentRegistry::Register<Locker4>();
    ComponentRegistry::Register<Toolbox4>();
    ComponentRegistry::Register<Window4>();
    ComponentRegistry::Register<WindowFish4>();
    // From here to DoorSwitchView1 the classes belong to wall 1 again, although they follow the
    // wall 4 group; kRoom1ViewFields lists their views under wall 1.
    ComponentRegistry::Register<PcView1>();
    ComponentRegistry::Register<PcDisp1>();
    ComponentRegistry::Register<ScreenView1>();
    ComponentRegistry::Register<Screen1>();
    ComponentRegistry::Register<Printer1>();
    ComponentRegistry::Register<TimeTable1>();
    ComponentRegistry::Register<WindowView1>();
    ComponentRegistry::Register<WhaleEye>();
    ComponentRegistry::Register<DoorSwitchView1>();
    // The router holds one opening hook and one closing hook, and these assignments replace
    // whatever was set before. They belong together: a picture hidden when its close-up opens is
    // shown again when that close-up goes. A second room assigning its own hooks would take over
    // from this one.
    CloseUpRouter::OnOpening() = &room::CloseUpOpening;
    CloseUpRouter::OnGone() = &room::CloseUpGone;
}

}  // namespace veyra::game
