#pragma once
/// A body of the 2D physics world its object belongs to (see PhysicsWorld2D.h).
///
/// The colliders on the same object make up its shape. Its pose follows the simulation:
/// after each step a dynamic or kinematic body writes its object's local position (x, y)
/// and z rotation; z, scale and the other angles stay as they are.
///
/// The fields are read when the body is made (the step after the component is switched
/// on); call `Refresh` after changing them later. Velocities can be set at any time.
///
/// @warning Moving the object by other code teleports the body at the next step, but only
/// moves of the object itself are seen, not moves of its parents below the world's root.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Registry.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace veyra {


enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
VEYRA_ENUM_NAMES(BodyType2D, Dynamic, Kinematic, Static)

class Rigidbody2D : public Component {
    VEYRA_COMPONENT(Rigidbody2D)
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    /// Total mass; the colliders' shapes only place it (0: from the shapes at density 1).
    float mass = 1.0f;
    float gravityScale = 1.0f;
    /// Damping of linear and angular velocity (per second).
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    /// Constraints: hold x or y where the body was made, or keep its angle.
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;

    /// Physics units per second; the value set last when the body is not made yet.
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 v);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// True once the simulation holds the body.
    bool IsSimulated() const;
    /// Makes the body again from the fields at the next step (velocity is kept).
    void Refresh();

    PhysicsWorld2D* World() const { return world_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& f) override;

private:
    friend struct PhysicsWorld2DImplAccess;
    Ref<PhysicsWorld2D> world_;
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
};

}  // namespace veyra
