/*
 * Carries an item slot from press to drop: pointer events lift it, move it with the finger and, on
 * release, pick a target from the raycast hits. A drop that its receiver takes goes through `Fly`,
 * with `Mix` run by a routine after the same 0.5 s; any other drop goes through `Cancel`. Both
 * ways end at `defaultPosition`, so that must be recorded while the slot rests. `target` and
 * `isMoving` are static, one pair shared by all slots.
 */
#include "game/rooms/Draggable.h"

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/rooms/DragSounds.h"
#include "game/rooms/GameSprite.h"
#include "game/rooms/ItemList.h"
#include "game/rooms/ItemSprite.h"

namespace veyra::game {
namespace {

ItemManager* Items() {
    return World::Current().FindFirst<ItemManager>(true);
}

void SetFrame(GameObject* slot, float alpha) {
    if (Image* frame = slot->GetComponent<Image>()) frame->color = {1.0f, 1.0f, 1.0f, alpha};
}

// Adds the group on first use, so a slot needs none beforehand and callers can use the result
// without a test.
CanvasGroup* GroupOf(GameObject* slot) {
    CanvasGroup* group = slot->GetComponent<CanvasGroup>();
    return group ? group : slot->AddComponent<CanvasGroup>();
}

// Null when there is no item manager, no item sprite set, or no `ItemSprite` on it; callers read
// each of these as "no close-up open".
ItemSprite* OpenCloseUp() {
    ItemManager* items = Items();
    GameObject* open = items ? items->_itemSprite.Get() : nullptr;
    return open ? open->GetComponent<ItemSprite>() : nullptr;
}

}  // namespace

// A position recorded before creation is kept; reading it again here could replace the one the
// bar's layout gave.
void Draggable::OnCreated() {
    if (!positionTaken_) SetDefaultPosition();
}

void Draggable::SetDefaultPosition() {
    positionTaken_ = true;
    if (RectTransform* rect = GetRect(gameObject()))
        defaultPosition = rect->LocalPosition();
    else
        defaultPosition = transform().LocalPosition();
}

// These four types match the cases of `OnPointerEvent`; a new case there needs its type here as
// well.
bool Draggable::HandlesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::BeginDrag ||
           type == PointerEventType::Drag || type == PointerEventType::EndDrag;
}

void Draggable::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    switch (type) {
        case PointerEventType::PointerDown:
            isMoving = true;
            DragSounds::PlayPress(soundType);
            break;
        case PointerEventType::BeginDrag:
            OnDragBegin();
            break;
        case PointerEventType::Drag:
            OnDragMove(data);
            break;
        case PointerEventType::EndDrag:
            OnDragEnd(data);
            break;
        default:
            break;
    }
}

void Draggable::OnDragBegin() {
    GroupOf(gameObject())->blocksRaycasts = false;
    tweens::Scale(gameObject(), {kLiftScale, kLiftScale, 1.0f}, 0.1f);
    ItemList* bar = ItemList::Current();
    if (!bar) return;
    // The dragged slot's item is always the one in use, even when its frame was left
    // opaque with the selection cleared (a drop would otherwise use nothing).
    SetFrame(gameObject(), ItemList::kUnselectedAlpha);
    bar->SelectButton(gameObject());
    bar->_isMoving = true;
}

void Draggable::OnDragMove(const PointerEventData& data) {
    gameObject()->SetAsLastSibling();
    SetFrame(gameObject(), 0.0f);
    // The finger is converted into the parent's space because the slot's local position is
    // relative to it. If the conversion fails, the slot stays where it was.
    RectTransform* parent = GetRect(gameObject()->Parent());
    RectTransform* rect = GetRect(gameObject());
    glm::vec2 local;
    if (parent && rect && parent->ScreenPointToLocalPoint(data.position, local))
        rect->SetLocalPosition({local.x, local.y, -1000.0f});
}

