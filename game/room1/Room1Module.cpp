#include "game/room1/Room1Module.h"

#include "engine/core/Registry.h"
#include "game/room1/Locker1.h"

namespace veyra::game {

void RegisterRoom1Components() {
    ComponentRegistry::Register<Locker1>();
}

}  // namespace veyra::game
