/*
 * Breaks the juice box with the hammer as one timed sequence started by Mix.
 */
#include "game/closeups/Juice.h"

#include "game/closeups/CloseUpSteps.h"
#include "game/core/BonusManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {

bool Juice::CanMix() {
    return SelectedItem() == ItemType::Hammer2;
}

void Juice::Mix() {
    // The 1.5 s block outlasts the last step at 1.2 s. The delayed steps capture nothing of the
    // close-up, which closes at 0.8 s, and look their managers up when they run.
    BlockAndHide(1.5f);
    PlayCloseUpSe(SoundManager::BREAK_GLASS);
    // All after the close-up has gone.
    After(0.8f, &CloseUpRouter::CloseItemSprite);
    After(1.1f, [] {
        if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::Hammer2);
    });
    After(1.15f, [] {
        if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::Juice2);
    });
    After(1.2f, [] {
        if (BonusManager* bonus = BonusManager::instance()) bonus->AddItem(BonusManager::BonusType::Juice);
    });
}

}  // namespace veyra::game
