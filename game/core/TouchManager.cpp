/*
 * Samples the first finger or the mouse and converts its pixel position into the reference units
 * the game logic works in. The owner calls update() once per frame and reads the fields, while
 * getTouch() and GetPoint() convert the pointer at the moment of the call. All of them go through
 * ToReference, the one place that handles phone and tablet scaling.
 */
#include "game/core/TouchManager.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "game/core/CanvasManager.h"

namespace veyra::game::StateManager {
namespace {

glm::vec2 PointerPixels() {
    if (Input::TouchCount() > 0) return Input::GetTouch(0).position;
    return Input::MousePosition();
}

const CanvasManager* LiveCanvasManager() {
    // No error log when a test or tool runs without one: the fallback width applies.
    return World::Current().FindFirst<CanvasManager>(true);
}

}  // namespace

// _first_touch_position is not taken over: it stays at zero in a snapshot.
TouchManager::TouchManager(bool flag, glm::vec2 position, TouchPhase phase)
    : _touch_flag(flag),
      _touch_position(position),
      _touch_phase(phase),
      _touch_position2(position),
      _touch_phase2(phase) {}

void TouchManager::update() {
    _touch_flag = false;
    // With no touch the last position and phase stay in place, so check the flag before using
    // them.
    if (Input::TouchCount() <= 0) return;
    const Touch touch = Input::GetTouch(0);
    const glm::vec3 p = ToReference(touch.position);
    _touch_position = {p.x, p.y};
    _touch_phase = touch.phase;
    if (touch.phase == TouchPhase::Began) _first_touch_position = _touch_position;
    _touch_flag = true;
}

TouchManager TouchManager::getTouch() const {
    const glm::vec3 p = GetPoint();
    return TouchManager(_touch_flag, {p.x, p.y}, _touch_phase);
}

glm::vec3 TouchManager::GetPoint() {
    return ToReference(PointerPixels());
}

glm::vec3 TouchManager::ToReference(glm::vec2 pixels) {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    if (!CanvasManager::IsTablet())
        return {pixels.x / (w / CanvasManager::kDesignWidth), pixels.y / (h / CanvasManager::kDesignHeight), 0.0f};
    // With a canvas 1000 units wide on a 2000 pixel screen, s is 2 and the margin 180: pixel 1000
    // gives 500 - 180 = 320, the middle of 640. Points in the left margin come out negative.
    const float canvasWidth = CanvasManager::CanvasWidthOf(LiveCanvasManager());
    const float s = w / canvasWidth;
    const float margin = (canvasWidth - CanvasManager::kDesignWidth) / 2.0f;
    return {pixels.x / s - margin, pixels.y / s, 0.0f};
}

}  // namespace veyra::game::StateManager
