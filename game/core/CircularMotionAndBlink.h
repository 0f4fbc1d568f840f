#pragma once
/// A flying insect: it flaps between two frames every 0.1 s and flies either round a circle
/// about where it started (`isSelfRotate`) or along a figure-of-eight about the world origin.
/// Each one starts at its own size, 0.8 to 1.2 in x and y, drawn from a generator seeded
/// with its object's instance number, so the same object always gets the same size.
///
/// `StopMotion` stops the flapping and the circle (a figure-of-eight with `size` > 0 goes
/// on); `FallAction` also spins it down to a height and fades it out.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class CircularMotionAndBlink : public Component {
    VEYRA_COMPONENT(CircularMotionAndBlink)
public:
    /// Radians a second on the circle; the pace along the figure-of-eight.
    float speed = 2.0f;
    float radius = 1.0f;
    bool isSelfRotate = false;
    /// Half-width of the figure-of-eight; 0 or less keeps the object where it is.
    float size = 1.0f;
    /// Parameter along the figure-of-eight.
    float t = 0.0f;
    /// The two frames of the flap (shown in turn).
    Ref<GameObject> bee1;
    Ref<GameObject> bee2;
    /// The circle's centre (the world position before the first frame).
    glm::vec3 centerPosition{0.0f};
    float angle = 0.0f;
    bool isMoving = true;
    /// Flaps so far.
    int count = 0;

    /// For buttons and animation events; does nothing.
    void StartAction() {}
    void StopMotion() { isMoving = false; }
    /// Stops, spins to 900 degrees about z while moving to local y `endValueY` (1 s,
    /// linear), then 0.5 s later fades out over 1 s.
    void FallAction(float endValueY);

    void OnStarted() override;
    void Update() override;
    void Reflect(FieldVisitor& f) override;

private:
    void Flap();
};

}  // namespace veyra::game
