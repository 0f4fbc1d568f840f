#pragma once
/// Pins the Rigidbody2D of its object to a fixed point of the world, about which the body
/// can turn freely.
///
/// The pin is `connectedAnchor`, in physics units of the world's root frame (see
/// PhysicsWorld2D.h); the body is held at the point of itself that lies there when the
/// joint is made (the step after the component is switched on). Destroying or switching
/// off the component frees the body at the next step; a body with several hinges is held
/// by all of them.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace veyra {


class HingeJoint2D : public Component {
    VEYRA_COMPONENT(HingeJoint2D)
public:
    glm::vec2 connectedAnchor{0.0f};

    /// True once the simulation holds the joint.
    bool IsSimulated() const;
    PhysicsWorld2D* World() const { return world_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(connectedAnchor)); }

private:
    Ref<PhysicsWorld2D> world_;
};

}  // namespace veyra
