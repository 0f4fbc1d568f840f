#pragma once
/// Pinch to zoom a grid of cells, and drag with one finger to pan it.
///
/// Two fingers: when one of them lands, the distance between them is taken as the
/// reference; in every frame in which a finger moves, the zoom is multiplied by the current
/// distance over that reference (so fingers held at twice the distance double it frame
/// after frame), within `RangeScale`. When a finger lifts, the zoom settles back into
/// `RangeLimitedScale` over `TweenSecond` seconds. One finger that moves pans the grid by
/// its movement.
///
/// Zooming sets the grid's cell size to its size before the first frame times the zoom,
/// the grid's position to its zoom centre times the zoom, and the `wrapper`'s scale to the
/// zoom.
///
/// @warning Pinches need `Input::multiTouchEnabled`: with it off only one finger counts.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {
class GridLayoutGroup;
class RectTransform;
}  // namespace veyra

namespace veyra::game {

/// A closed range of floats.
struct RangeClass {
    float min = 1.0f;
    float max = 1.0f;
    float Clamp(float v) const { return v < min ? min : (v > max ? max : v); }
};

class PinchScalingManager : public Component {
    VEYRA_COMPONENT(PinchScalingManager)
public:
    /// How far the grid is moved down before the first frame.
    static constexpr float kStartDrop = 250.0f;

    /// The grid of cells that is zoomed.
    Ref<GridLayoutGroup> content;
    /// An object scaled with the grid.
    Ref<GameObject> wrapper;
    /// The grid's rect (taken from `content`).
    Ref<RectTransform> contentRect;
    float scale = 1.0f;
    /// The zoom while fingers are down.
    RangeClass RangeScale{0.5f, 3.0f};
    /// The zoom it settles into once they lift.
    RangeClass RangeLimitedScale{1.0f, 2.0f};
    float TweenSecond = 0.2f;
    bool isPinch = false;
    /// The zoom centre: the grid's local position at zoom 1.
    glm::vec3 center{0.0f};
    glm::vec2 defauldCellSize{0.0f};
    /// The distance between the fingers when the pinch began.
    float max_distance = 0.0f;

    /// Sets the zoom (within `RangeScale`) and applies it.
    void SetNewScale(float new_scale);

    void OnStarted() override;
    void Update() override;
    void Reflect(FieldVisitor& f) override;

private:
    void ApplyScale();
    void StartSettle();
    Routine Settle(float from, float target);
    RoutineId settle_{};
};

}  // namespace veyra::game
