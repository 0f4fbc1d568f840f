#include "game/minigames/MiniGamesModule.h"

#include "engine/core/Registry.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/StageSelect.h"
#include "game/minigames/screw/ScrewBoard.h"
#include "game/minigames/screw/ScrewLevel.h"
#include "game/minigames/screw/ScrewPieces.h"
#include "game/minigames/screw/ScrewRemoverGame.h"

namespace veyra::game {

void RegisterMiniGameComponents() {
    ComponentRegistry::Register<MiniGame>();
    ComponentRegistry::Register<StageSelect>();
    ComponentRegistry::Register<ScrewRemoverGame>();
    ComponentRegistry::Register<ScrewBoard>();
    ComponentRegistry::Register<HoleStatus>();
    ComponentRegistry::Register<KeyPlateCollision>();
    ComponentRegistry::Register<PlateRemover>();
    RegisterScrewLevelExpander();
}

}  // namespace veyra::game
