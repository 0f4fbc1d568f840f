#pragma once
/// The first touch, sampled once per frame and converted from screen pixels into reference
/// units (origin at the bottom left of the 640 x 1385 canvas).
///
/// A plain object: a scene manager or a mini game owns one and calls `update()` every frame.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/Input.h"

namespace veyra::game::StateManager {

class TouchManager {
public:
    bool _touch_flag = false;
    /// Reference units, origin bottom-left.
    glm::vec2 _touch_position{0.0f};
    TouchPhase _touch_phase = TouchPhase::Began;
    glm::vec2 _touch_position2{0.0f};
    TouchPhase _touch_phase2 = TouchPhase::Began;
    glm::vec2 _first_touch_position{0.0f};

    TouchManager() = default;
    /// A snapshot; both position fields and both phase fields take the given values.
    TouchManager(bool flag, glm::vec2 position, TouchPhase phase);

    /// Takes this frame's sample: the flag is set while a touch (or the mouse, which the
    /// input layer reports as finger 0) is down or ended this frame.
    void update();
    /// The current flag, the pointer position converted now, and the current phase.
    TouchManager getTouch() const;
    /// The pointer position in reference units (z 0). Tablets keep the canvas's height
    /// scale: both axes use screen width / canvas width, minus the side margin.
    static glm::vec3 GetPoint();
    /// The conversion of one screen point (pixels, origin bottom-left).
    static glm::vec3 ToReference(glm::vec2 pixels);
};

}  // namespace veyra::game::StateManager
