/*
 * Spawns the notice from its template, times its first seconds and takes it down on a tap. Create
 * only asks for the spawn; OnCreated then starts the fade, the touch block, the delayed condition
 * and the tap trigger. The tap leads to Close, which brings the panels back before destroying the
 * object.
 */
#include "game/bonus/BonusStageAlert.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/SpawnTemplate.h"

namespace veyra::game {

void BonusStageAlert::Create() {
    SpawnTemplate(kTemplate, []() -> std::optional<GameObject*> {
        // With no match the callback yields nullopt instead of a parent; with several, the first
        // one found is used.
        const std::vector<GameObject*> found = World::Current().FindAllNamed("TopCanvas");
        if (found.empty()) return std::nullopt;
        return found.front();
    });
}

void BonusStageAlert::OnCreated() {
    static bool logged = false;
    if (!logged) Log("BonusStageAlert: the notice's pages are not part of the game yet; one tap closes it");
    logged = true;
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(gameObject(), 1.0f);
    Common::TouchBlockWithTime(2.0f);
    // This delay ends while the 2 s touch block still runs, so the condition is completed before a
    // tap can reach Close.
    StartRoutine(ActionManager::DelayMethod(1.0f, [] {
        if (ConditionManager* conditions = ConditionManager::instance())
            conditions->ComplateCondition(ConditionType::ShowBonusStageAlert);
    }));
    Ref<BonusStageAlert> self(this);
    Common::AddEventTrigger(gameObject(), [self] {
        if (self) self->Close();
    });
}

void BonusStageAlert::Close() {
    if (GameController* controller = GameController::instance()) {
        if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(true);
        if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(true);
        controller->IsTutorialLayer = false;
    }
    Destroy(gameObject());
}

}  // namespace veyra::game
