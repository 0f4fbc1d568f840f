/*
 * Small steps that close-up sequences string together: timed calls, fades, sounds, and hand-overs
 * to room views found by name. Where a manager, hook or view is absent, a step falls back to a
 * plainer effect, logs a line or does nothing, so a sequence can run on without it.
 */
#include "game/closeups/CloseUpSteps.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemSeams.h"
#include "game/room1/ExitViews.h"
#include "game/room1/WallThreeViews.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/ItemSprite.h"

namespace veyra::game {

void BlockAndHide(float seconds) {
    RotateObject::Block(seconds);
}

void After(float seconds, std::function<void()> step) {
    Tween::DelayedCall(seconds, std::move(step));
}

void AfterOn(Component& owner, float seconds, std::function<void()> step) {
    // The routine belongs to the owner, so the step may touch that component, unlike a step given
    // to After.
    owner.StartRoutine(ActionManager::DelayMethod(seconds, std::move(step)));
}

void FadeOutVignette(ItemSprite& closeUp, float seconds) {
    GameObject* vignette = closeUp.Vignette.Get();
    // A vignette that is already off is left alone, so no fade starts on a hidden object.
    if (!vignette || !vignette->ActiveSelf()) return;
    if (ActionManager* actions = ActionManager::instance())
        actions->FadeOut(vignette, seconds);
    else
        vignette->SetActive(false);
}

void PlayCloseUpSe(const std::string& clip, float volume) {
    auto& seams = GetItemSeams();
    if (seams.playSe) seams.playSe(clip, volume);
}

GameObject* RoomView(const std::string& view) {
    // When several objects carry the name, the first one found is used.
    std::vector<GameObject*> found = World::Current().FindAllNamed(view);
    return found.empty() ? nullptr : found.front();
}

GameObject* RoomPart(const std::string& view, const std::string& part) {
    GameObject* v = RoomView(view);
    GameObject* p = v ? v->FindChild(part) : nullptr;
    if (!p) Log("close-up: no " + view + "/" + part + " in this scene");
    return p;
}

}  // namespace veyra::game

namespace veyra::game {

void OpenBookShelf3() {
    GameObject* view = RoomView("BookShelf3");
    if (!view) {
        Log("close-up: no BookShelf3 in this scene");
        return;
    }
    // The view goes on before OpenAction, so the action starts on an active object. The key is
    // looked up as a child of the view and may be absent.
    view->SetActive(true);
    if (BookShelf3* shelf = view->GetComponent<BookShelf3>()) shelf->OpenAction();
    if (GameObject* key = view->FindChild("key")) key->SetActive(false);
}

void StartDisplay3() {
    GameObject* view = RoomView("Display3");
    if (!view) {
        Log("close-up: no Display3 in this scene");
        return;
    }
    // The manager gets the view first, then it is switched on, and StartAction comes last, on an
    // active object. Without a manager the TV still starts.
    if (GameManager* manager = GameManager::instance()) manager->ShowSprite(view);
    view->SetActive(true);
    if (Display3* tv = view->GetComponent<Display3>()) tv->StartAction();
}

}  // namespace veyra::game

namespace veyra::game {

void BlackFadeInOut(std::function<void()> action, float duration) {
    if (GameController* controller = World::Current().FindFirst<GameController>(true))
        controller->BlackFadeInOut(std::move(action), duration);
    else if (action)
        After(1.5f * duration, std::move(action));
}

void ShowMessage(GameObject* owner, int sentence) {
    if (GetItemSeams().showMessage) GetItemSeams().showMessage(owner, sentence);
}

}  // namespace veyra::game
