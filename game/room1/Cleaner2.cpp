/*
 * Runs the socket, the switch and the cleaner as three views that share progress through saved
 * item and condition state instead of calling each other. Concent2 uses up Cable1, ClearButton2
 * completes SwitchOn2 only if that cable is used, and CleanerView2 accepts the dirty eraser only
 * once SwitchOn2 is complete. Each OnStarted attaches its tap handlers and then calls Load to set
 * the pictures. The safe waits in the same way for InputSafe2.
 */
#include "game/room1/Cleaner2.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ActionManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/room1/RoomView.h"

namespace veyra::game {

using namespace room;

namespace {

/// A delayed call of the tween library on unscaled time: it runs whatever the view does.
void After(float seconds, std::function<void()> step) {
    Tween::DelayedCall(seconds, std::move(step)).SetUpdate(true);
}

/// Shows `open`, hides `touch` and shows `item` while `type` is not got.
void OpenDoor(const Ref<GameObject>& open, const Ref<GameObject>& touch, const Ref<GameObject>& item, ItemType type) {
    Play(SoundManager::DOOR_OPEN_LIGHT);
    SetShown(open, true);
    SetShown(touch, false);
    // Load shuts both doors again, so they can be opened repeatedly; this test keeps an item
    // already taken from appearing a second time.
    SetShown(item, !IsGot(type));
}

}  // namespace

// --- Concent2 ---

void Concent2::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(connect));
}

void Concent2::OnStarted() {
    Ref<Concent2> self(this);
    OnTap(touch.Get(), [self] {
        if (self) UseOrFallBack(*self.Get(), self->touch->name, {});
    });
    init = true;
    Load();
}

void Concent2::Load() {
    SetShown(connect, IsUsed(ItemType::Cable1));
}

// Only the selected item counts; the tapped target is not compared.
bool Concent2::CanMix() {
    return SelectedItem() == ItemType::Cable1;
}

void Concent2::Mix() {
    VibrationManager::ShortVibration();
    Block(kPlugSeconds);
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(connect.Get(), kPlugSeconds);
    Play("コンセント");
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::Cable1);
}

// --- ClearButton2 ---

void ClearButton2::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(obj));
}

void ClearButton2::OnStarted() {
    Ref<ClearButton2> self(this);
    OnTap(touch.Get(), [self] {
        if (self) self->Press();
    });
    init = true;
    Load();
}

// The two pictures are opposites: once the switch is on, touch is hidden and cannot be pressed
// again.
void ClearButton2::Load() {
    const bool on = IsComplete(ConditionType::SwitchOn2);
    SetShown(obj, on);
    SetShown(touch, !on);
}

// The pressed picture shows at once in both outcomes. With the cable used, the condition is
// completed and the method returns before the spring-back; otherwise nothing is recorded, so the
// player can try again after plugging in.
void ClearButton2::Press() {
    SetShown(obj, true);
    Play(SoundManager::SWITCH1);
    if (IsUsed(ItemType::Cable1)) {
        if (ConditionManager* conditions = ConditionManager::instance())
            conditions->ComplateCondition(ConditionType::SwitchOn2);
        SetShown(touch, false);
        Play(SoundManager::CLEANER, kCleanerVolume);
        return;
    }
    // No power: the switch springs back.
    Block(kSpringBack);
    // Captures the picture's reference instead of the view, so the spring-back does not depend on
    // this component. The block above lasts the same 1 s as the delay.
    After(kSpringBack, [pressed = obj] {
        Play(SoundManager::SWITCH2);
        SetShown(pressed, false);
    });
}

// --- CleanerView2 ---

void CleanerView2::Reflect(FieldVisitor& f) {
    // The first entry spells out std::pair because a bare braced entry gives the compiler no type
    // to deduce; the others convert to that type.
    for (auto [name, ref] : {std::pair{"cleaner", &cleaner},
                             {"action", &action},
                             {"concent", &concent},
                             {"connect", &connect},
                             {"touch", &touch},
                             {"open", &open},
                             {"item", &item},
                             {"touch2", &touch2},
                             {"open2", &open2},
                             {"item2", &item2}})
        f.Field(name, *ref);
}

void CleanerView2::OnStarted() {
    Ref<CleanerView2> self(this);
    OnTap(cleaner.Get(), [self] {
        if (!self) return;
        // The fallback leads to the switch only while it is off; after SwitchOn2 a tap without a
        // fitting item does nothing.
        UseOrFallBack(*self.Get(), self->cleaner->name, [] {
            if (!IsComplete(ConditionType::SwitchOn2)) Push("CleanerButton2");
        });
    });
    Pushes(concent, "Concent2");
    OnTap(touch.Get(), [self] {
        if (self) self->Open();
    });
    OnTap(touch2.Get(), [self] {
        if (!self) return;
        if (IsComplete(ConditionType::InputSafe2))
            self->Open2();
        else
            Push("SafeInput2");
    });
    if (ItemManager* items = ItemManager::instance()) {
        items->SetupItem(ItemType::PaperClose1, item.Get());
        items->SetupItem(ItemType::Key1, item2.Get());
    }
    init = true;
    Load();
}

// Both doors start closed, even when the safe's code is already solved: InputSafe2 then lets a tap
// on touch2 open it without the lock.
void CleanerView2::Load() {
    SetShown(connect, IsUsed(ItemType::Cable1));
    SetShown(action, false);
    SetShown(touch, true);
    SetShown(touch2, true);
    for (const Ref<GameObject>* part : {&open, &item, &open2, &item2}) SetShown(*part, false);
}

bool CleanerView2::CanMix() {
    return SelectedItem() == ItemType::ClearnerDirty1 && IsComplete(ConditionType::SwitchOn2);
}

void CleanerView2::Mix() {
    Block(kCleaning);
    ActionManager* actions = ActionManager::instance();
    if (actions) actions->FadeIn(action.Get(), 1.0f);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::CLEANER, 0.3f, 1.0f);
    Ref<GameObject> shaken = action;
    // One run is two moves of 0.2 s, so 8 runs take 3.2 s: the shake goes from 2 s to 5.2 s and is
    // over before the fade-out at 6 s. The reference is tested here because the object may have
    // gone during the 2 s wait.
    After(kShakeAt, [shaken] {
        Play("黒板消し");
        if (!shaken) return;
        Sequence::Create()
            .Append(tweens::LocalMoveAxis(shaken.Get(), 0, kShakeRight, kShakeStep))
            .Append(tweens::LocalMoveAxis(shaken.Get(), 0, kShakeLeft, kShakeStep))
            .SetLoops(kShakeRuns)
            .SetUpdate(true);
    });
    After(kFadeOutAt, [shaken] {
        if (ActionManager* a = ActionManager::instance()) a->FadeOut(shaken.Get(), 1.0f);
    });
    // The fade-out ends at 7 s, the item changes at 7.5 s and the block lifts at 8 s, so the
    // player gets control back with the clean eraser already in place. Keep this order when
    // changing the times.
    After(kChangeAt, [] {
        if (ItemManager* items = ItemManager::instance())
            items->ChangeItem({ItemType::ClearnerDirty1}, ItemType::Clearner1);
    });
}

void CleanerView2::Open() {
    OpenDoor(open, touch, item, ItemType::PaperClose1);
}

void CleanerView2::Open2() {
    OpenDoor(open2, touch2, item2, ItemType::Key1);
}

// The lock index is ignored, as the safe is the only lock that hands over here. The delay runs as
// a routine of this view, unlike the After calls of the cleaning.
void CleanerView2::OpenAction(int) {
    Ref<CleanerView2> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open2();
    }));
}

}  // namespace veyra::game
