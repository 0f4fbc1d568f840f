// Every component of game/closeups/, one line each.
#include "game/closeups/CloseupsModule.h"

#include "engine/core/Registry.h"
#include "game/closeups/BarItemCloseUps.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/RotateObject.h"

namespace veyra::game {

void RegisterCloseupsComponents() {
    ComponentRegistry::Register<RotateObject>();
    // The close-up classes: component, creator and template key, one line each.
    RegisterCloseUpClass<Cleaner3d>();
}

}  // namespace veyra::game
