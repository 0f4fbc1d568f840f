/*
 * Carries the tap flow that battery remotes share, leaving the battery and power steps to
 * subclasses. No flag records progress: whether the compartment is open and which batteries are in
 * is read from the active state of their objects, so ShowParts has to set the batteries before
 * taps are judged.
 */
#include "game/closeups/RemoconCompartment.h"

#include "engine/core/BindWeak.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/core/Common.h"
#include "game/core/SoundManager.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {

void RemoconCompartment::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(battery1));
    f.Field(VEYRA_FIELD(battery2));
}

bool RemoconCompartment::BothIn() const {
    return battery1 && battery1->ActiveSelf() && battery2 && battery2->ActiveSelf();
}

bool RemoconCompartment::IsOpen() const {
    return open && open->ActiveSelf();
}

void RemoconCompartment::ShowParts() {
    if (open) Common::AddEventTrigger(open.Get(), BindWeak(this, &RemoconCompartment::OnOpenTapped));
}

void RemoconCompartment::OnImageTapped() {
    if (ReadyToPower()) {
        StartAction();
        return;
    }
    if (IsOpen()) return;
    // The picture and the open compartment swap places here, and CloseCompartmentIn swaps them
    // back.
    if (_image) _image->SetActive(false);
    if (open) open->SetActive(true);
    PlayCloseUpSe(SoundManager::DOOR_CLOSE_LIGHT);
}

void RemoconCompartment::OnOpenTapped() {
    if (CanMix()) Mix();
}

void RemoconCompartment::CloseCompartmentIn(float seconds) {
    AfterOn(*this, seconds, [this] {
        if (_image) _image->SetActive(true);
        if (open) open->SetActive(false);
    });
}

void RemoconCompartment::PowerOn(float block, std::function<void()> then, std::function<void()> atBlack) {
    BlockAndHide(block);
    PlayCloseUpSe("リモコン");
    // The callbacks are moved into the closure and no instance is captured, because the close-up
    // is closed before `then` runs.
    After(1.0f, [then = std::move(then), atBlack = std::move(atBlack)] {
        CloseUpRouter::CloseItemSprite();
        then();
        BlackFadeInOut(atBlack, 2.0f);
    });
}

}  // namespace veyra::game
