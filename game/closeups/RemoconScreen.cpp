/*
 * Runs a remote whose batteries arrive separately and can later be taken out again. Mix handles
 * one battery per tap and closes the compartment after the second; StartAction then completes
 * ScreenUp5. That condition switches the remote's role: powering on is over, and a tap on the open
 * compartment exchanges the remote for a battery pair.
 */
#include "game/closeups/RemoconScreen.h"

#include "game/closeups/BonusStageSeams.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void RemoconScreen::Reflect(FieldVisitor& f) {
    RemoconCompartment::Reflect(f);
    f.Field(VEYRA_FIELD(battery_set));
}

void RemoconScreen::ShowParts() {
    // Each battery has its own used state, so the compartment can reappear with just one in place.
    if (battery1) battery1->SetActive(IsUsed(ItemType::BatteryGacha2));
    if (battery2) battery2->SetActive(IsUsed(ItemType::BatteryLocker2));
    RemoconCompartment::ShowParts();
}

bool RemoconScreen::ReadyToPower() const {
    // Without the ScreenUp5 test a remote with both batteries would power on again at every tap,
    // and the compartment could not be reopened for the trade.
    return BothIn() && !IsComplete(ConditionType::ScreenUp5);
}

void RemoconScreen::OnOpenTapped() {
    if (CanMix()) {
        Mix();
        return;
    }
    // Before the screen is up, a tap without a matching battery selected does nothing.
    if (!IsComplete(ConditionType::ScreenUp5)) return;
    // The trade: the battery pair for the remote (the buttons stay).
    Common::TouchBlockWithTime(1.0f);
    if (ActionManager* actions = ActionManager::instance()) {
        if (battery_set) actions->FadeIn(battery_set.Get(), 1.0f);
        if (open) actions->FadeOut(open.Get(), 1.0f);
    }
    PlayCloseUpSe(SoundManager::ITEM_MIX);
    if (ItemManager* items = ItemManager::instance())
        items->ChangeItem({ItemType::RemoconScreen2}, ItemType::BatteryRemocon2);
}

bool RemoconScreen::CanMix() {
    const ItemType selected = SelectedItem();
    return (selected == ItemType::BatteryGacha2 || selected == ItemType::BatteryLocker2) && IsOpen();
}

void RemoconScreen::Mix() {
    const ItemType selected = SelectedItem();
    // Read before the new battery fades in, so it tells whether the other one was already there:
    // the first battery gives false and a 1 s block, the second true and 2 s, which covers the
    // closing.
    const bool pair = (battery1 && battery1->ActiveSelf()) || (battery2 && battery2->ActiveSelf());
    BlockAndHide(pair ? 2.0f : 1.0f);
    PlayCloseUpSe(SoundManager::ITEM_MIX);
    GameObject* battery = selected == ItemType::BatteryGacha2 ? battery1.Get() : battery2.Get();
    if (ActionManager* actions = ActionManager::instance(); actions && battery) actions->FadeIn(battery, 1.0f);
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(selected);
    // After the first battery the compartment stays open, waiting for the second.
    if (!pair) return;
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::BatterySet2);
    CloseCompartmentIn(2.0f);
}

void RemoconScreen::StartAction() {
    PowerOn(
        15.0f,
        [] {
            if (ConditionManager* conditions = ConditionManager::instance())
                conditions->ComplateCondition(ConditionType::ScreenUp5);
        },
        [] { BonusStage::Call(&BonusStageSeams::startBlackBoardView5, "BlackBoardView5.StartAction"); });
}

}  // namespace veyra::game
