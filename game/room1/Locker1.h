#pragma once
/// The wall-1 locker: four compartments, the first three behind the code locks
/// `LockerInput1_1` to `LockerInput1_3`, the fourth free.
///
/// A tap on a compartment pushes its lock while the lock's flag is incomplete and opens the
/// compartment otherwise. Each pick-up (`_item1` eraser, `_item2` memo top, `_item3` cable,
/// `_item4` tape) sits inside its compartment's open picture, so a compartment shows and
/// hands out only its own contents. `Load` closes every compartment.

#include <array>

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class Locker1 : public GameSprite, public LockContainer {
    VEYRA_COMPONENT(Locker1)
public:
    static constexpr float kOpenBlock = 0.2f;
    static constexpr float kOpenDelay = 1.0f;

    Ref<GameObject> _open1, _open2, _open3, _open4;
    Ref<GameObject> _touch1, _touch2, _touch3, _touch4;
    Ref<GameObject> _item1, _item2, _item3, _item4;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override { return false; }

    /// Binds a tap on `touch`: the compartment's lock while it is unsolved, else `Open`.
    void SetupDrawer(GameObject* open, GameObject* touch);
    /// Opens a compartment (nothing when it is open already).
    void Open(GameObject* open);
    void OpenAction1() { OpenAction(1); }
    void OpenAction2() { OpenAction(2); }
    void OpenAction3() { OpenAction(3); }
    /// Reloads, then opens compartment `which` 1 s later.
    void OpenAction(int which) override;

protected:
    void OnStarted() override;

private:
    std::array<Ref<GameObject>*, 4> Opens() { return {&_open1, &_open2, &_open3, &_open4}; }
    std::array<Ref<GameObject>*, 4> Items() { return {&_item1, &_item2, &_item3, &_item4}; }
};

}  // namespace veyra::game
