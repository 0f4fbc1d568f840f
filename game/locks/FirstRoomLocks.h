#pragma once
/// The code locks of the first room: each is its own view class on the lock skeleton,
/// configured by its row. The parents named in the rows are the scene manager's fields.

#include "game/locks/CodeLock.h"

namespace veyra::game {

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
