#include "game/room1/Room1Module.h"

#include "engine/core/Registry.h"
#include "game/room1/BlackBoard1.h"
#include "game/room1/Locker1.h"
#include "game/room1/RoomView.h"

namespace veyra::game {

void RegisterRoom1Components() {
    ComponentRegistry::Register<Locker1>();
    ComponentRegistry::Register<BlackBoard1>();
    ComponentRegistry::Register<PictureView>();
}

}  // namespace veyra::game
