#pragma once
/// The code locks of the first room: each is its own view class on the lock skeleton,
/// configured by its row. The parents named in the rows are the scene manager's fields.

#include <span>
#include <string_view>

#include "game/locks/CodeLock.h"

namespace veyra::game {

/// Every configured lock of the first room: flag, prerequisite, consumed item, block time,
/// manager field, parent and hand-over. `SafeInput2`'s row is here for its rotary lock.
std::span<const LockRow> FirstRoomLockRows();
/// The row of a lock of either classroom, by class name or manager field; null when none.
const LockRow* FindLockRow(std::string_view lock);
/// The row a lock class is built with: its row, or an empty one (logged at start-up as a
/// lock without an answer) when there is none.
const LockRow& LockRowOf(std::string_view lock);

/// Compartment 1 of `Locker1`: four picture dials.
class LockerInput1_1 : public CodeLock {
    VEYRA_COMPONENT(LockerInput1_1)
public:
    LockerInput1_1();
};

/// Compartment 2 of `Locker1`: a press window of five on three fish; needs the binoculars
/// got and consumes them.
class LockerInput1_2 : public CodeLock {
    VEYRA_COMPONENT(LockerInput1_2)
public:
    LockerInput1_2();
};

/// Compartment 3 of `Locker1`: four picture dials.
class LockerInput1_3 : public CodeLock {
    VEYRA_COMPONENT(LockerInput1_3)
public:
    LockerInput1_3();
};

/// The blackboard case: a press window of six on its two doors (`_buttons` "1" and "2").
/// Before its code is solved a door press rattles the door (ajar for 0.1 s) and counts;
/// the code needs the disc used. Success opens the first compartment with the chalk inside;
/// once solved, the doors open their own compartments.
class BlackBoardCase1 : public CodeLock {
    VEYRA_COMPONENT(BlackBoardCase1)
public:
    static constexpr float kRattle = 0.1f;
    static constexpr float kDrawerVolume = 0.4f;

    Ref<GameObject> half1, half2, open1, open2, item;

    BlackBoardCase1();
    void Reflect(FieldVisitor& f) override;
    void Load() override;
    void Press(int value) override;

protected:
    void OnStarted() override;
    void CloseLayer() override;

private:
    GameObject* Door(int value) const;
};

/// Compartment of `Locker2`: four letter dials.
class LockerInput2 : public CodeLock {
    VEYRA_COMPONENT(LockerInput2)
public:
    LockerInput2();
};

/// The exit door's switch panel (manager field `DoorSwitch3`): a press window of six on
/// four buttons; needs the curtain tie-back used. Its hand-over is `Open`.
class DoorSwitch : public CodeLock {
    VEYRA_COMPONENT(DoorSwitch)
public:
    DoorSwitch();
    /// The hand-over: `DoorSwitchView1` switched on and opened, then the lock popped.
    void Open();

protected:
    void CloseLayer() override { Open(); }
};

/// Drawer 2 of `BookShelfDrawer3`: four picture dials.
class DrawerInput3 : public CodeLock {
    VEYRA_COMPONENT(DrawerInput3)
public:
    DrawerInput3();
};

/// Compartment 3 of `LockerLeft3` (manager field `LockerInputLeft3`): three picture dials
/// of eight that wrap to blank, each under a cover (`_images`) that a press lifts and a
/// blank dial shows again; needs the lit flashlight used.
class LockerLeftInput3 : public CodeLock {
    VEYRA_COMPONENT(LockerLeftInput3)
public:
    /// One cover per dial; whether they show before the first press is the scene's.
    std::vector<Ref<GameObject>> _images;

    LockerLeftInput3();
    void Reflect(FieldVisitor& f) override;
    /// @warning A press that lifts a cover plays the press sound and vibration twice.
    void Press(int i) override;
};

/// Compartment 3 of `LockerRight3` (manager field `LockerRightInput3`): a press window of
/// five on four buttons; needs the loaded tape dispenser and the uncapped lipstick used.
class LockerInputRight3 : public CodeLock {
    VEYRA_COMPONENT(LockerInputRight3)
public:
    LockerInputRight3();
};

/// The fan on `BoardView4`: four picture dials; needs the loaded stapler used. Success
/// completes no flag: it starts the board's fan sequence, which does.
class FanInput4 : public CodeLock {
    VEYRA_COMPONENT(FanInput4)
public:
    FanInput4();
};

/// Compartment 2 of `Locker4`: three digit dials.
class LockerInput4 : public CodeLock {
    VEYRA_COMPONENT(LockerInput4)
public:
    LockerInput4();
};

/// Compartment 4 of `Locker4`: three digit dials; accepted only once the fan has run.
class LockerInput4_4 : public CodeLock {
    VEYRA_COMPONENT(LockerInput4_4)
public:
    LockerInput4_4();
};

/// The toolbox `Toolbox4`: a press window of six on three buttons, starting five 0s and a
/// 2; needs the memo top got and consumes it.
class ToolboxInput4 : public CodeLock {
    VEYRA_COMPONENT(ToolboxInput4)
public:
    ToolboxInput4();
};

}  // namespace veyra::game
