/*
 * Supplies the settings of the first room's locks and the steps in which a few of them differ from
 * the shared skeleton. The rows are built once, and each lock constructor looks its own up by name
 * and hands the base class a copy. The skeleton then judges the entry and runs the hand-over,
 * while the overrides here change single steps: covers that follow their dials, a public opening
 * step, and a two-door case that opens itself. Lookup by name covers the bonus stage's rows as
 * well.
 */
#include "game/locks/FirstRoomLocks.h"

#include "engine/tween/Tween.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/locks/BonusStageLocks.h"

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

/// The first room's locks as configured; each class below reads its own row.
std::vector<LockRow> MakeRows() {
    using C = ConditionType;
    using I = ItemType;
    // Fields not set here keep the defaults of `LockRow`, such as a block of 2 s and a hand-over
    // after 1 s. The `rows.back()` lines change the row pushed last, so they have to stay directly
    // under their own `push_back`.
    auto row = [](const char* lock, C flag, const char* parent, int operation = 0) {
        LockRow r;
        r.lock = lock;
        r.flag = flag;
        r.parent = parent;
        r.operation = operation;
        return r;
    };
    std::vector<LockRow> rows;
    // The case opens its own doors: no parent to hand over to.
    rows.push_back(row("BlackBoardCase1", C::InputBlackBoardCase1, ""));
    rows.back().needUsed = {I::Disc1};
    rows.push_back(row("LockerInput1_1", C::InputLocker1_1, "Locker1", 1));
    rows.push_back(row("LockerInput1_2", C::InputLocker1_2, "Locker1", 2));
    rows.back().needGot = {I::Binoculars1};
    rows.back().consumed = I::Binoculars1;
    rows.push_back(row("LockerInput1_3", C::InputLocker1_3, "Locker1", 3));
    rows.push_back(row("LockerInput2", C::InputLocker2, "Locker2"));
    rows.push_back(row("SafeInput2", C::InputSafe2, "CleanerView2"));
    rows.back().needGot = {I::StudentCard1};
    rows.back().consumed = I::StudentCard1;
    // The touch block outlasts the hand-over by 1 s, as it does with the defaults: 2.5 against 1.5
    // here, 2.0 against 1.0 there.
    rows.back().block = 2.5f;
    rows.back().handOver = 1.5f;
    rows.push_back(row("DoorSwitch", C::InputDoor1, "DoorSwitchView1"));
    rows.back().field = "DoorSwitch3";
    rows.back().needUsed = {I::CurtainHold1};
    rows.push_back(row("DrawerInput3", C::InputDrawer3, "BookShelfDrawer3", 2));
    rows.push_back(row("LockerLeftInput3", C::InputLockerLeft3, "LockerLeft3", 3));
    // Class and field swap their word order here, and the other way round for the right-hand lock
    // below. Row lookup accepts either spelling, but the lock forms go by the class name alone.
    rows.back().field = "LockerInputLeft3";
    rows.back().needUsed = {I::LightOn1};
    rows.push_back(row("LockerInputRight3", C::InputLockerRight3, "LockerRight3", 3));
    rows.back().field = "LockerRightInput3";
    rows.back().needUsed = {I::TapeSet1, I::LipstickOpen1};
    // The fan board's own sequence completes the fan's flag.
    rows.push_back(row("FanInput4", C::Not, "BoardView4"));
    rows.back().needUsed = {I::StaplerSet1};
    rows.back().block = 3.0f;
    rows.back().startsSequence = true;
    rows.push_back(row("LockerInput4", C::InputLocker4, "Locker4", 2));
    rows.push_back(row("LockerInput4_4", C::InputJewelryBox4, "Locker4", 4));
    // The fan lock's own row completes no flag, so entering the fan's code is not enough: its
    // board's sequence must have set `InputFan4`.
    rows.back().needFlag = C::InputFan4;
    rows.push_back(row("ToolboxInput4", C::InputToolbox4, "ToolBox4"));
    rows.back().needGot = {I::MemoTop1};
    rows.back().consumed = I::MemoTop1;
    return rows;
}

