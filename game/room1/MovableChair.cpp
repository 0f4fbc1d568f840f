/*
 * Moves one chair between the inventory bar and a picture in a view, with its place kept in saved
 * data. Place writes the spot and decides through ForGood whether the item is consumed or only
 * hidden; TakeBack reverses a placement that only hid it. The views compare Spot with their own
 * number to decide whether to show the chair.
 */
#include "game/room1/MovableChair.h"

#include "game/core/ActionManager.h"
#include "game/core/DataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/room1/RoomView.h"

namespace veyra::game {

namespace {

void Store(int spot) {
    DataManager::SetInt(MovableChair::kSaveKey, spot);
    DataManager::Save();
}

}  // namespace

int MovableChair::Spot() {
    return DataManager::GetInt(kSaveKey, 0);
}

// Each case lists what the other two spots still need. Spot 4 stands for Binoculars1 and Fude1,
// spot 2 for MusicNote1, spot 1 for BatteryClock1 and the right locker, so case 1 joins the lists
// of 2 and 4. Any other number gives false.
bool MovableChair::ForGood(int spot) {
    using I = ItemType;
    auto used = [](std::initializer_list<ItemType> items) {
        for (ItemType t : items)
            if (!IsUsed(t)) return false;
        return true;
    };
    const bool rightLocker = IsComplete(ConditionType::InputLockerRight3);
    switch (spot) {
        case 1:
            return used({I::Binoculars1, I::Fude1, I::MusicNote1});
        case 2:
            return used({I::Binoculars1, I::Fude1, I::BatteryClock1}) && rightLocker;
        case 4:
            return used({I::MusicNote1, I::BatteryClock1}) && rightLocker;
        default:
            return false;
    }
}

void MovableChair::Place(GameObject* picture, int spot) {
    room::Block(kPlaceSeconds);
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(picture, kPlaceSeconds);
    room::Play("se_30_item_Boots");
    Store(spot);
    ItemManager* items = ItemManager::instance();
    if (!items) return;
    if (ForGood(spot))
        items->RemoveItem(ItemType::Chair1);
    else
        items->SetVisible(ItemType::Chair1, false);
}

void MovableChair::TakeBack(GameObject* picture) {
    if (!picture || !picture->ActiveSelf() || IsUsed(ItemType::Chair1)) return;
    room::Block(kTakeBackBlock);
    ItemManager* items = ItemManager::instance();
    if (items) {
        items->SetVisible(ItemType::Chair1, true);
        // Clears the selection so the returned chair has to be selected again before use.
        items->_currentItemType = ItemType::Not;
    }
    ActionManager* actions = ActionManager::instance();
    // Runs after the fade, so the saved spot changes only once the picture is gone; the touch
    // block of 0.4 s outlasts the 0.2 s fade.
    auto done = [] {
        room::Play(SoundManager::ITEM_GET);
        Store(0);
        room::ShowCloseUp(ItemType::Chair1);
    };
    if (actions)
        actions->FadeOut(picture, kTakeBackFade, done);
    else
        done();
}

}  // namespace veyra::game
