#pragma once
/// Static helpers for three recurring jobs: a picture by asset key into an interface
/// image, a pointer handler that ignores taps during a scene fade, and a full-screen touch
/// block for a time.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace veyra::game {

class Common : public Component {
    VEYRA_COMPONENT(Common)
public:
    /// Touch-block copies made and not yet timed out (diagnostics only).
    static inline int32_t touchBlockCount = 0;

    /// Loads the picture `file` in a later frame and puts it into the target's Image (if it
    /// has one), then calls `onComplate(target)` if given. A failed load is logged, the
    /// image keeps its picture and the callback does not run (`onFailed` runs instead, if
    /// given); neither runs when the target is gone by then.
    static void LoadTexture(const std::string& file, GameObject* target,
                            std::function<void(GameObject*)> onComplate = {},
                            std::function<void(GameObject*)> onFailed = {});

    /// Adds a new EventTrigger to `target` whose `eventType` runs `action`, except while the
    /// scene fader is fading: such an event is dropped, not queued. Earlier handlers stay.
    static void AddEventTrigger(GameObject* target, std::function<void()> action,
                                PointerEventType eventType = PointerEventType::PointerClick);

    /// Blocks every touch for `time` seconds from when the "TouchBlock2" template has
    /// loaded: one copy under each canvas of the active scene (see `TouchBlockCanvases`).
    /// For blocks over 2 s the open item close-up's "CloseText" and "frame_blur" are
    /// switched off first (and not switched on again here).
    static void TouchBlockWithTime(float time);

    /// The canvas objects a touch block goes under: "TopCanvas" and "UICanvas" in play
    /// scenes (names holding "GameScene", "MiniGameScene", "TutorialScene"), else "Canvas".
    static std::vector<std::string> TouchBlockCanvases(const std::string& sceneName);

    /// Writes the block count to the log every frame.
    void Update() override;
};

}  // namespace veyra::game
