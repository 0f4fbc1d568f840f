#include "game/locks/FirstRoomLocks.h"

#include "engine/tween/Tween.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"

namespace veyra::game {

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool ChalkGot() {
    ItemManager* items = ItemManager::instance();
    return items && items->IsGet(ItemType::Chalk1);
}

void PlayDrawer() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySe(SoundManager::DRAWER_OPEN, BlackBoardCase1::kDrawerVolume);
}

/// A row: the lock, its flag, its parent field and the parent's open operation.
LockRow MakeRow(const char* lock, ConditionType flag, const char* parent, int operation = 0) {
    LockRow row;
    row.lock = lock;
    row.flag = flag;
    row.parent = parent;
    row.operation = operation;
    return row;
}

/// A row whose lock needs `item` got and consumes it.
LockRow Consuming(LockRow row, ItemType item) {
    row.needGot = {item};
    row.consumed = item;
    return row;
}

LockRow NeedingUsed(LockRow row, ItemType item) {
    row.needUsed = {item};
    return row;
}

LockRow NeedingFlag(LockRow row, ConditionType flag) {
    row.needFlag = flag;
    return row;
}

}  // namespace

LockerInput1_1::LockerInput1_1() : CodeLock(MakeRow("LockerInput1_1", ConditionType::InputLocker1_1, "Locker1", 1)) {}

LockerInput1_2::LockerInput1_2()
    : CodeLock(
          Consuming(MakeRow("LockerInput1_2", ConditionType::InputLocker1_2, "Locker1", 2), ItemType::Binoculars1)) {}

LockerInput1_3::LockerInput1_3() : CodeLock(MakeRow("LockerInput1_3", ConditionType::InputLocker1_3, "Locker1", 3)) {}

LockerInput2::LockerInput2() : CodeLock(MakeRow("LockerInput2", ConditionType::InputLocker2, "Locker2")) {}

LockerInput4::LockerInput4() : CodeLock(MakeRow("LockerInput4", ConditionType::InputLocker4, "Locker4", 2)) {}

LockerInput4_4::LockerInput4_4()
    : CodeLock(NeedingFlag(MakeRow("LockerInput4_4", ConditionType::InputJewelryBox4, "Locker4", 4),
                           ConditionType::InputFan4)) {}

ToolboxInput4::ToolboxInput4()
    : CodeLock(Consuming(MakeRow("ToolboxInput4", ConditionType::InputToolbox4, "ToolBox4"), ItemType::MemoTop1)) {}

// The case opens its own doors: no parent to hand over to.
BlackBoardCase1::BlackBoardCase1()
    : CodeLock(NeedingUsed(MakeRow("BlackBoardCase1", ConditionType::InputBlackBoardCase1, ""), ItemType::Disc1)) {}

void BlackBoardCase1::Reflect(FieldVisitor& f) {
    CodeLock::Reflect(f);
    f.Field(VEYRA_FIELD(half1));
    f.Field(VEYRA_FIELD(half2));
    f.Field(VEYRA_FIELD(open1));
    f.Field(VEYRA_FIELD(open2));
    f.Field(VEYRA_FIELD(item));
}

void BlackBoardCase1::OnStarted() {
    // The doors as a press window, then the chalk pick-up; `CodeLock::OnStarted` ends with
    // `init` and `Load`.
    if (ItemManager* items = ItemManager::instance()) items->SetupItem(ItemType::Chalk1, item.Get());
    CodeLock::OnStarted();
}

void BlackBoardCase1::Load() {
    CodeLock::Load();
    Show(item, false);
    Show(_buttons.size() > 0 ? _buttons[0] : Ref<GameObject>(), true);
    Show(_buttons.size() > 1 ? _buttons[1] : Ref<GameObject>(), true);
    Show(open1, false);
    Show(open2, false);
}

GameObject* BlackBoardCase1::Door(int value) const {
    const size_t i = static_cast<size_t>(value - 1);
    return i < _buttons.size() ? _buttons[i].Get() : nullptr;
}

void BlackBoardCase1::Press(int value) {
    ConditionManager* conditions = ConditionManager::instance();
    const bool solved = conditions && conditions->IsComplate(ConditionType::InputBlackBoardCase1);
    Ref<GameObject> door = Door(value);
    Ref<GameObject> other = Door(3 - value);
    if (!solved) {
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySe("se_30_item_Boots", 1.0f);
        Ref<GameObject> ajar = value == 1 ? half1 : half2;
        Show(door, false);
        Show(ajar, true);
        // Not tied to the view, so leaving within the 0.1 s still closes the door again.
        Tween::DelayedCall(kRattle, [door, ajar] {
            Show(ajar, false);
            Show(door, true);
        });
    } else {
        PlayDrawer();
        Show(door, false);
        Show(value == 1 ? open1 : open2, true);
        Show(value == 1 ? open2 : open1, false);
        Show(other, true);
        if (value == 1) Show(item, !ChalkGot());
    }
    if (!solved && _isSchedule) {
        _time = 0.0f;
        _currentList.erase(_currentList.begin());
        _currentList.push_back(value);
        VibrationManager::ShortVibration();
    }
}

void BlackBoardCase1::CloseLayer() {
    Show(open1, true);
    Show(item, !ChalkGot());
    PlayDrawer();
}

}  // namespace veyra::game
