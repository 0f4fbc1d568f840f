#include "game/room1/RoomView.h"

#include "engine/log/Log.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/locks/CodeLock.h"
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

void UseOrFallBack(GameSprite& view, const std::string& target, const std::function<void()>& fallBack) {
    Draggable::target = target;
    if (view.CanMix())
        view.Mix();
    else if (fallBack)
        fallBack();
    Draggable::target = "";
}

ItemType CurrentItem() {
    ItemManager* items = ItemManager::instance();
    return items ? items->_currentItemType : ItemType::Not;
}

bool IsUsed(ItemType type) {
    ItemManager* items = ItemManager::instance();
    return items && items->IsUse(type);
}

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool IsShown(const Ref<GameObject>& o) {
    return o && o->ActiveSelf();
}

std::function<void(ItemType kind)>& CloseUpRouter() {
    static std::function<void(ItemType)> router;
    return router;
}

void ShowCloseUp(ItemType kind) {
    if (CloseUpRouter())
        CloseUpRouter()(kind);
    else
        veyra::game::CloseUpRouter::ShowItemSprite(kind);
}

ChairSeams& Chair() {
    static ChairSeams seams;
    return seams;
}

}  // namespace veyra::game::room
