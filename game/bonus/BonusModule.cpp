/*
 * Enters the component types of the bonus walls, notice, placeholder objects, locker and toolbox
 * in the engine's ComponentRegistry; RegisterGameComponents calls this step last, after the core
 * and the other game folders.
 */
#include "game/bonus/BonusModule.h"

#include "game/bonus/BonusStageAlert.h"
#include "game/bonus/BonusWalls.h"
#include "game/bonus/PlaceholderBonusObject.h"
#include "game/bonus/Wall8Storage.h"

namespace veyra::game {

void RegisterBonusComponents() {
    ComponentRegistry::Register<View13>();
    ComponentRegistry::Register<View14>();
    ComponentRegistry::Register<View15>();
    ComponentRegistry::Register<View16>();
    ComponentRegistry::Register<BonusStageAlert>();
    ComponentRegistry::Register<PlaceholderBonusObject>();
    ComponentRegistry::Register<Locker8>();
    ComponentRegistry::Register<Toolbox8>();
}

}  // namespace veyra::game
