#pragma once
/// One 2D physics world, carried by a level's root object.
///
/// Every Rigidbody2D, Collider2D and HingeJoint2D below the root belongs to the nearest
/// PhysicsWorld2D above it. Positions are measured in the root's own frame, in physics
/// units of `kUnitsPerPhysicsUnit` (130) of the root's local units, whatever the window:
/// in a level laid out in interface reference units, 0.2 physics units are 26 of them.
///
/// Each frame, first in the Update phase, the world runs fixed steps of `kFixedStep`
/// (1/64 s) for the scaled time that has passed. Each step:
///  1. creates and destroys the bodies, fixtures and joints asked for since the last step
///     (components never touch the simulation directly, so a callback may switch things
///     on and off freely);
///  2. moves bodies whose objects were moved by other code to their objects' poses;
///  3. steps the simulation;
///  4. writes every dynamic or kinematic body's pose into its object's local transform;
///  5. calls the buffered contact callbacks (see Contact2D.h), begins and ends in the order
///     they happened, then the stays, by creation order of the colliders.
/// The same scene stepped the same way gives the same poses, bit for bit.
///
/// @warning A world that is switched off (its object hidden) does not step: its bodies
/// hold still and no callbacks come.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {

class Rigidbody2D;
class Collider2D;
class HingeJoint2D;

class PhysicsWorld2D : public Component {
    VEYRA_COMPONENT(PhysicsWorld2D)
public:
    /// Local units of the root per physics unit.
    static constexpr float kUnitsPerPhysicsUnit = 130.0f;
    /// Seconds per physics step.
    static constexpr float kFixedStep = 1.0f / 64.0f;
    /// Steps run at most per frame; time beyond that is dropped (a long stall).
    static constexpr int kMaxStepsPerFrame = 8;

    /// Physics units per second squared.
    glm::vec2 gravity{0.0f, -9.81f};

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    /// The world that `object` belongs to: the nearest one on it or above it, or null.
    static PhysicsWorld2D* Of(const GameObject* object);

    /// A world-space point (screen pixels for interface objects) in physics units.
    glm::vec2 ToPhysics(glm::vec3 worldPoint) const;
    /// A point in physics units back to world space (z of the root).
    glm::vec3 FromPhysics(glm::vec2 physicsPoint) const;
    /// The object's position in physics units.
    glm::vec2 PositionOf(const GameObject* object) const;

    /// Runs one fixed step now (tests and benchmarks; the frame does this on its own).
    void Step();
    /// Steps run so far.
    uint64_t StepCount() const { return stepCount_; }

    int ExecutionOrder() const override { return -10000; }
    void Update() override;
    void OnDestroy() override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(gravity)); }

    // --- used by the physics components ---
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    double accumulator_ = 0.0;
    uint64_t stepCount_ = 0;
};

/// Registers the 2D physics components.
void RegisterPhysics2dComponents();

}  // namespace veyra
