#pragma once
/// The drag of one item-bar slot. For now it only keeps the slot's sound kind and its rest
/// position; dragging items onto the room comes later.

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/core/DragSoundType.h"

namespace veyra::game {

class Draggable : public Component {
    VEYRA_COMPONENT(Draggable)
public:
    /// The name of the drop target being judged ("" when none).
    static inline std::string target;
    /// A slot press or drag is under way.
    static inline bool isMoving = false;

    /// The press and release sounds of the item in the slot.
    DragSoundType soundType = DragSoundType::WhiskeyGlass;
    /// Where the slot rests (local position), recorded by `SetDefaultPosition`.
    glm::vec3 defaultPosition{0.0f};

    void SetDefaultPosition();
};

}  // namespace veyra::game
