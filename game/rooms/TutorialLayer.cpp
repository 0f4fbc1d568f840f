#include "game/rooms/TutorialLayer.h"

#include "engine/log/Log.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void TutorialLayer::StartRoomMusic() {
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    sound->PlayBgm(SoundManager::BGM_GAME1);
    sound->PlayBgmSub(kWaterTrack, 1.0f);
}

void TutorialLayer::Create(GameObject* headerPanel, GameObject* footerPanel) {
    Log("TutorialLayer::Create: the tutorial overlay is not part of the game yet; closing it at once");
    StartRoomMusic();
    if (headerPanel) headerPanel->SetActive(true);
    if (footerPanel) footerPanel->SetActive(true);
}

}  // namespace veyra::game
