/*
 * Writes the scene's name once at creation and gives the back button a handler that picks its
 * route only when pressed: through the fader if one exists then, else a plain asynchronous load.
 */
#include "game/core/PlaceholderScene.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/FadeManager.h"

namespace veyra::game {

void PlaceholderScene::OnCreated() {
    // Both references are set through Reflect, and an unset text is skipped.
    if (_sceneName) _sceneName->text = World::Current().ActiveScene().Name();
    Common::AddEventTrigger(_backToTitle.Get(), [] {
        if (FadeManager* fader = FadeManager::Instance()) {
            fader->LoadScene("TitleScene", kBackInterval);
            return;
        }
        // Started on its own (--scene), without the title's fader.
        LogWarning("PlaceholderScene: no scene fader; loading TitleScene directly");
        SceneManager::Current().LoadSceneAsync("TitleScene");
    });
}

}  // namespace veyra::game
