#include "game/rooms/GameSprite.h"

namespace veyra::game {

void GameSprite::OnCreated() {
    gameObject()->SetActive(false);
}

}  // namespace veyra::game
