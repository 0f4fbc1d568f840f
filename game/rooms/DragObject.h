#pragma once
/// A loose object of a room view that the player lifts, carries and drops on another object
/// of the same view.
///
/// A press is first offered to the shown view as a use (`CanMix`, then `Mix` at once, and
/// nothing lifts). Otherwise the object lifts (grows to 200 px on its longer side, between
/// 1 and 1.5 times its own scale) and rides `offset` above the finger, catching up halfway
/// each move. On release the carried picture's own screen point is hit-tested: the first
/// element tagged "Object" other than the carried one is offered to the view's `CanMix`
/// with `dragName` naming what is carried; accepted, the object flies in, and 0.5 s later
/// it is put away and the view's `Mix` runs. Anything else returns it in 0.2 s and clears
/// the selection.
///
/// @warning A drop sets no `Draggable::target`: a view judges a carried object by
/// `dragName` alone, whichever of its tagged elements it landed on.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DragSoundType.h"

namespace veyra {
class CanvasGroup;
}

namespace veyra::game {

class DragObject : public Component, public PointerHandler {
    VEYRA_COMPONENT(DragObject)
public:
    using SoundType = DragSoundType;
    /// The lift makes the longer side this many pixels, within `kMinLift`..`kMaxLift`.
    static constexpr float kLiftSide = 200.0f;
    static constexpr float kMinLift = 1.0f;
    static constexpr float kMaxLift = 1.5f;

    /// The name of the object being carried; "" when none.
    static inline std::string dragName;

    /// The object that moves; this component's own object when the scene gives none.
    Ref<GameObject> dragTarget;
    /// Stand-still pictures hidden while carried and shown again when put back.
    Ref<GameObject> hiddenObject, hiddenObject2;
    /// Added to the finger point while carrying.
    glm::vec3 offset{0.0f, 150.0f, 0.0f};
    /// Set in the scene; `No` takes the kind from `dragTarget`'s name.
    SoundType soundType = SoundType::No;

    Ref<CanvasGroup> canvasGroup;
    glm::vec3 defaultPosition{0.0f}, defaultScale{1.0f};
    int originalSiblingIndex = 0;
    /// The last press was taken as a use.
    bool touch = false;
    /// The lift's move runs.
    bool isAnimating = false;

    /// The lift's factor for a `dragTarget` of `width` x `height`.
    static float LiftScale(float width, float height);
    /// Sets the resting y to this object's own local y.
    void SetDefaultPosition();

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;

private:
    void OnPressDown(const PointerEventData& data);
    void OnDragMove(const PointerEventData& data);
    void OnPressUp();
    void Fly(glm::vec3 worldTarget);
    void Cancel();
    /// The stand-still pictures back, the carried one put away (after a return).
    void ShowStandStill();
    /// The finger point in `dragTarget`'s parent rect, plus `offset`.
    bool CarryPoint(glm::vec2 screenPoint, glm::vec3& point) const;
};

}  // namespace veyra::game
