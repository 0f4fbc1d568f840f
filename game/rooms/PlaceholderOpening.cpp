/*
 * Keeps the overlay hidden after creation and turns one tap on it into the whole ending, run in a
 * single call. `End` finishes with the object's destruction, so the optional music and panels and
 * the recorded flag must come before it.
 */
#include "game/rooms/PlaceholderOpening.h"

#include "engine/log/Log.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void PlaceholderOpening::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_flag));
    f.Field(VEYRA_FIELD(_music));
    f.Field(VEYRA_FIELD(_showPanels));
}

void PlaceholderOpening::OnCreated() {
    Ref<PlaceholderOpening> self(this);
    // The handler holds a `Ref` and tests it, so a tap that arrives after the overlay has gone
    // does nothing.
    Common::AddEventTrigger(gameObject(), [self] {
        if (self) self->End();
    });
    gameObject()->SetActive(false);
}

void PlaceholderOpening::End() {
    // Shared by all instances: the notice is logged once per run of the program, not once per
    // opening.
    static bool logged = false;
    if (!logged) Log("PlaceholderOpening: the story openings are not part of the game yet; a tap ends it");
    logged = true;
    if (!_music.empty())
        if (SoundManager* sound = SoundManager::instance()) sound->PlayBgm(_music);
    if (_showPanels)
        if (GameController* controller = GameController::instance()) {
            if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(true);
            if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(true);
        }
    if (ConditionManager* conditions = ConditionManager::instance()) conditions->ComplateCondition(_flag);
    Destroy(gameObject());
}

}  // namespace veyra::game
