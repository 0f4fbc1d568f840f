/*
 * Makes the mini games' component types and level expanders known to the engine in one call. Views
 * and pieces go into the ComponentRegistry by type, while the level expanders and the pipe scripts
 * are added through free functions of their own. Nothing is kept or returned here, so a further
 * game needs both its include and its calls in this list.
 */
#include "game/minigames/MiniGamesModule.h"

#include "engine/core/Registry.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/StageSelect.h"
#include "game/minigames/merge/MergePuzzle.h"
#include "game/minigames/merge/SlidePiece.h"
#include "game/minigames/onestroke/OneStroke.h"
#include "game/minigames/onestroke/OneStrokeLevel.h"
#include "game/minigames/onestroke/OneStrokeStage.h"
#include "game/minigames/chess/ChessGame.h"
#include "game/minigames/chess/ChessLevel.h"
#include "game/minigames/pipes/Pipe.h"
#include "game/minigames/pipes/PipeLevel.h"
#include "game/minigames/pipes/PipeScripts.h"
#include "game/minigames/pipes/WaterPipeGame.h"
#include "game/minigames/screw/ScrewBoard.h"
#include "game/minigames/screw/ScrewLevel.h"
#include "game/minigames/screw/ScrewPieces.h"
#include "game/minigames/screw/ScrewRemoverGame.h"
#include "game/minigames/slide/SlideGame.h"
#include "game/minigames/slide/SlideLevel.h"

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
    ComponentRegistry::Register<WaterPipeGame>();
    ComponentRegistry::Register<Pipe>();
    RegisterPipeLevelExpander();
    RegisterPipeScripts();
    ComponentRegistry::Register<SlideGame>();
    ComponentRegistry::Register<SlideToken>();
    RegisterSlideLevelExpander();
    ComponentRegistry::Register<OneStroke>();
    ComponentRegistry::Register<OneStrokeStage>();
    ComponentRegistry::Register<BarSetting>();
    RegisterOneStrokeLevelExpander();
    ComponentRegistry::Register<MergePuzzle>();
    ComponentRegistry::Register<SlidePiece>();
    // Chess adds a view and an expander but no piece type: ChessGame keeps the board in object
    // names, tags and picture colours, and binds the taps of cells and pieces itself.
    ComponentRegistry::Register<ChessGame>();
    RegisterChessLevelExpander();
}

}  // namespace veyra::game
