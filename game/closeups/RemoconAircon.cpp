/*
 * Supplies the item side of a battery remote whose tap handling sits in RemoconCompartment: a tap
 * on the open compartment goes through CanMix to Mix, and once both batteries show, a tap on the
 * closed picture runs StartAction.
 */
#include "game/closeups/RemoconAircon.h"

#include "game/closeups/BonusStageSeams.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/core/ActionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void RemoconAircon::ShowParts() {
    const bool in = IsUsed(ItemType::BatteryRemocon2);
    if (battery1) battery1->SetActive(in);
    if (battery2) battery2->SetActive(in);
    RemoconCompartment::ShowParts();
}

bool RemoconAircon::CanMix() {
    return SelectedItem() == ItemType::BatteryRemocon2 && IsOpen();
}

void RemoconAircon::Mix() {
    // The block lasts as long as the wait in CloseCompartmentIn, so it covers both the 1 s fade-in
    // and the second the batteries stay visible before the compartment closes.
    BlockAndHide(2.0f);
    PlayCloseUpSe(SoundManager::ITEM_MIX);
    if (ActionManager* actions = ActionManager::instance())
        for (GameObject* b : {battery1.Get(), battery2.Get()})
            if (b) actions->FadeIn(b, 1.0f);
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::BatteryRemocon2);
    CloseCompartmentIn(2.0f);
}

void RemoconAircon::StartAction() {
    PowerOn(
        24.0f,
        [] {
            if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::RemoconAircon2);
        },
        [] { BonusStage::Call(&BonusStageSeams::startAircon8, "Aircon8.StartAction"); });
}

}  // namespace veyra::game
