#include "game/room1/Room1Module.h"

#include "engine/core/Registry.h"
#include "game/room1/BlackBoard1.h"
#include "game/room1/CloseUpPictures.h"
#include "game/room1/Locker1.h"
#include "game/room1/RoomView.h"
#include "game/room1/WallOneViews.h"
#include "game/rooms/CloseUpRouter.h"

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
    CloseUpRouter::OnGone() = &room::CloseUpGone;
}

}  // namespace veyra::game
