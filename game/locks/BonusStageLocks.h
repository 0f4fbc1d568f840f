#pragma once
/// The code locks of the bonus stage ("GameScene4"): each is its own view class on the lock
/// skeleton, configured by its row; the parents named in the rows are the bonus stage's
/// views. The phone rings instead of opening a compartment.

#include <span>

#include "game/locks/CodeLock.h"

namespace veyra::game {

/// Every configured lock of the bonus stage, the rotary safe `SafeInput8` included.
std::span<const LockRow> BonusStageLockRows();

/// The cooler box `CoolerBox5`: a press window of five on three buttons; needs the black
/// cable used.
class CoolerBoxInput5 : public CodeLock {
    VEYRA_COMPONENT(CoolerBoxInput5)
public:
    CoolerBoxInput5();
};

/// Compartment 2 of `Locker5`: nine picture dials of two; needs the sharpened pencil used.
class LockerInput5 : public CodeLock {
    VEYRA_COMPONENT(LockerInput5)
public:
    LockerInput5();
};

/// The phone on `Desk5`: four digit dials taking either of two numbers. Success completes
/// no flag: 1 s later the phone picture `image` rings (shakes and rattles with ten bells for
/// 2 s), and 3 s after the ringing starts the desk view is switched on, its call sequence
/// started there (it completes the phone's flag) and the phone view popped.
class Phone5 : public CodeLock {
    VEYRA_COMPONENT(Phone5)
public:
    /// From the ringing's start to the hand-over to the desk.
    static constexpr float kRingToDesk = 3.0f;
    static constexpr int kShakes = 20;
    static constexpr float kShakeStep = 1.0f / 30.0f;
    static constexpr int kRattles = 10;
    static constexpr float kRattleStep = 0.1f;
    static constexpr float kRattleX = 2.0f;

    /// The phone picture that shakes.
    Ref<GameObject> image;

    Phone5();
    void Reflect(FieldVisitor& f) override;

protected:
    /// 1 s after success: the ringing, and 3 s later the hand-over to the desk.
    void CloseLayer() override;
};

/// The locker of `LockerView6`: six picture dials of two that wrap to blank; needs the
/// book used.
class LockerInput6 : public CodeLock {
    VEYRA_COMPONENT(LockerInput6)
public:
    LockerInput6();
};

/// The trash can `Trash6`: five picture dials of three; needs the bookend used. Blocks
/// touches for 9 s, over the can's opening and its jellyfish.
class TrashInput6 : public CodeLock {
    VEYRA_COMPONENT(TrashInput6)
public:
    TrashInput6();
};

/// Drawer 2 of `BookShelfDrawer7`: five picture dials of four.
class BookShelfDrawerInput7 : public CodeLock {
    VEYRA_COMPONENT(BookShelfDrawerInput7)
public:
    BookShelfDrawerInput7();
};

/// Compartment 3 of `LockerLeft7`: four picture dials of four.
class LockerLeftInput7 : public CodeLock {
    VEYRA_COMPONENT(LockerLeftInput7)
public:
    LockerLeftInput7();
};

/// Compartment 1 of `LockerRight7`: three digit dials; accepted only once the trash can is
/// open.
class LockerRightInput7_1 : public CodeLock {
    VEYRA_COMPONENT(LockerRightInput7_1)
public:
    LockerRightInput7_1();
};

/// Compartment 3 of `LockerRight7`: six picture dials of four that wrap to blank; accepted
/// only after the phone call.
class LockerRightInput7_3 : public CodeLock {
    VEYRA_COMPONENT(LockerRightInput7_3)
public:
    LockerRightInput7_3();
};

/// Compartment 2 of `Locker8`: three picture dials of six; needs the developed photo held
/// and consumes it.
class LockerInput8 : public CodeLock {
    VEYRA_COMPONENT(LockerInput8)
public:
    LockerInput8();
};

/// The toolbox `Toolbox8`: five picture dials of five with a second answer that leaves one
/// dial blank.
/// @warning The dials never return to blank, so the second answer is met only while that
/// dial has not been pressed since the scene was loaded.
class ToolboxInput8 : public CodeLock {
    VEYRA_COMPONENT(ToolboxInput8)
public:
    ToolboxInput8();
};

}  // namespace veyra::game
