/*
 * Connects taps on the blackboard view to item use, messages and further views. OnStarted attaches
 * the handlers and then calls Load, which sets the chair, clean and str pictures from saved state,
 * so progress is never kept in a field here. The board, clock and touch handlers pass
 * UseOrFallBack the name of the object an item would go on; CanMix compares such a name, held in
 * Draggable::target, with the selected item, and Mix carries out the use.
 */
#include "game/room1/BlackBoard1.h"

#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/room1/MovableChair.h"
#include "game/room1/RoomView.h"
#include "game/rooms/Draggable.h"

namespace veyra::game {

using namespace room;

void BlackBoard1::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(board));
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(clock));
    f.Field(VEYRA_FIELD(chair));
    f.Field(VEYRA_FIELD(drawer));
    f.Field(VEYRA_FIELD(clean));
    f.Field(VEYRA_FIELD(str));
}

void BlackBoard1::OnStarted() {
    Ref<BlackBoard1> self(this);
    OnTap(board.Get(), [self] {
        if (self) self->TapBoard();
    });
    OnTap(touch.Get(), [self] {
        if (self && self->chair) UseOrFallBack(*self.Get(), self->chair->name, {});
    });
    OnTap(clock.Get(), [self] {
        if (self) self->TapClock();
    });
    // The item test comes first, so a selected item that fits is used here before the chair can be
    // taken back.
    OnTap(chair.Get(), [self] {
        if (!self) return;
        if (self->CanMix()) return self->Mix();
        MovableChair::TakeBack(self->chair.Get());
    });
    OnTap(drawer.Get(), [] { Push("BlackBoardCase1"); });
    init = true;
    Load();
}

void BlackBoard1::Load() {
    SetShown(chair, DataManager::GetInt("Chair", 0) == kChairSpot);
    SetShown(clean, IsUsed(ItemType::Clearner1));
    SetShown(str, IsUsed(ItemType::Chalk1));
}

// Chalk1 and Clearner1 share the board as target, but the chalk also needs clean to be shown: on
// an uncleaned board it returns false.
bool BlackBoard1::CanMix() {
    const ItemType item = SelectedItem();
    const std::string& target = Draggable::target;
    if (item == ItemType::Chair1) return chair && target == chair->name;
    if (item == ItemType::Clearner1) return board && target == board->name;
    if (item == ItemType::Chalk1) return board && target == board->name && IsShown(clean);
    return false;
}

// Looks only at the selected item, not at the target or the cleaned state, so it relies on CanMix
// having returned true just before.
void BlackBoard1::Mix() {
    switch (SelectedItem()) {
        case ItemType::Chair1:
            MovableChair::Place(chair.Get(), kChairSpot);
            break;
        case ItemType::Clearner1:
            Use(clean, "消しゴム", static_cast<int>(ItemType::Clearner1));
            break;
        case ItemType::Chalk1:
            Use(str, SoundManager::CHALK, static_cast<int>(ItemType::Chalk1));
            break;
        default:
            break;
    }
}

void BlackBoard1::Use(const Ref<GameObject>& picture, const char* clip, int item) {
    Common::TouchBlockWithTime(kUseSeconds);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(kUseSeconds);
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(picture.Get(), kUseSeconds);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(clip, 1.0f);
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(static_cast<ItemType>(item));
}

// The fallback has three cases: not yet clean gives the toast, clean and written on pushes Love1,
// and clean but blank does nothing.
void BlackBoard1::TapBoard() {
    UseOrFallBack(*this, board ? board->name : "", [this] {
        if (!IsShown(clean))
            Toast(gameObject(), static_cast<int>(SentenceManager::SentenceType::Message6));
        else if (IsShown(str))
            Push("Love1");
    });
}

// Passes the chair's name rather than the clock's, so tapping the clock with Chair1 selected meets
// the chair case of CanMix.
void BlackBoard1::TapClock() {
    UseOrFallBack(*this, chair ? chair->name : "", [this] {
        if (!IsShown(chair))
            Toast(gameObject(), static_cast<int>(SentenceManager::SentenceType::Message2));
        else
            Push("Clock1");
    });
}

}  // namespace veyra::game
