// Every component of game/closeups/, one line each.
#include "game/closeups/CloseupsModule.h"

#include "engine/core/Registry.h"
#include "game/closeups/RotateObject.h"

namespace veyra::game {

void RegisterCloseupsComponents() { ComponentRegistry::Register<RotateObject>(); }

}  // namespace veyra::game