// Built on the first call, so construction order does not matter. The vector never changes
// afterwards, which keeps the spans and row pointers handed out valid.
const std::vector<LockRow>& Rows() {
    static const std::vector<LockRow> rows = MakeRows();
    return rows;
}

}  // namespace

std::span<const LockRow> FirstRoomLockRows() {
    return Rows();
}

const LockRow* FindLockRow(std::string_view lock) {
    for (std::span<const LockRow> rows : {FirstRoomLockRows(), BonusStageLockRows()})
        for (const LockRow& row : rows)
            if (lock == row.lock || lock == row.Field()) return &row;
    return nullptr;
}

const LockRow& LockRowOf(std::string_view lock) {
    static const LockRow none;
    const LockRow* row = FindLockRow(lock);
    return row ? *row : none;
}

// The name must match a row exactly. A misspelt one still compiles and leaves the lock with the
// empty row.
LockerInput1_1::LockerInput1_1() : CodeLock(LockRowOf("LockerInput1_1")) {}
LockerInput1_2::LockerInput1_2() : CodeLock(LockRowOf("LockerInput1_2")) {}
LockerInput1_3::LockerInput1_3() : CodeLock(LockRowOf("LockerInput1_3")) {}
LockerInput2::LockerInput2() : CodeLock(LockRowOf("LockerInput2")) {}
DrawerInput3::DrawerInput3() : CodeLock(LockRowOf("DrawerInput3")) {}
LockerInputRight3::LockerInputRight3() : CodeLock(LockRowOf("LockerInputRight3")) {}
FanInput4::FanInput4() : CodeLock(LockRowOf("FanInput4")) {}
LockerInput4::LockerInput4() : CodeLock(LockRowOf("LockerInput4")) {}
LockerInput4_4::LockerInput4_4() : CodeLock(LockRowOf("LockerInput4_4")) {}
ToolboxInput4::ToolboxInput4() : CodeLock(LockRowOf("ToolboxInput4")) {}

DoorSwitch::DoorSwitch() : CodeLock(LockRowOf("DoorSwitch")) {}

// The qualified call matters: `CloseLayer` is overridden to call `Open`, so an unqualified call
// would recurse without end.
void DoorSwitch::Open() {
    CodeLock::CloseLayer();
}

LockerLeftInput3::LockerLeftInput3() : CodeLock(LockRowOf("LockerLeftInput3")) {}

void LockerLeftInput3::Reflect(FieldVisitor& f) {
    CodeLock::Reflect(f);
    f.Field(VEYRA_FIELD(_images));
}

void LockerLeftInput3::Press(int i) {
    if (!_isSchedule) return;
    GameObject* cover = i >= 0 && i < static_cast<int>(_images.size()) ? _images[i].Get() : nullptr;
    _time = 0.0f;
    // Lifting a cover sounds on its own, before the dial's step.
    if (cover && cover->ActiveSelf()) {
        cover->SetActive(false);
        PressFeedback();
    }
    CodeLock::Press(i);
    // Read only after the base press has stepped the dial: one at 8 wraps to 0 and gets its cover
    // back, while one going from 0 to 1 stays uncovered.
    if (cover && _currentList[i] == 0) cover->SetActive(true);
}

BlackBoardCase1::BlackBoardCase1() : CodeLock(LockRowOf("BlackBoardCase1")) {}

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
    // Values count from 1. A value of 0 wraps to a huge unsigned index and fails the bound check,
    // so it gives null like a value that is too large.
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
            // The lambda holds its own copies of both references and not `this`.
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
    // A disarmed case still rattles but records nothing. While armed, the oldest press drops out
    // and the new one joins at the end, so the length stays the same: 0,0,0,0,1,2 followed by door
    // 1 becomes 0,0,0,1,2,1.
    if (!solved && _isSchedule) {
        _time = 0.0f;
        _currentList.erase(_currentList.begin());
        _currentList.push_back(value);
        VibrationManager::ShortVibration();
    }
}

// Replaces the base hand-over without calling it, so the view is not popped and its doors stay in
// reach.
void BlackBoardCase1::CloseLayer() {
    Show(open1, true);
    Show(item, !ChalkGot());
    PlayDrawer();
}

}  // namespace veyra::game
