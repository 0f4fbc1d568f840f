/*
 * Checks the selected item against the subclass's partner, then starts the picture change before
 * the item change.
 */
#include "game/closeups/PictureSwap.h"

#include "game/closeups/CloseUpSteps.h"
#include "game/core/ItemManager.h"

namespace veyra::game {

bool PictureSwap::CanMix() {
    const ItemType partner = Partner();
    return partner != ItemType::Not && SelectedItem() == partner;
}

void PictureSwap::Mix() {
    // Both are fixed at the tap, so the later item change matches the picture already fading in.
    const std::vector<ItemType> used = Used();
    const ItemType result = Result();
    AfterOn(*this, 0.5f, [this, used, result] {
        if (ItemManager* items = ItemManager::instance()) items->ChangeItem(used, result);
        AfterChange();
    });
    ChangeTexture(result);
}

}  // namespace veyra::game
