#pragma once
/// Shapes of the 2D physics world: boxes, circles and polygons, solid or triggers.
///
/// A collider belongs to the Rigidbody2D on its own object; without one it is a static
/// shape at its object's pose. Sizes are in the object's local units (the root's units
/// scaled by the object's scale), `offset` moves the shape in the same units.
///
/// A trigger takes part in no collision response; it only reports overlaps. Contact
/// callbacks go to the components of the collider's object (see Contact2D.h).
///
/// The fields are read when the shape is made (the step after the component is switched
/// on); call `Refresh` after changing them later.

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace veyra {


class Collider2D : public Component {
public:
    bool isTrigger = false;
    glm::vec2 offset{0.0f};
    /// Density only spreads the body's mass over its shapes (see Rigidbody2D::mass).
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;

    /// Makes the shape again from the fields at the next step.
    void Refresh();
    /// True once the simulation holds the shape.
    bool IsSimulated() const;
    PhysicsWorld2D* World() const { return world_.Get(); }

    /// The outline in local units: one convex polygon per part (a circle: none).
    virtual std::vector<std::vector<glm::vec2>> Parts() const = 0;
    /// Circle radius in local units (0 for other shapes).
    virtual float CircleRadius() const { return 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ReflectCollider(FieldVisitor& f);

private:
    Ref<PhysicsWorld2D> world_;
};

/// A rectangle centred on the object (plus `offset`). A zero size takes the object's
/// RectTransform size when it has one.
class BoxCollider2D : public Collider2D {
    VEYRA_COMPONENT(BoxCollider2D)
public:
    glm::vec2 size{0.0f};
    std::vector<std::vector<glm::vec2>> Parts() const override;
    void Reflect(FieldVisitor& f) override;
};

/// A circle centred on the object (plus `offset`).
class CircleCollider2D : public Collider2D {
    VEYRA_COMPONENT(CircleCollider2D)
public:
    float radius = 50.0f;
    std::vector<std::vector<glm::vec2>> Parts() const override { return {}; }
    float CircleRadius() const override { return radius; }
    void Reflect(FieldVisitor& f) override;
};

/// A polygon through `points` (local units, in order). Up to 8 points make one convex
/// shape (their convex hull); more are split into a fan of triangles from the first point,
/// which is right for convex outlines and for outlines that the first point sees whole.
class PolygonCollider2D : public Collider2D {
    VEYRA_COMPONENT(PolygonCollider2D)
public:
    std::vector<glm::vec2> points;
    std::vector<std::vector<glm::vec2>> Parts() const override;
    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra
