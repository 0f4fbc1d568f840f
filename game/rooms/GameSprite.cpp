/*
 * Looks up the view on the controller's current object, giving null where a step is missing, and
 * hides views at creation.
 */
#include "game/rooms/GameSprite.h"

#include "game/core/GameController.h"

namespace veyra::game {

GameSprite* GameSprite::Current() {
    GameController* controller = GameController::instance();
    GameObject* current = controller ? controller->GetCurrentObject() : nullptr;
    return current ? current->GetComponent<GameSprite>() : nullptr;
}

void GameSprite::OnCreated() {
    gameObject()->SetActive(false);
}

}  // namespace veyra::game
