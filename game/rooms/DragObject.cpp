/*
 * Turns pointer events into lifting, carrying and dropping one object of a room view. A press is
 * either used up by the view, which sets `touch`, or lifts `dragTarget`; moves then pull it
 * towards the finger, and the release ends in `Fly` when the view accepts the drop or in `Cancel`
 * when it does not. The static `dragName` tells the view what is carried, so it has to stay set
 * until the view has judged the drop and run its `Mix`. The resting position, scale and sibling
 * index are recorded before the lift changes them, and both endings restore from them.
 */
#include "game/rooms/DragObject.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/rooms/DragSounds.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

// The factor is 200 over the longer side, held within 1 to 1.5: 160 x 100 gives 1.25, 400 x 100
// gives 0.5 and is raised to 1, 100 x 50 gives 2 and is cut to 1.5. A zero size skips the division
// and takes 1.5.
float DragObject::LiftScale(float width, float height) {
    const float longer = std::max(width, height);
    return longer > 0.0f ? std::clamp(kLiftSide / longer, kMinLift, kMaxLift) : kMaxLift;
}

void DragObject::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(dragTarget), Binding::Optional);
    f.Field(VEYRA_FIELD(hiddenObject), Binding::Optional);
    f.Field(VEYRA_FIELD(hiddenObject2), Binding::Optional);
    f.Field(VEYRA_FIELD(offset));
    f.Field(VEYRA_FIELD(soundType));
}

// The `dragTarget` fallback has to come first, because the lines after it dereference the target.
// The canvas group is put on this component's own object, which may differ from `dragTarget`.
void DragObject::OnCreated() {
    if (!dragTarget) dragTarget = gameObject();
    if (RectTransform* rect = GetRect(dragTarget.Get()))
        defaultPosition = rect->LocalPosition();
    else
        defaultPosition = dragTarget->transform().LocalPosition();
    defaultScale = dragTarget->transform().LocalScale();
    if (soundType == SoundType::No)
        soundType = DragSounds::GetSoundTypeFromObjectName(dragTarget->name, dragTarget.Get());
    CanvasGroup* group = gameObject()->GetComponent<CanvasGroup>();
    canvasGroup = group ? group : gameObject()->AddComponent<CanvasGroup>();
}

// Changes y alone; x and z stay as recorded. A later lift records the whole position again when
// the target has a rect.
void DragObject::SetDefaultPosition() {
    if (RectTransform* rect = GetRect(gameObject()))
        defaultPosition.y = rect->LocalPosition().y;
    else
        defaultPosition.y = transform().LocalPosition().y;
}

bool DragObject::HandlesPointerEvent(PointerEventType type) const {
    // The drag start is taken (so the moves come here) and does nothing.
    return type == PointerEventType::PointerDown || type == PointerEventType::BeginDrag ||
           type == PointerEventType::Drag || type == PointerEventType::PointerUp;
}

void DragObject::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    switch (type) {
        case PointerEventType::PointerDown:
            OnPressDown(data);
            break;
        case PointerEventType::Drag:
            OnDragMove(data);
            break;
        case PointerEventType::PointerUp:
            OnPressUp();
            break;
        default:
            break;
    }
}

// Gives false, with `point` unwritten, when the parent has no rect or the screen point can't be
// converted. The result is local to the parent, so it can be assigned as the target's local
// position.
bool DragObject::CarryPoint(glm::vec2 screenPoint, glm::vec3& point) const {
    RectTransform* parent = GetRect(dragTarget->Parent());
    glm::vec2 local;
    if (!parent || !parent->ScreenPointToLocalPoint(screenPoint, local)) return false;
    point = glm::vec3(local, 0.0f) + offset;
    return true;
}

void DragObject::OnPressDown(const PointerEventData& data) {
    if (!dragTarget) return;
    GameSprite* view = GameSprite::Current();
    // This press has not yet written `dragName`, so the view judges it as a use and not as a drop
    // of this object.
    if (view && view->CanMix()) {
        // Makes `OnDragMove` ignore the rest of the gesture and `OnPressUp` finish it without a
        // hit test.
        touch = true;
        view->Mix();
        return;
    }
    GameObject* target = dragTarget.Get();
    if (Input::TouchCount() == 1 || Input::GetMouseButton(0)) {
        if (RectTransform* rect = GetRect(target)) defaultPosition = rect->LocalPosition();
        dragName = target->name;
        if (canvasGroup) canvasGroup->blocksRaycasts = false;
        // When `hiddenObject` bears this object's own name, it is faded out and not deactivated,
        // since this object still has to handle the moves and the release. `ShowStandStill`
        // repeats the same name test to undo the right one.
        if (hiddenObject && hiddenObject->name == gameObject()->name && canvasGroup)
            canvasGroup->alpha = 0.0f;
        else if (hiddenObject)
            hiddenObject->SetActive(false);
        if (hiddenObject2) hiddenObject2->SetActive(false);
        target->SetActive(true);
        // Must be read before `SetAsLastSibling`, which moves the picture in front of its siblings
        // and loses the old order.
        originalSiblingIndex = target->SiblingIndex();
        target->SetAsLastSibling();
        DragSounds::PlayPress(soundType);
        RectTransform* rect = GetRect(target);
        const float s = rect ? LiftScale(rect->Rect().width, rect->Rect().height) : kMinLift;
        tweens::Scale(target, {defaultScale.x * s, defaultScale.y * s, 1.0f}, 0.15f);
    }
    isAnimating = true;
    glm::vec3 point;
    if (!CarryPoint(data.position, point)) {
        isAnimating = false;
        return;
    }
    Ref<DragObject> self(this);
    tweens::LocalMove(target, point, 0.15f).OnComplete([self] {
        if (self) self->isAnimating = false;
    });
}

