/*
 * Runs a small item puzzle: a hotspot opens a view, an item is handed to the item manager for
 * pickup, and its icon is dragged onto a target that consumes it. Progress lives in the item and
 * condition managers, so the target restores its look from its flag on start and the icon asks on
 * every update whether to show.
 */
#include "game/core/HelloRoom.h"

#include "engine/core/BindWeak.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void HelloView::OnCreated() {
    Common::AddEventTrigger(_backButton.Get(), BindWeak(this, &HelloView::Pop));
}

void HelloHotspot::OnCreated() {
    // The handler keeps the view's reference and checks it at each touch, so a missing view makes
    // the touch do nothing.
    Common::AddEventTrigger(gameObject(), [view = _view] {
        if (HelloView* v = view.Get()) v->Push();
    });
}

void HelloPickup::OnStarted() {
    if (ItemManager* items = ItemManager::instance()) items->SetupItem(_itemType, gameObject());
}

void HelloDropTarget::OnStarted() {
    ConditionManager* conditions = ConditionManager::instance();
    if (_opened) _opened->SetActive(conditions && conditions->IsComplate(_flag));
}

bool HelloDropTarget::Accept(ItemType type) {
    // A wrong item is refused before anything changes, which lets the caller try the next target.
    if (type != _itemType) return false;
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(type);
    if (ConditionManager* conditions = ConditionManager::instance()) conditions->ComplateCondition(_flag);
    if (SoundManager* sound = SoundManager::instance(); sound && !_clip.empty()) sound->PlaySe(_clip);
    if (_opened) _opened->SetActive(true);
    Log("HelloRoom: " + ItemTypeName(type) + " used on " + gameObject()->name);
    return true;
}

bool HelloItemIcon::Shown() const {
    const ItemManager* items = ItemManager::instance();
    return items && items->IsGet(_itemType) && !items->IsUse(_itemType);
}

void HelloItemIcon::Update() {
    // Only the image is switched, not the object, so this update goes on running and can show the
    // icon again.
    if (Image* image = gameObject()->GetComponent<Image>()) image->SetEnabled(Shown());
}

bool HelloItemIcon::HandlesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void HelloItemIcon::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    RectTransform* rect = GetRect(gameObject());
    if (!rect || !Shown()) return;
    // Keeps the icon's own z, so dragging does not change its depth.
    const glm::vec3 finger(data.position, rect->WorldPosition().z);
    switch (type) {
        case PointerEventType::BeginDrag:
            home_ = rect->WorldPosition();
            rect->SetWorldPosition(finger);
            break;
        case PointerEventType::Drag:
            rect->SetWorldPosition(finger);
            break;
        case PointerEventType::EndDrag:
            // The first target that accepts ends the search; other hits, the icon itself included,
            // are passed over.
            for (const RaycastResult& hit : RaycastAll(data.position)) {
                GameObject* o = hit.gameObject.Get();
                HelloDropTarget* target = o && o != gameObject() ? o->GetComponent<HelloDropTarget>() : nullptr;
                if (target && target->Accept(_itemType)) break;
            }
            // The `break` above leaves only the loop, so the icon returns home whether or not a
            // target took the item.
            rect->SetWorldPosition(home_);
            break;
        default:
            break;
    }
}

}  // namespace veyra::game
