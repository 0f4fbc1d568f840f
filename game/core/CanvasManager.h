#pragma once
/// The size the current scene's canvas has in reference units, and the screen-shape tests
/// the scene managers lay their bars out by.
///
/// The game is laid out on a portrait canvas of 640 x 1385 units. Each play scene's manager
/// reports its canvas size here 0.5 s after laying out its canvases; until then `width` and
/// `height` are 0 and the width in use is the one the height-matched canvas would have.

#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class CanvasManager : public PersistentSingleton<CanvasManager> {
    VEYRA_COMPONENT(CanvasManager)
public:
    static constexpr float kDesignWidth = 640.0f;
    static constexpr float kDesignHeight = 1385.0f;

    /// The canvas size in reference units; 0 until a scene manager reports it.
    float width = 0.0f;
    float height = 0.0f;

    /// `width`, or while it is not known yet, screen width / (screen height / 1385).
    float CanvasWidth() const;
    /// (canvas width - 640) / 2: the margin beyond the design width on each side.
    float GetFrameOutWidth() const;
    /// Screen height / width is greater than 2.1640625 (taller than the design).
    static bool GetFrameOutWidthFlg();
    /// Screen width / height is at least 0.6666667.
    static bool IsTablet();
    /// Screen height / width is at least 2 and the platform is not Android.
    static bool isPhoneX();

    /// The canvas width to use when no manager is live: as `CanvasWidth` with width 0.
    static float CanvasWidthOf(const CanvasManager* manager);
};

}  // namespace veyra::game
