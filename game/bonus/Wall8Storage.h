#pragma once
/// The closer views of wall 8 that hold items behind doors: the locker `Locker8` (a safe at
/// the top, four compartments below) and the toolbox `Toolbox8`.
///
/// The safe, compartment 2 and the toolbox are guarded by code locks (`SafeInput8`,
/// `LockerInput8`, `ToolboxInput8`): a tap on such a door pushes its lock while the lock's
/// flag is incomplete and opens the door otherwise; compartments 1, 3 and 4 open at a tap.
/// Doors are transient: every `Load` (each showing) closes them all. Neither view takes an
/// item.

#include <array>

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class Locker8 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(Locker8)
public:
    static constexpr float kOpenBlock = 0.2f;
    static constexpr float kOpenDelay = 1.0f;

    /// The closed safe door (tap spot), the open safe and the hammer inside it.
    Ref<GameObject> touch, open, item;
    /// The compartments' open pictures (hidden = closed) and their tap spots.
    Ref<GameObject> _open1, _open2, _open3, _open4;
    Ref<GameObject> _touch1, _touch2, _touch3, _touch4;
    /// The cutter (compartment 1) and the coin (compartment 3).
    Ref<GameObject> _item1, _item3;

    void Reflect(FieldVisitor& f) override;
    /// Closes the safe and every compartment; the cutter and the coin take no taps.
    void Load() override;
    bool CanMix() override { return false; }
    void Mix() override {}

    /// Binds a tap on `spot`: compartment 2's lock while it is unsolved, else `Open(door)`.
    void SetupDrawer(GameObject* door, GameObject* spot);
    /// Opens the safe: the hammer shows while it is not got.
    void Open();
    /// Opens a compartment (nothing when it is open already); the cutter and the coin show
    /// and take taps while they are not got.
    void Open(GameObject* door);
    /// The safe's lock: the safe opens 1 s later.
    void OpenAction();
    /// Reloads, then opens compartment 1, 2 or 3 1 s later.
    void OpenAction1() { OpenCompartmentLater(1); }
    void OpenAction2() { OpenCompartmentLater(2); }
    void OpenAction3() { OpenCompartmentLater(3); }
    /// 0 the safe, 1 to 3 the compartments.
    void OpenAction(int which) override;

protected:
    void OnStarted() override;

private:
    void OpenCompartmentLater(int which);
    std::array<Ref<GameObject>*, 4> Opens() { return {&_open1, &_open2, &_open3, &_open4}; }
};

class Toolbox8 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(Toolbox8)
public:
    static constexpr float kOpenDelay = 1.0f;

    /// The closed toolbox (tap spot), the open toolbox and the power bank inside.
    Ref<GameObject> touch, open, item;

    void Reflect(FieldVisitor& f) override;
    /// Closed: `touch` shown, `open` and `item` hidden.
    void Load() override;
    bool CanMix() override { return false; }
    void Mix() override {}

    /// Opens the box: the power bank shows while it is not got.
    void Open();
    /// The toolbox's lock: the box opens 1 s later.
    void OpenAction(int which) override;

protected:
    void OnStarted() override;
};

}  // namespace veyra::game
