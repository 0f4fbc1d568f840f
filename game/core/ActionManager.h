#pragma once
/// Small timed effects used all over the game: fading interface objects and 3D objects in
/// and out, endless blinking, and delayed steps tied to a component.
///
///     ActionManager::instance()->FadeOut(box, 0.2f, [] { ... });
///     view->StartRoutine(ActionManager::DelayMethod(1.0f, [this] { OpenDoor(); }));
///
/// Interface fades and blinks tween the object's group opacity (a CanvasGroup, added when
/// the object has none); 3D fades tween the alpha of the object's own material (and its
/// outline). Tweens use the library's default ease and end silently when their object is
/// destroyed. Nothing here cancels a fade already running on the same object.

#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tween/Sequence.h"
#include "game/core/PersistentSingleton.h"

namespace veyra {
class CanvasGroup;
class Outline3D;
}  // namespace veyra

namespace veyra::game {

class ActionManager : public PersistentSingleton<ActionManager> {
    VEYRA_COMPONENT(ActionManager)
public:
    using Action = std::function<void()>;

    /// Switches `target` on at opacity 0 and fades it to 1 over `duration`; then `action`.
    void FadeIn(GameObject* target, float duration, Action action = {});
    /// Fades `target` from opacity 1 to 0 over `duration`, runs `action` and then switches
    /// the object off.
    /// @warning A `FadeIn` started during the fade-out does not cancel it: the object is
    /// still switched off when the fade-out ends.
    void FadeOut(GameObject* target, float duration, Action action = {});
    /// Switches `target` on and fades its first material's alpha from 0 to 1. Without a
    /// MeshRenderer or a material it logs an error and changes nothing.
    void FadeIn3DObject(GameObject* target, float duration, Action action = {});
    /// Fades the material alpha (both materials of a two-material renderer) from 1 to 0,
    /// switches the object off and then runs `action`; an Outline3D fades out over 0.8 x
    /// `duration`. Without a renderer or a material it logs an error and changes nothing
    /// else (the outline fade still runs).
    void FadeOut3DObject(GameObject* target, float duration, Action action = {});
    /// A routine that moves the outline's alpha linearly to 0 over `duration`.
    Routine FadeOutOutline(Ref<Outline3D> outline, float duration);

    /// Blinks `target` without end, one cycle per `duration`: an object that is on pulses
    /// down to 0 and back to 1, one that is off is switched on and flashes up to 1 and back
    /// to 0. `action` runs at each cycle's half. A second Blink before `StopBlinking` is
    /// ignored.
    void Blink(GameObject* target, float duration, Action action = {});
    /// Ends the blink where it stands: the object stays on at the opacity reached.
    void StopBlinking(GameObject* target);
    /// True between `Blink` and `StopBlinking` of that object.
    bool IsBlinking(const GameObject* target) const;

    /// A routine that calls `action` after `waitTime` seconds of game time. Start it on one
    /// of the caller's own components: when that object is switched off or destroyed before
    /// the time is up, the call never happens. (`Tween::DelayedCall` belongs to no object
    /// and always fires.)
    static Routine DelayMethod(float waitTime, Action action);

private:
    static CanvasGroup& GroupOf(GameObject& target);

    /// Running blinks by the object's instance id; entries stay when an object dies.
    std::map<uint64_t, veyra::Sequence> blinkingSequences_;
};

}  // namespace veyra::game
