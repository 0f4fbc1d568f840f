#pragma once
/// An endless drift: from where it starts, the object glides 1600 units against its own up
/// direction over 10 s (in-out sine), jumps back to its start and glides again, until it is
/// destroyed.

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class MoveLocalY : public Component {
    VEYRA_COMPONENT(MoveLocalY)
public:
    static constexpr float kDistance = 1600.0f;
    static constexpr float kSeconds = 10.0f;

    void OnStarted() override;
};

}  // namespace veyra::game
