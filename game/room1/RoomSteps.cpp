/*
 * Wraps the managers in short calls that the room's views chain into item uses and pick-ups. Each
 * call looks its manager up afresh and does nothing when the manager or the object is absent, so
 * views can leave optional pictures unbound.
 */
#include "game/room1/RoomSteps.h"

#include "engine/ui/Graphic.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/room1/CloseUpPictures.h"

namespace veyra::game::room {

void BeginUse(float seconds) {
    VibrationManager::ShortVibration();
    Block(seconds);
}

void FadeIn(const Ref<GameObject>& o, float seconds) {
    if (ActionManager* actions = ActionManager::instance(); actions && o) actions->FadeIn(o.Get(), seconds);
}

void FadeOut(const Ref<GameObject>& o, float seconds) {
    if (ActionManager* actions = ActionManager::instance(); actions && o) actions->FadeOut(o.Get(), seconds);
}

void UseUp(ItemType type) {
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(type);
}

// Changes only whether the graphic catches taps; the picture stays as visible as it was.
void SetTaps(const Ref<GameObject>& o, bool on) {
    if (Graphic* g = o ? o->GetComponent<Graphic>() : nullptr) g->raycastTarget = on;
}

// False also for a missing object or one without a Graphic.
bool TakesTaps(const Ref<GameObject>& o) {
    Graphic* g = o ? o->GetComponent<Graphic>() : nullptr;
    return g && g->raycastTarget;
}

void SetupPickup(ItemType type, const Ref<GameObject>& pickup) {
    if (ItemManager* items = ItemManager::instance(); items && pickup) items->SetupItem(type, pickup.Get());
}

}  // namespace veyra::game::room
