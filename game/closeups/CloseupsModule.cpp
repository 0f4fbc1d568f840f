// Every component of game/closeups/, one line each.
#include "game/closeups/CloseupsModule.h"

#include "engine/core/Registry.h"
#include "game/closeups/BarItemCloseUps.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/ContainerCloseUps.h"
#include "game/closeups/RotateObject.h"
#include "game/locks/LocksModule.h"

namespace veyra::game {

void RegisterCloseupsComponents() {
    ComponentRegistry::Register<RotateObject>();
    // The close-up classes: component, creator and template key, one line each.
    RegisterCloseUpClass<Cleaner3d>();
    RegisterCloseUpClass<Lipstick>();
    RegisterCloseUpClass<MusicNote>();
    RegisterCloseUpClass<Picture>();
    RegisterCloseUpClass<StudentCard3d>();
    RegisterCloseUpClass<Memo3d>();
    RegisterCloseUpClass<PenCase3d>();
    RegisterCloseUpClass<SchoolBag3d3>();
    RegisterCloseUpClass<SchoolBag3d>();
    // `solve` enters their locks too.
    for (const char* lock : {PenCase3d::kTypeName, SchoolBag3d3::kTypeName, SchoolBag3d::kTypeName})
        AddLockSolver(lock, &ContainerCloseUp::Solve);
}

}  // namespace veyra::game
