/*
 * Runs four compartments that open on a tap, three of them only once a lock flag is complete.
 * OnStarted binds the touch spots through SetupDrawer and registers the pick-ups, then Load puts
 * everything in the closed state. Taps and OpenAction both end in Open, which asks ItemManager
 * what is still there to take, so this class stores no progress of its own.
 */
#include "game/room1/Locker1.h"

#include "engine/ui/Graphic.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/CodeLock.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

namespace {

// Parallel to Items(): entry i belongs to the i-th pick-up, so the two orders must change
// together.
constexpr ItemType kItems[] = {ItemType::Eraser1, ItemType::MemoTop1, ItemType::Cable1, ItemType::Tape1};

struct Lock {
    const char* view;
    ConditionType flag;
};
// Rows 0 to 2 belong to _open1 to _open3. The fourth compartment has no row, which is why the tap
// handler checks the index before reading this table.
constexpr Lock kLocks[] = {{"LockerInput1_1", ConditionType::InputLocker1_1},
                           {"LockerInput1_2", ConditionType::InputLocker1_2},
                           {"LockerInput1_3", ConditionType::InputLocker1_3}};

void SetHitTest(GameObject* o, bool on) {
    if (Graphic* g = o ? o->GetComponent<Graphic>() : nullptr) g->raycastTarget = on;
}

}  // namespace

void Locker1::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_open1));
    f.Field(VEYRA_FIELD(_open2));
    f.Field(VEYRA_FIELD(_open3));
    f.Field(VEYRA_FIELD(_open4));
    f.Field(VEYRA_FIELD(_touch1));
    f.Field(VEYRA_FIELD(_touch2));
    f.Field(VEYRA_FIELD(_touch3));
    f.Field(VEYRA_FIELD(_touch4));
    f.Field(VEYRA_FIELD(_item1));
    f.Field(VEYRA_FIELD(_item2));
    f.Field(VEYRA_FIELD(_item3));
    f.Field(VEYRA_FIELD(_item4));
}

void Locker1::OnStarted() {
    SetupDrawer(_open1.Get(), _touch1.Get());
    SetupDrawer(_open2.Get(), _touch2.Get());
    SetupDrawer(_open3.Get(), _touch3.Get());
    SetupDrawer(_open4.Get(), _touch4.Get());
    if (ItemManager* items = ItemManager::instance())
        for (int i = 0; i < 4; ++i) items->SetupItem(kItems[i], Items()[i]->Get());
    init = true;
    Load();
}

void Locker1::Load() {
    for (Ref<GameObject>* item : Items()) SetHitTest(item->Get(), false);
    for (Ref<GameObject>* open : Opens())
        if (*open) (*open)->SetActive(false);
}

void Locker1::SetupDrawer(GameObject* open, GameObject* touch) {
    // The picture's position picks the lock row: _open2 gives index 1 and so LockerInput1_2. A
    // picture outside the four keeps -1 and opens without a lock.
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (Opens()[i]->Get() == open) index = i;
    Ref<Locker1> self(this);
    Ref<GameObject> openRef = open;
    Common::AddEventTrigger(touch, [self, openRef, index] {
        if (!self) return;
        if (index >= 0 && index < 3) {
            ConditionManager* conditions = ConditionManager::instance();
            // Read at tap time, so a lock solved later needs no new binding.
            if (conditions && !conditions->IsComplate(kLocks[index].flag)) {
                if (GameManager* manager = GameManager::instance())
                    manager->ShowSprite(CodeLock::FindView(kLocks[index].view));
                return;
            }
        }
        self->Open(openRef.Get());
    });
}

void Locker1::Open(GameObject* open) {
    if (!open || open->ActiveSelf()) return;
    Common::TouchBlockWithTime(kOpenBlock);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::DOOR_OPEN_LIGHT, 1.0f);
    ItemManager* items = ItemManager::instance();
    // Refreshes all four pick-ups, not just the opened one; those in closed compartments stay
    // hidden with their parent picture.
    for (int i = 0; i < 4; ++i) {
        GameObject* item = Items()[i]->Get();
        const bool here = items && !items->IsGet(kItems[i]);
        if (item) item->SetActive(here);
        SetHitTest(item, here);
    }
    open->SetActive(true);
}

void Locker1::OpenAction(int which) {
    if (which < 1 || which > 3) return;
    // Closing everything first matters because Open returns early for a compartment that is
    // already showing.
    Load();
    Ref<Locker1> self(this);
    Ref<GameObject> open = *Opens()[which - 1];
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self, open] {
        if (self) self->Open(open.Get());
    }));
}

}  // namespace veyra::game