void DragObject::OnDragMove(const PointerEventData& data) {
    if (!dragTarget || touch) return;
    GameObject* target = dragTarget.Get();
    // The lift's move would otherwise keep writing the same local position as the step below.
    Tween::Kill(static_cast<const Object*>(target));
    glm::vec3 point;
    if (!CarryPoint(data.position, point)) return;
    const glm::vec3 old = target->transform().LocalPosition();
    // Each move event halves the remaining distance: from 100 px away it goes to 50, then 25, then
    // 12.5. The pace follows the number of events, not time.
    target->transform().SetLocalPosition(old + (point - old) * 0.5f);
}

void DragObject::OnPressUp() {
    // Done before the first return so that no path leaves the object out of raycasts. The carried
    // object can thus be hit below, which is why hits named `dragName` are skipped.
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    // A press taken as a use ends there: its release is not judged again.
    if (touch || !dragTarget) {
        touch = false;
        dragName.clear();
        return;
    }
    RectTransform* rect = GetRect(dragTarget.Get());
    const glm::vec2 at = rect ? glm::vec2(rect->WorldPosition()) : glm::vec2(0.0f);
    for (const RaycastResult& hit : RaycastAll(at)) {
        if (hit.tag != "Object" || hit.name == dragName) continue;
        GameSprite* view = GameSprite::Current();
        RectTransform* spot = GetRect(hit.gameObject.Get());
        if (view && spot && view->CanMix()) return Fly(spot->WorldPosition());
        // Only the first candidate is judged; if the view refuses it, objects beneath it are not
        // offered and the carried one returns.
        break;
    }
    Cancel();
}

// The touch block, both tweens and the delay all last 0.5 s and must be changed together, or a new
// press could land before the object is put away.
void DragObject::Fly(glm::vec3 worldTarget) {
    GameObject* target = dragTarget.Get();
    Common::TouchBlockWithTime(0.5f);
    tweens::Move(target, worldTarget, 0.5f);
    tweens::Scale(target, {0.0f, 0.0f, 0.0f}, 0.5f);
    Ref<DragObject> self(this);
    // Taken now, so `Mix` goes to the view shown at the drop even if another is shown 0.5 s later.
    Ref<GameSprite> view(GameSprite::Current());
    StartRoutine(ActionManager::DelayMethod(0.5f, [self, view] {
        if (self && self->dragTarget) {
            GameObject* carried = self->dragTarget.Get();
            // Stops the flight first, so a tween still running can't overwrite the restored
            // position and scale.
            Tween::Kill(static_cast<const Object*>(carried));
            carried->SetSiblingIndex(self->originalSiblingIndex);
            carried->SetActive(false);
            carried->transform().SetLocalPosition(self->defaultPosition);
            carried->transform().SetLocalScale(self->defaultScale);
        }
        // The stand-still pictures stay hidden: the view's Mix decides what shows next.
        if (view) view->Mix();
        // Cleared after `Mix`, which may still read the name to learn what was dropped.
        dragName.clear();
    }));
}

void DragObject::Cancel() {
    dragName.clear();
    if (touch) {
        touch = false;
        return;
    }
    DragSounds::PlayRelease(soundType);
    GameObject* target = dragTarget.Get();
    tweens::LocalMove(target, defaultPosition, 0.2f);
    Ref<DragObject> self(this);
    tweens::Scale(target, defaultScale, 0.2f).OnComplete([self] {
        if (self) self->ShowStandStill();
    });
    Common::TouchBlockWithTime(0.2f);
    if (ItemManager* items = ItemManager::instance()) items->_currentItemType = ItemType::Not;
}

// With a `hiddenObject`, the carried picture is switched off and the stand-still one returns.
// Without one, the target is itself the resting picture and stays active.
void DragObject::ShowStandStill() {
    GameObject* target = dragTarget.Get();
    if (!target) return;
    target->SetSiblingIndex(originalSiblingIndex);
    if (hiddenObject && hiddenObject->name == gameObject()->name && canvasGroup) {
        canvasGroup->alpha = 1.0f;
        target->SetActive(false);
    } else if (hiddenObject) {
        hiddenObject->SetActive(true);
        target->SetActive(false);
    }
    if (hiddenObject2) hiddenObject2->SetActive(true);
}

// `dragName` is static and outlives any scene; a leftover name would make the next view believe
// something is being carried.
VEYRA_PROCESS_RESET(drag_object) {
    DragObject::dragName.clear();
}

}  // namespace veyra::game
