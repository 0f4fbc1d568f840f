/*
 * Runs two views of tappable doors whose open state lives only in which scene objects are active.
 * OnStarted binds the taps, hands the items to ItemManager and ends in Load, which closes
 * everything. A tap on a guarded door reads the ConditionManager flag and either shows the lock's
 * view through PlaySceneManager or calls Open; OpenAction reaches the same Open after a delay.
 * Each opening asks ItemManager what was already got, so a taken item stays hidden when its door
 * is opened again.
 */
#include "game/bonus/Wall8Storage.h"

#include "engine/ui/Graphic.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/CodeLock.h"
#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

namespace {

void SetHitTest(GameObject* o, bool on) {
    if (Graphic* g = o ? o->GetComponent<Graphic>() : nullptr) g->raycastTarget = on;
}

void SetActive(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// A missing ConditionManager counts as incomplete, so a guarded door then leads to its lock
// instead of opening.
bool Complete(ConditionType flag) {
    ConditionManager* conditions = ConditionManager::instance();
    return conditions && conditions->IsComplate(flag);
}

// A missing ItemManager counts as not got, so the opening methods then show the item.
bool Got(ItemType type) {
    ItemManager* items = ItemManager::instance();
    return items && items->IsGet(type);
}

void ShowLock(const char* lock) {
    if (PlaySceneManager* manager = PlaySceneManager::Current()) manager->ShowSprite(CodeLock::FindView(lock));
}

}  // namespace

void Locker8::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(item));
    f.Field(VEYRA_FIELD(_open1));
    f.Field(VEYRA_FIELD(_open2));
    f.Field(VEYRA_FIELD(_open3));
    f.Field(VEYRA_FIELD(_open4));
    f.Field(VEYRA_FIELD(_touch1));
    f.Field(VEYRA_FIELD(_touch2));
    f.Field(VEYRA_FIELD(_touch3));
    f.Field(VEYRA_FIELD(_touch4));
    f.Field(VEYRA_FIELD(_item1));
    f.Field(VEYRA_FIELD(_item3));
}

void Locker8::OnStarted() {
    Ref<Locker8> self(this);
    Common::AddEventTrigger(touch.Get(), [self] {
        if (!self) return;
        if (Complete(ConditionType::InputSafe8))
            self->Open();
        else
            ShowLock("SafeInput8");
    });
    if (ItemManager* items = ItemManager::instance()) {
        items->SetupItem(ItemType::Hammer2, item.Get());
        items->SetupItem(ItemType::Cutter2, _item1.Get());
        items->SetupItem(ItemType::CoinLocker2, _item3.Get());
    }
    SetupDrawer(_open1.Get(), _touch1.Get());
    SetupDrawer(_open2.Get(), _touch2.Get());
    SetupDrawer(_open3.Get(), _touch3.Get());
    SetupDrawer(_open4.Get(), _touch4.Get());
    init = true;
    Load();
}

void Locker8::Load() {
    // These two pickups are not hidden here, only cut off from taps; Open(door) sets both their
    // visibility and their hit test again.
    SetHitTest(_item1.Get(), false);
    SetHitTest(_item3.Get(), false);
    for (Ref<GameObject>* door : Opens()) SetActive(*door, false);
    SetActive(touch, true);
    SetActive(open, false);
    SetActive(item, false);
}

void Locker8::SetupDrawer(GameObject* door, GameObject* spot) {
    // The lock rule hangs on the door being _open2, not on the tap spot. Testing door first keeps
    // a null door from matching an unset _open2.
    const bool second = door && door == _open2.Get();
    Ref<Locker8> self(this);
    Ref<GameObject> doorRef = door;
    Common::AddEventTrigger(spot, [self, doorRef, second] {
        if (!self) return;
        // The flag is read at each tap rather than when the trigger is bound, so a solved lock
        // takes effect without binding again.
        if (second && !Complete(ConditionType::InputLocker8)) {
            ShowLock("LockerInput8");
            return;
        }
        self->Open(doorRef.Get());
    });
}

void Locker8::Open() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::DOOR_OPEN_LIGHT, 1.0f);
    SetActive(open, true);
    SetActive(touch, false);
    SetActive(item, !Got(ItemType::Hammer2));
}

void Locker8::Open(GameObject* door) {
    // A door that is already open returns here, so a repeated tap neither replays the sound nor
    // starts another touch block.
    if (!door || door->ActiveSelf()) return;
    Common::TouchBlockWithTime(kOpenBlock);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::DOOR_OPEN_LIGHT, 1.0f);
    const std::pair<Ref<GameObject>*, ItemType> pickups[] = {{&_item1, ItemType::Cutter2},
                                                             {&_item3, ItemType::CoinLocker2}};
    // Both pickups are refreshed from Got whichever door opens: with the cutter got and the coin
    // not, _item1 goes inactive while _item3 becomes active and tappable.
    for (const auto& [pickup, type] : pickups) {
        const bool here = !Got(type);
        SetActive(*pickup, here);
        SetHitTest(pickup->Get(), here);
    }
    door->SetActive(true);
}

void Locker8::OpenAction() {
    Ref<Locker8> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

void Locker8::OpenAction(int which) {
    if (which == 0)
        OpenAction();
    else
        OpenCompartmentLater(which);
}

void Locker8::OpenCompartmentLater(int which) {
    // Numbers start at 1 but Opens() at 0, so which = 2 picks Opens()[1], that is _open2. A value
    // outside 1 to 3 returns before Load, leaving the doors as they are.
    if (which < 1 || which > 3) return;
    // Closing everything first matters because Open(door) does nothing for a door that is still
    // active.
    Load();
    Ref<Locker8> self(this);
    Ref<GameObject> door = *Opens()[which - 1];
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self, door] {
        if (self) self->Open(door.Get());
    }));
}

void Toolbox8::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(touch));
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(item));
}

void Toolbox8::OnStarted() {
    Ref<Toolbox8> self(this);
    Common::AddEventTrigger(touch.Get(), [self] {
        if (!self) return;
        if (Complete(ConditionType::InputToolbox8))
            self->Open();
        else
            ShowLock("ToolboxInput8");
    });
    if (ItemManager* items = ItemManager::instance()) items->SetupItem(ItemType::MobileBattery2, item.Get());
    init = true;
    Load();
}

void Toolbox8::Load() {
    SetActive(touch, true);
    SetActive(open, false);
    SetActive(item, false);
}

void Toolbox8::Open() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::OPEN_RANGE, 1.0f);
    SetActive(open, true);
    SetActive(touch, false);
    SetActive(item, !Got(ItemType::MobileBattery2));
}

// The index is ignored, as the toolbox has a single door; the Ref is tested after the delay
// because the view may be gone by then.
void Toolbox8::OpenAction(int) {
    Ref<Toolbox8> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

}  // namespace veyra::game
