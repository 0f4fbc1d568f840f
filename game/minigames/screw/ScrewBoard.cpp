/*
 * Makes the touch spot show the room's screw game; room and game are looked up at each tap, and
 * nothing happens if either is absent.
 */
#include "game/minigames/screw/ScrewBoard.h"

#include "game/core/Common.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

void ScrewBoard::OnStarted() {
    if (GameObject* spot = touch.Get())
        Common::AddEventTrigger(spot, [] {
            if (GameManager* room = GameManager::instance())
                if (GameObject* game = room->ScrewRemoverGame.Get()) room->ShowSprite(game);
        });
    init = true;
    Load();
}

}  // namespace veyra::game
