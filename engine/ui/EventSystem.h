#pragma once
/// Pointer events and hit tests for the interface.
///
/// Hit test (`RaycastAll`): every graphic with `raycastTarget` whose rect (and filter)
/// holds the point, on an active object, enabled, under a root canvas that has an enabled
/// GraphicRaycaster, and with no enabled CanvasGroup above it that has `blocksRaycasts`
/// off. Results come front-most first, in the order told in Canvas.h. A 3D model takes its
/// place in that order as one piece: its enabled BoxColliders under the point, nearest
/// first, so an element in front of the model hides them. Models outside every canvas
/// come last.
///
/// Routing, per finger (the mouse is finger 0; see Input.h):
///  - press: the target is the front-most hit. PointerEnter and PointerDown go to the
///    nearest object from the target up that handles them; the pressed object is the one
///    that took PointerDown, else the nearest that handles PointerClick.
///  - moving farther than `kDragThreshold` pixels from the press point starts a drag:
///    BeginDrag (then Drag on every move) goes to the nearest object from the target up
///    that handles drags, and the press can no longer click. A move that brings the
///    finger over another PointerEnter handler (or over none) sends PointerExit to the one
///    it left, then PointerEnter to the new one.
///  - release: PointerUp goes to the pressed object; PointerClick too when no drag began
///    and the release lands on the same handler; EndDrag ends a drag; PointerExit last.
///  - a cancelled touch sends Cancel to the pressed object, then PointerUp, EndDrag and
///    PointerExit, never a click.
///  - a press whose front-most hit is a 3D part's collider calls `OnTouchDown` on that
///    part's components; the end of that touch, wherever the finger is, calls their
///    `OnTouchUp` (before PointerUp and the click, which bubble as above).
/// Objects that are switched off or destroyed mid-gesture simply stop receiving events.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace veyra {

class Engine;
class Graphic;

enum class PointerEventType { PointerClick, PointerDown, PointerUp, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag, Cancel };

/// One element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    std::string name;
    std::string tag;
    Ref<Graphic> graphic;
    int index = 0;  ///< place in the list, 0 = front-most
    bool collider = false;  ///< a 3D part's BoxCollider was hit (graphic is null)
};

/// What a handler learns about the pointer.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       ///< pixels, origin bottom-left
    glm::vec2 delta{0.0f};          ///< movement since the previous frame
    glm::vec2 pressPosition{0.0f};
    Ref<GameObject> pointerPress;   ///< the pressed object (receives up and click)
    Ref<GameObject> pointerDrag;    ///< the object receiving drag events
    Ref<GameObject> pointerEnter;   ///< the object that got PointerEnter
    Ref<GameObject> touchTarget;    ///< the 3D part whose collider took the press
    RaycastResult pointerCurrentRaycast;        ///< front-most hit now (empty when none)
    RaycastResult pointerPressRaycast;          ///< front-most hit at the press
    std::vector<RaycastResult> raycastResults;  ///< everything under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
    /// Set by a handler to tell the sender the event was used (informational).
    bool used = false;
};

/// Implemented by components that take pointer events.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointerEvent(PointerEventType type) const = 0;
    virtual void OnPointerEvent(PointerEventType type, PointerEventData& data) = 0;
};

/// Runs listeners per event type, in the order they were added. Several triggers on one
/// object run in the order they were added to it.
class EventTrigger : public Component, public PointerHandler {
    VEYRA_COMPONENT(EventTrigger)
public:
    using Listener = std::function<void(PointerEventData&)>;
    void AddListener(PointerEventType type, Listener listener);
    void RemoveAllListeners();

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

private:
    std::vector<std::pair<PointerEventType, Listener>> entries_;
};

/// A plain tap handler: `onTap` runs on PointerClick.
class TapHandler : public Component, public PointerHandler {
    VEYRA_COMPONENT(TapHandler)
public:
    std::function<void()> onTap;
    bool HandlesPointerEvent(PointerEventType type) const override { return type == PointerEventType::PointerClick; }
    void OnPointerEvent(PointerEventType, PointerEventData&) override {
        if (onTap) onTap();
    }
};

/// The nearest object from `o` up that has an enabled handler for `type`, or null.
GameObject* FindEventHandler(GameObject* o, PointerEventType type);
/// Sends `type` to every enabled handler on `o` itself. False when it has none.
bool ExecuteEvent(GameObject* o, PointerEventType type, PointerEventData& data);

/// Everything under `screenPoint`, front-most first.
std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
/// Centre of the object's rect on screen, or nothing when it has no rect.
std::optional<glm::vec2> ScreenCenterOf(GameObject* o);
/// True when the front-most hit at `point` is neither `target` nor inside it.
bool IsBlockedAt(GameObject* target, glm::vec2 point);

/// Turns the frame's touches into pointer events. One per engine (see `InstallUi`).
class UiSystem {
public:
    /// Movement in pixels from the press point beyond which a press becomes a drag (and
    /// no longer clicks): 10 px, about 1.5 mm on a phone.
    static constexpr float kDragThreshold = 10.0f;

    /// The system installed on the running engine, or null.
    static UiSystem* Current();

    /// Reads the touches of this frame and sends the events (engine input phase).
    void ProcessPointer();
    /// The object that took the last press (fields read it to know they have focus).
    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* o) { selected_ = o; }
    /// The live state of a finger, if it is down.
    const PointerEventData* Pointer(int fingerId) const;

private:
    friend void InstallUi(Engine& engine);
    void Press(PointerEventData& p);
    void Move(PointerEventData& p);
    void Release(PointerEventData& p, bool cancelled);

    std::vector<PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

/// Adds the input-phase pointer processing and the render-phase drawing to `engine`, and
/// makes its UiSystem current for the engine's lifetime.
void InstallUi(Engine& engine);

}  // namespace veyra