void Draggable::OnDragEnd(const PointerEventData& data) {
    DragSounds::PlayRelease(soundType);
    if (ItemList* bar = ItemList::Current()) bar->_isMoving = false;
    isMoving = false;
    // Raycasts are blocked again before the drop is judged, so the slot itself can be among the
    // hits; it is passed over as long as it carries neither tag.
    GroupOf(gameObject())->blocksRaycasts = true;

    target = "";
    glm::vec3 flyTo(0.0f);
    for (const RaycastResult& hit : RaycastAll(data.position)) {
        if (hit.tag == "ItemSprite") {
            target = "ItemSprite";
            break;
        }
        // The name becomes the target, so a hotspot with an empty name ends in `Cancel` like a
        // miss. Without a `RectTransform` the flight goes to the world origin.
        if (hit.tag == "Object") {
            target = hit.name;
            if (RectTransform* rect = GetRect(hit.gameObject.Get())) flyTo = rect->WorldPosition();
            break;
        }
    }
    if (target.empty()) {
        Cancel();
        return;
    }
    Ref<Draggable> self(this);
    if (target == "ItemSprite") {
        ItemSprite* closeUp = OpenCloseUp();
        if (!closeUp || !closeUp->CanMix()) {
            Cancel();
            return;
        }
        const glm::vec3 centre(GetRect(closeUp->gameObject()) ? GetRect(closeUp->gameObject())->WorldPosition()
                                                              : glm::vec3(0.0f));
        Fly(centre);
        Ref<ItemSprite> receiver(closeUp);
        // Slot and close-up are tested again here, as either may be gone after the delay. The
        // frame, hidden during the drag, comes back at about 0.298 alpha.
        StartRoutine(ActionManager::DelayMethod(0.5f, [self, receiver] {
            if (receiver) receiver->Mix();
            if (!self) return;
            SetFrame(self->gameObject(), kAfterCloseUpAlpha);
            self->PutBack();
            target = "";
        }));
        return;
    }
    GameSprite* view = GameSprite::Current();
    const bool accepts = view && view->CanMix();  // asked even while a close-up is open
    if (!accepts || OpenCloseUp()) {
        Cancel();
        return;
    }
    Fly(flyTo);
    Ref<GameSprite> receiver(view);
    // `Mix` runs before the selection is cleared, so the item is still the current one during the
    // call. The close-up branch leaves the selection alone.
    StartRoutine(ActionManager::DelayMethod(0.5f, [self, receiver] {
        if (receiver) receiver->Mix();
        if (self) self->PutBack();
        target = "";
        if (ItemManager* items = Items()) items->_currentItemType = ItemType::Not;
    }));
}

void Draggable::PutBack(bool stopTweens) {
    if (stopTweens) Tween::Kill(static_cast<const Object*>(gameObject()));
    if (RectTransform* rect = GetRect(gameObject()))
        rect->SetLocalPosition(defaultPosition);
    else
        transform().SetLocalPosition(defaultPosition);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The touch block, both tweens and the delay in `OnDragEnd` all last 0.5 s; change them together.
// The completion passes false so that `PutBack` does not kill tweens from inside one of them.
void Draggable::Fly(glm::vec3 worldTarget) {
    Common::TouchBlockWithTime(0.5f);
    tweens::Move(gameObject(), worldTarget, 0.5f);
    Ref<Draggable> self(this);
    tweens::Scale(gameObject(), {0.0f, 0.0f, 0.0f}, 0.5f).OnComplete([self] {
        if (self) self->PutBack(false);
    });
}

// The selection and target are cleared at once, while the frame returns only when the slot is back
// at scale 1, for example after shrinking from 1.5 in 0.2 s.
void Draggable::Cancel() {
    isMoving = false;
    Common::TouchBlockWithTime(0.2f);
    tweens::LocalMove(gameObject(), defaultPosition, 0.2f);
    Ref<GameObject> slot(gameObject());
    tweens::Scale(gameObject(), {1.0f, 1.0f, 1.0f}, 0.2f).OnComplete([slot] {
        if (slot) SetFrame(slot.Get(), ItemList::kUnselectedAlpha);
    });
    if (ItemManager* items = Items()) items->_currentItemType = ItemType::Not;
    target = "";
}

VEYRA_PROCESS_RESET(drag_state) {
    Draggable::target.clear();
    Draggable::isMoving = false;
}

}  // namespace veyra::game
