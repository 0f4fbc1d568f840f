#pragma once
/// The drag of one item-bar slot onto the room or onto the open close-up.
///
/// The drop is judged at the finger by the front-most element tagged "ItemSprite" (the open
/// close-up's drop area: its `CanMix`) or "Object" (a hotspot of the shown view: the view's
/// `CanMix`, and only while no close-up is open); untagged elements are passed over. An
/// accepted drop flies the slot into the target and runs the receiver's `Mix` 0.5 s later;
/// anything else returns the slot in 0.2 s and clears the selection.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DragSoundType.h"

namespace veyra::game {

class Draggable : public Component, public PointerHandler {
    VEYRA_COMPONENT(Draggable)
public:
    static constexpr float kLiftScale = 1.5f;
    /// The frame after a use on the close-up: 76/255, not quite the 0.3 of a resting slot.
    static constexpr float kAfterCloseUpAlpha = 76.0f / 255.0f;

    /// The name of the drop target being judged ("ItemSprite" for the close-up; "" when none).
    static inline std::string target;
    /// A slot press or drag is under way.
    static inline bool isMoving = false;

    /// The press and release sounds of the item in the slot.
    DragSoundType soundType = DragSoundType::WhiskeyGlass;
    /// Where the slot rests (local position).
    glm::vec3 defaultPosition{0.0f};

    /// Records the resting position (after the bar's layout moved).
    void SetDefaultPosition();

    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
    void OnCreated() override;

private:
    void OnDragBegin();
    void OnDragMove(const PointerEventData& data);
    void OnDragEnd(const PointerEventData& data);
    void Fly(glm::vec3 worldTarget);
    void Cancel();
    /// Back at rest, scale 1; `stopTweens` ends the flight first.
    void PutBack(bool stopTweens = true);
    bool positionTaken_ = false;
};

}  // namespace veyra::game
