/*
 * Gives the room's views one way to open other views, bind taps, block input and use items. Most
 * taps are bound here and later end in Push, ShowCloseUp or UseOrFallBack. Managers are looked up
 * when a call runs, not when the tap is bound.
 */
#include "game/room1/RoomView.h"

#include "engine/log/Log.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/CodeLock.h"
#include "game/room1/CloseUpPictures.h"
#include "game/rooms/CloseUpRouter.h"
#include "game/rooms/Draggable.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/MessageFrame.h"

namespace veyra::game::room {

void Push(const std::string& field) {
    GameManager* manager = GameManager::instance();
    // The manager's field, else the view object named like it (a scene without the field).
    GameObject* view = manager ? manager->View(field) : nullptr;
    if (!view) view = CodeLock::FindView(field);
    if (!view) {
        LogError("No view " + field + " to open");
        return;
    }
    if (manager) manager->ShowSprite(view);
}

void Toast(GameObject* owner, int sentence) {
    if (SentenceManager* sentences = SentenceManager::instance())
        MessageFrame::Create(owner, sentences->GetSentence(static_cast<SentenceManager::SentenceType>(sentence)), {});
}

void OnTap(GameObject* spot, std::function<void()> action) {
    if (!spot) return;
    Common::AddEventTrigger(spot, std::move(action));
}

void Pushes(const Ref<GameObject>& spot, const char* field) {
    // The handler keeps its own string, so it does not depend on the caller's pointer staying
    // valid.
    OnTap(spot.Get(), [f = std::string(field)] { Push(f); });
}

void OpensCloseUp(const Ref<GameObject>& picture, ItemType kind) {
    OnTap(picture.Get(), [picture, kind] {
        if (picture) OpenCloseUpFrom(picture.Get(), kind);
    });
}

void Block(float seconds) {
    Common::TouchBlockWithTime(seconds);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(seconds);
}

void Play(const std::string& clip, float volume) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(clip, volume);
}

void UseOrFallBack(GameSprite& view, const std::string& target, const std::function<void()>& fallBack) {
    // Set before CanMix and kept until Mix or the fallback has returned, so each of them can read
    // which spot was tapped. Clearing it afterwards keeps the name from reaching a later use.
    Draggable::target = target;
    if (view.CanMix())
        view.Mix();
    else if (fallBack)
        fallBack();
    Draggable::target = "";
}

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool IsShown(const Ref<GameObject>& o) {
    return o && o->ActiveSelf();
}

// Returns a reference to one shared function object, so a caller replaces the router by assigning
// to the result and restores it by assigning an empty function.
std::function<void(ItemType kind)>& CloseUpRouter() {
    static std::function<void(ItemType)> router;
    return router;
}

// The class needs its full name below because the function CloseUpRouter in this namespace hides
// it.
void ShowCloseUp(ItemType kind) {
    if (CloseUpRouter())
        CloseUpRouter()(kind);
    else
        veyra::game::CloseUpRouter::ShowItemSprite(kind);
}

}  // namespace veyra::game::room
