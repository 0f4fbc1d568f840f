/*
 * Zooms a grid by two-finger pinch and pans it with one finger. OnStarted records the unscaled
 * cell size and zoom centre, and ApplyScale derives the layout from these and `scale`, so repeated
 * zooming does not pile up rounding. Update changes `scale` during a pinch, and when a finger
 * lifts a routine eases it back into the narrower range.
 */
#include "game/core/PinchScalingManager.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace veyra::game {

void PinchScalingManager::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(content));
    f.Field(VEYRA_FIELD(wrapper), Binding::Optional);
    f.Field(VEYRA_FIELD(scale));
    f.Field("RangeScale.min", RangeScale.min);
    f.Field("RangeScale.max", RangeScale.max);
    f.Field("RangeLimitedScale.min", RangeLimitedScale.min);
    f.Field("RangeLimitedScale.max", RangeLimitedScale.max);
    f.Field(VEYRA_FIELD(TweenSecond));
}

void PinchScalingManager::OnStarted() {
    GridLayoutGroup* grid = content.Get();
    if (!grid) return;
    contentRect = grid->gameObject()->GetComponent<RectTransform>();
    RectTransform* rect = contentRect.Get();
    if (!rect) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0.0f, kStartDrop));
    defauldCellSize = grid->cellSize;
    // Dividing by the zoom lets ApplyScale reproduce the current position: at zoom 2, y -300 is
    // kept as -150 and multiplied back to -300.
    center = rect->LocalPosition() / scale;
    ApplyScale();
    rect->SetAnchoredPosition(rect->AnchoredPosition() * scale);
}

void PinchScalingManager::ApplyScale() {
    if (GridLayoutGroup* grid = content.Get()) grid->cellSize = defauldCellSize * scale;
    if (RectTransform* rect = contentRect.Get()) rect->SetLocalPosition(center * scale);
    if (GameObject* w = wrapper.Get()) w->transform().SetLocalScale({scale, scale, 1.0f});
}

void PinchScalingManager::SetNewScale(float new_scale) {
    // Only the wide range applies and no settling is started, so with the default ranges 2.5 is
    // accepted although a pinch would settle to 2.
    scale = RangeScale.Clamp(new_scale);
    ApplyScale();
}

void PinchScalingManager::Update() {
    RectTransform* rect = contentRect.Get();
    if (!rect) return;
    int touches = Input::TouchCount();
    if (touches == 2) {
        Touch a = Input::GetTouch(0);
        Touch b = Input::GetTouch(1);
        float distance = glm::distance(a.position, b.position);
        auto either = [&](TouchPhase phase) { return a.phase == phase || b.phase == phase; };
        if (either(TouchPhase::Began)) {
            // A settle still running from the last pinch would change `scale` against the fingers.
            StopRoutine(settle_);
            isPinch = true;
            max_distance = distance;
            // Taken afresh because one-finger pans move the rect without updating the centre; with
            // the old one the first zoom step would jump back.
            center = rect->LocalPosition() / scale;
        } else if (either(TouchPhase::Moved)) {
            // Two fingers that landed on one point give no reference distance to zoom by.
            if (max_distance > 0.0f) {
                // The reference stays fixed during the pinch: from zoom 1, moved frames at 150
                // over a reference of 100 give 1.5, then 2.25, then 3.375, cut to 3 by the default
                // range.
                scale = RangeScale.Clamp(scale * (distance / max_distance));
                ApplyScale();
            }
        } else if (either(TouchPhase::Ended) || either(TouchPhase::Canceled)) {
            isPinch = false;
            StartSettle();
        }
    } else if (touches == 1) {
        Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Moved) rect->SetAnchoredPosition(rect->AnchoredPosition() + t.deltaPosition);
    }
}

void PinchScalingManager::StartSettle() {
    float target = RangeLimitedScale.Clamp(scale);
    // Clamping returns an in-range zoom unchanged, so the exact comparison is enough to skip the
    // routine.
    if (target == scale) return;
    StopRoutine(settle_);
    settle_ = StartRoutine(Settle(scale, target));
}

Routine PinchScalingManager::Settle(float from, float target) {
    if (TweenSecond > 0.0f) {
        // The small tolerance keeps a sum of frame times that rounds just below the duration from
        // costing an extra frame.
        for (float elapsed = 0.0f; elapsed + 1e-6f < TweenSecond;) {
            co_await NextFrame();
            float dt = Time::DeltaTime();
            elapsed += dt;
            // Linear steps: from 3 to 2 in 0.2 s, a frame of 0.05 s takes off 0.25.
            scale -= (from - target) * dt / TweenSecond;
            if (elapsed + 1e-6f >= TweenSecond) scale = target;  // lands exactly, whatever the frame length
            ApplyScale();
        }
    }
    // Also covers a duration of zero or less, where the loop is skipped and the zoom snaps.
    scale = target;
    ApplyScale();
}

}  // namespace veyra::game
