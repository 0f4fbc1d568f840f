#include "game/room1/Room1Module.h"

#include "engine/core/Registry.h"
#include "game/room1/BlackBoard1.h"
#include "game/room1/Cleaner2.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/Locker1.h"
#include "game/room1/RoomView.h"
#include "game/room1/WallOneViews.h"
#include "game/room1/WallTwoViews.h"
#include "game/rooms/CloseUpRouter.h" (Wall 2 and its cleaner: the wall view, the blackboard side, the speaker's screws, the calligraphy desk, the book desk, the locker with the chair, the socket, the switch and the eight-second cleaning, the two picture views; the chair carried between its spots (placing, taking back, for good); their manager fields and clue art; the desk top's chair takes taps)

namespace veyra::game {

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
    CloseUpRouter::OnGone() = &room::CloseUpGone;
}

}  // namespace veyra::game
