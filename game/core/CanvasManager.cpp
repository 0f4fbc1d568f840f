/*
 * Takes the canvas width from the reported size or, without one, from the live screen, and derives
 * the side margin from it; the screen-shape tests read the screen alone.
 */
#include "game/core/CanvasManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

namespace veyra::game {

float CanvasManager::CanvasWidthOf(const CanvasManager* manager) {
    if (manager && manager->width > 0.0f) return manager->width;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // A 1080 x 2400 screen gives 1080 / (2400 / 1385) = 623.25 units; a zero height skips the
    // division.
    return h > 0.0f ? w / (h / kDesignHeight) : kDesignWidth;
}

float CanvasManager::CanvasWidth() const {
    return CanvasWidthOf(this);
}

float CanvasManager::GetFrameOutWidth() const {
    // Negative on a canvas narrower than 640: 623.25 gives -8.375.
    return (CanvasWidth() - kDesignWidth) / 2.0f;
}

bool CanvasManager::GetFrameOutWidthFlg() {
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) > 2.1640625f;
}

bool CanvasManager::IsTablet() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) >= 0.6666667f;
}

bool CanvasManager::isPhoneX() {
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) >= 2.0f &&
           Device::Platform() != DevicePlatform::Android;
}

}  // namespace veyra::game
