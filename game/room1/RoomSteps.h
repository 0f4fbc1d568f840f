#pragma once
/// The small steps the views of walls 3 and 4 are made of: flags read, a use's opening
/// (vibration, touch block and hidden buttons), fades, sounds, pick-ups that take taps or
/// not, and a container's compartment opened once.

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/room1/RoomView.h"

namespace veyra::game::room {

/// A use's opening: a short vibration, then `Block(seconds)` (RoomView.h).
void BeginUse(float seconds);
void FadeIn(const Ref<GameObject>& o, float seconds);
void FadeOut(const Ref<GameObject>& o, float seconds);
/// Marks `type` used (it leaves the bar).
void UseUp(ItemType type);
/// Whether the picture's graphic takes taps.
void SetTaps(const Ref<GameObject>& o, bool on);
bool TakesTaps(const Ref<GameObject>& o);
/// Wires `pickup` to hand out `type` on a tap.
void SetupPickup(ItemType type, const Ref<GameObject>& pickup);

/// Binds a tap on `spot` to `action(view)`, while the view lives.
template <class T, class F>
void OnTapSelf(T* view, const Ref<GameObject>& spot, F action) {
    Ref<T> self(view);
    OnTap(spot.Get(), [self, action] {
        if (self) action(*self.Get());
    });
}

}  // namespace veyra::game::room
