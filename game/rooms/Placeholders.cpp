/*
 * Turns taps on hotspots into toasts, touch blocks, pushes and pops of views, and lets a view
 * judge what is dropped on it. A drop takes two calls in order: `CanMix` finds the spot and
 * remembers it in `judged_`, then `Mix` carries out the use. For a carried object `Mix` relies on
 * that memory, while for an item from the bar it looks the spot up again by name.
 */
#include "game/rooms/Placeholders.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/rooms/DragObject.h"
#include "game/rooms/Draggable.h"
#include "game/rooms/MessageFrame.h"
#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

void PlaceholderView::OnCreated() {
    if (!_wall) GameSprite::OnCreated();
}

void PlaceholderView::OnStarted() {
    // The scene manager skips `Load` on a view whose `init` is unset, so a view shown for the
    // first time gets its first load here and later ones from the manager.
    init = true;
    Load();
}

namespace {

/// The hotspot the drop is judged on: while an object is carried, the spot under it that
/// takes it (a carried object's drop names no target); else the one the bar's drop named.
PlaceholderHotspot* DropTarget(GameObject* view) {
    if (!DragObject::dragName.empty()) {
        // A carried object is taken by the spot it is held over.
        const RectTransform* carried = GetRect(view->FindDescendant(DragObject::dragName));
        if (!carried) return nullptr;
        const glm::vec2 at(carried->WorldPosition());
        // The first spot in search order that both names the object and contains its position
        // wins; one that contains it but takes something else is passed over.
        for (PlaceholderHotspot* spot : view->GetComponentsInChildren<PlaceholderHotspot>())
            if (spot->_takes == DragObject::dragName && GetRect(spot->gameObject()) &&
                GetRect(spot->gameObject())->ContainsScreenPoint(at))
                return spot;
        return nullptr;
    }
    if (Draggable::target.empty() || Draggable::target == "ItemSprite") return nullptr;
    GameObject* spot = view->FindDescendant(Draggable::target);
    return spot ? spot->GetComponent<PlaceholderHotspot>() : nullptr;
}

}  // namespace

bool PlaceholderView::CanMix() {
    PlaceholderHotspot* spot = DropTarget(gameObject());
    // Stored even when null, so that a failed drop also clears the spot of an earlier one.
    judged_ = spot;
    if (!spot) return false;
    if (!DragObject::dragName.empty()) return true;
    ItemManager* items = ItemManager::instance();
    // An `_accepts` of 0 means the spot takes no item; without that test a selected item type of 0
    // would match it.
    return items && spot->_accepts != 0 && items->_currentItemType == static_cast<ItemType>(spot->_accepts);
}

void PlaceholderView::Mix() {
    // A carried object is put away before its use: the spot is the one judged at the drop.
    PlaceholderHotspot* spot = DragObject::dragName.empty() ? DropTarget(gameObject()) : judged_.Get();
    ItemManager* items = ItemManager::instance();
    if (!spot || !items) return;
    // An item from the bar is used up here; a carried object has no entry to remove by `_accepts`.
    if (DragObject::dragName.empty()) items->RemoveItem(static_cast<ItemType>(spot->_accepts));
    if (GameObject* done = spot->gameObject()->FindChild("done")) done->SetActive(true);
}

void PlaceholderHotspot::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_opens));
    f.Field(VEYRA_FIELD(_pickup));
    f.Field(VEYRA_FIELD(_message));
    f.Field(VEYRA_FIELD(_hiddenButtons));
    f.Field(VEYRA_FIELD(_blackFade));
    f.Field(VEYRA_FIELD(_closeCount));
    f.Field(VEYRA_FIELD(_accepts));
    f.Field(VEYRA_FIELD(_takes));
}

void PlaceholderHotspot::OnCreated() {
    // A pick-up spot is handed to the item manager and returns before the tap handler is added, so
    // a tap on it does not reach `Tap` through this class.
    if (_pickup != 0) {
        if (ItemManager* items = ItemManager::instance())
            items->SetupItem(static_cast<ItemType>(_pickup), gameObject());
        return;
    }
    Ref<PlaceholderHotspot> self(this);
    Common::AddEventTrigger(gameObject(), [self] {
        if (self) self->Tap();
    });
}

void PlaceholderHotspot::Tap() {
    PlaySceneManager* manager = PlaySceneManager::Current();
    GameController* controller = GameController::instance();
    if (_message != 0)
        if (SentenceManager* sentences = SentenceManager::instance())
            MessageFrame::Create(gameObject(),
                                 sentences->GetSentence(static_cast<SentenceManager::SentenceType>(_message)));
    if (_hiddenButtons > 0.0f) {
        Common::TouchBlockWithTime(_hiddenButtons);
        if (controller) controller->HiddenButtons(_hiddenButtons);
    }
    GameObject* opens = OpenedView();
    if (opens && _blackFade > 0.0f && controller) {
        // The action may run after the view or the scene has gone, so it holds a `Ref` and asks
        // for the current manager when it runs.
        Ref<GameObject> view = opens;
        controller->BlackFadeInOut(
            [view] {
                if (PlaySceneManager* m = PlaySceneManager::Current(); m && view) m->ShowSprite(view.Get());
            },
            _blackFade);
    } else if (opens && manager) {
        manager->ShowSprite(opens);
    }
    // Comes after the push: without a fade, a spot with both `_opens` and a `_closeCount` of 1
    // pops the view it has just opened.
    if (_closeCount != 0 && manager) manager->CloseObject(_closeCount);
}

GameObject* PlaceholderHotspot::OpenedView() const {
    if (_opens.empty()) return nullptr;
    // Several objects may share the name; the first that carries a `GameSprite` is taken.
    for (GameObject* o : World::Current().FindAllNamed(_opens))
        if (o->GetComponent<GameSprite>()) return o;
    return nullptr;
}

}  // namespace veyra::game
