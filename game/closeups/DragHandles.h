#pragma once
/// Parts of a close-up model that the player turns by dragging a finger around them. Each
/// is a component on the model's template, switched on by its close-up when it may turn.
///
/// All of them follow the finger the same way: the touch angle is the angle of the finger
/// about the part's point on the screen (0 straight below, growing anticlockwise), and while
/// the finger is held the part's angle about z is its angle at the press minus (or plus) how
/// far the touch angle has gone since. What the angle drives differs:
///
/// - `Art3DRotator`: a picture card to set upright; judged when the finger is lifted.
/// - `SpeakerLeverRotator`: the sharpener's crank; each frame it goes round clockwise fills
///   the gauge by 0.5, which drains by 6 a second while the crank is let go; let go full, it
///   gives the sharpened pencil.
/// - `SpeakerLeverRotator2`, `CoffeeLeverRotator`: cranks that slide a drawer out.
///
/// @warning The card takes a press anywhere on the screen; the cranks only a press on them.

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra::game {

/// What the handles share: the touch angle and the press.
class DragHandle : public Component {
public:
    /// The finger's angle about `part`'s point on the screen, in degrees: atan2 of the
    /// finger's offset, plus 90.
    static float TouchAngle(GameObject* part, glm::vec2 pointer);
    /// The turn of one frame from `last` to `now`, brought into (-180, 180].
    static float FrameTurn(float now, float last);

    float firstRotationZ = 0.0f;
    float firstTouchAngle = 0.0f;
    bool isDragging = false;

protected:
    /// The memo pad or a menu window takes the touches.
    static bool InputTaken();
    /// The press began on `part` (nothing in front of it).
    static bool PressedOn(GameObject* part);
};

class Art3DRotator : public DragHandle {
    VEYRA_COMPONENT(Art3DRotator)
public:
    Ref<GameObject> needle;
    /// Solved: the card takes no more input.
    bool flg = false;

    void Reflect(FieldVisitor& f) override;
    void Update() override;
    /// The card's angle about z, 0 to 360, as the player left it.
    float CardAngle() const { return angle_; }

private:
    void SetAngle(float z);
    void Release();
    float angle_ = 0.0f;
};

class SpeakerLeverRotator : public DragHandle {
    VEYRA_COMPONENT(SpeakerLeverRotator)
public:
    /// Gauge filled by one clockwise frame, and drained per second while let go.
    static constexpr float kFillPerFrame = 0.5f;
    static constexpr float kDrainPerSecond = 6.0f;

    Ref<GameObject> needle, gauge, mover;
    bool isFinish = false;
    /// The crank takes no more input.
    bool AnimationFlg = false;
    float lastAngle = 0.0f;
    float totalDeltaRotation = 0.0f;
    /// Seconds since the grinding sound last started.
    float timer = 2.0f;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void Update() override;
    float GaugeValue() const;

private:
    void AddToGauge(float amount);
    void Release();
    float angle_ = 0.0f;
};

class SpeakerLeverRotator2 : public DragHandle {
    VEYRA_COMPONENT(SpeakerLeverRotator2)
public:
    Ref<GameObject> obj3d, open, item, item2, needle, mover;
    bool isFinish = false;
    float lastAngle = 0.0f;
    float totalDeltaRotation = 0.0f;

    void Reflect(FieldVisitor& f) override;
    void Update() override;

private:
    float angle_ = 0.0f;
};

class CoffeeLeverRotator : public DragHandle {
    VEYRA_COMPONENT(CoffeeLeverRotator)
public:
    Ref<GameObject> lever, open, item, item2, mover;
    /// The drawer's closed place along its local z, taken at start.
    float defaultX = 0.0f;
    float previousAngleZ = 0.0f;
    float timer = 0.0f;
    /// The grinding sound repeats while set.
    bool isSchedule = false;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void Update() override;

private:
    bool Done() const { return lever && lever->tag == "0"; }
    /// Slides the drawer by `step` (never behind its start); out beyond `limit` it is done.
    void MoveDrawer(float step, float limit, bool fromDrag);
    void StopGrinding();
    float angle_ = 0.0f;
    float dragStartAngle_ = 0.0f, dragStartTouch_ = 0.0f;
};

}  // namespace veyra::game
