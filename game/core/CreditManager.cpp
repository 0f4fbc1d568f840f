/*
 * Hooks the back button to `Touch` when the component is created; a press raises the touch block
 * first, because the fader's own cover does not catch touches.
 */
#include "game/core/CreditManager.h"

#include "engine/core/BindWeak.h"
#include "engine/log/Log.h"
#include "game/core/Common.h"
#include "game/core/FadeManager.h"

namespace veyra::game {

void CreditManager::OnCreated() {
    Common::AddEventTrigger(_backButton.Get(), BindWeak(this, &CreditManager::Touch));
}

void CreditManager::Touch() {
    if (_touchBlock) _touchBlock->SetActive(true);
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", 2.0f);
    else LogError("CreditManager: no fader to return to the title");
}

}  // namespace veyra::game
