/*
 * Connects the physics components to the simulation without changing its shapes or joints
 * directly. Switching a component on or off, or refreshing it, only marks it in its world's
 * `Impl`, and the next step compares the marks with what exists and makes or removes bodies,
 * fixtures and joints. Velocities are the exception: they go straight to the Box2D body when there
 * is one, and to a stored copy otherwise.
 */
#include "engine/core/Registry.h"
#include "engine/log/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/WorldImpl.h"
#include "engine/ui/RectTransform.h"

namespace veyra {
namespace {

/// The world of `c`'s object, remembered in `world`; a warning when there is none.
PhysicsWorld2D* Join(Component* c, Ref<PhysicsWorld2D>& world) {
    // The search up the parents runs only while `world` is empty, so a component switched off and
    // on again keeps the world it joined while that world lives.
    if (!world) world = PhysicsWorld2D::Of(c->gameObject());
    if (!world) LogWarning(std::string(c->TypeName()) + " outside any PhysicsWorld2D: " + c->gameObject()->Path());
    return world.Get();
}

// A plain mark lets the next step decide by whether the component is still wanted; `force` also
// rebuilds one that is wanted and already exists, which is how changed fields get read.
void Touch(Component* c, Ref<PhysicsWorld2D>& world, bool force = false) {
    if (PhysicsWorld2D* w = world.Get()) {
        if (force)
            w->impl().ForceRecreate(c);
        else
            w->impl().MarkDirty(c);
    }
}

}  // namespace

// --- Rigidbody2D ---

void Rigidbody2D::OnEnable() {
    if (Join(this, world_)) Touch(this, world_);
}
void Rigidbody2D::OnDisable() {
    // Nothing is destroyed here: the next step finds the component no longer enabled and removes
    // its body.
    Touch(this, world_);
}
void Rigidbody2D::Refresh() {
    Touch(this, world_, true);
}

bool Rigidbody2D::IsSimulated() const {
    PhysicsWorld2D* w = world_.Get();
    return w && w->impl().BodyOf(InstanceId());
}

// The simulated value wins while a body exists; before that, and after the body is gone, the
// stored one answers.
glm::vec2 Rigidbody2D::Velocity() const {
    if (PhysicsWorld2D* w = world_.Get())
        if (b2Body* b = w->impl().BodyOf(InstanceId())) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(glm::vec2 v) {
    // Stored even without a body, because `UpdateBody` starts a new body with this velocity.
    velocity_ = v;
    if (PhysicsWorld2D* w = world_.Get())
        if (b2Body* b = w->impl().BodyOf(InstanceId())) {
            b->SetLinearVelocity({v.x, v.y});
            // Box2D's setter wakes a sleeping body only for a non-zero velocity, so the wake is
            // explicit.
            b->SetAwake(true);
        }
}

float Rigidbody2D::AngularVelocity() const {
    if (PhysicsWorld2D* w = world_.Get())
        if (b2Body* b = w->impl().BodyOf(InstanceId())) return glm::degrees(b->GetAngularVelocity());
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (PhysicsWorld2D* w = world_.Get())
        if (b2Body* b = w->impl().BodyOf(InstanceId())) {
            b->SetAngularVelocity(glm::radians(degreesPerSecond));
            b->SetAwake(true);
        }
}

// Only settings are visited; the current velocities are not.
void Rigidbody2D::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(bodyType));
    f.Field(VEYRA_FIELD(mass));
    f.Field(VEYRA_FIELD(gravityScale));
    f.Field(VEYRA_FIELD(linearDamping));
    f.Field(VEYRA_FIELD(angularDamping));
    f.Field(VEYRA_FIELD(freezePositionX));
    f.Field(VEYRA_FIELD(freezePositionY));
    f.Field(VEYRA_FIELD(freezeRotation));
}

// --- colliders ---

void Collider2D::OnEnable() {
    if (Join(this, world_)) Touch(this, world_);
}
void Collider2D::OnDisable() {
    Touch(this, world_);
}
void Collider2D::Refresh() {
    Touch(this, world_, true);
}

bool Collider2D::IsSimulated() const {
    PhysicsWorld2D* w = world_.Get();
    return w && w->impl().HasCollider(InstanceId());
}

void Collider2D::ReflectCollider(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(isTrigger));
    f.Field(VEYRA_FIELD(offset));
    f.Field(VEYRA_FIELD(density));
    f.Field(VEYRA_FIELD(friction));
    f.Field(VEYRA_FIELD(restitution));
}

std::vector<std::vector<glm::vec2>> BoxCollider2D::Parts() const {
    glm::vec2 s = size;
    // One non-positive side replaces both, so {100, 0} takes the whole rect size. Without a
    // RectTransform the box keeps its size and may end up with no area, which `UpdateCollider`
    // skips with a warning.
    if (s.x <= 0.0f || s.y <= 0.0f)
        if (RectTransform* rt = GetRect(gameObject())) s = rt->Rect().Size();
    glm::vec2 h = s * 0.5f;
    // Corners run counter-clockwise: size {100, 40} gives (-50, -20), (50, -20), (50, 20), (-50,
    // 20). `offset` is added later, in `UpdateCollider`.
    return {{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
}

void BoxCollider2D::Reflect(FieldVisitor& f) {
    ReflectCollider(f);
    f.Field(VEYRA_FIELD(size));
}

void CircleCollider2D::Reflect(FieldVisitor& f) {
    ReflectCollider(f);
    f.Field(VEYRA_FIELD(radius));
}

std::vector<std::vector<glm::vec2>> PolygonCollider2D::Parts() const {
    // Fewer than 3 points also pass through here and are skipped when the fixtures are made.
    if (points.size() <= static_cast<size_t>(b2_maxPolygonVertices)) return {points};
    std::vector<std::vector<glm::vec2>> fan;
    // Nine points give seven triangles: (0, 1, 2), (0, 2, 3) and so on up to (0, 7, 8).
    for (size_t i = 1; i + 1 < points.size(); ++i) fan.push_back({points[0], points[i], points[i + 1]});
    return fan;
}

void PolygonCollider2D::Reflect(FieldVisitor& f) {
    ReflectCollider(f);
    f.Field(VEYRA_FIELD(points));
}

// --- HingeJoint2D ---

void HingeJoint2D::OnEnable() {
    // The order in which hinge and body are switched on does not matter: a hinge without a body
    // makes no joint, and `UpdateBody` marks it again once the body exists.
    if (Join(this, world_)) Touch(this, world_);
}
void HingeJoint2D::OnDisable() {
    Touch(this, world_);
}

bool HingeJoint2D::IsSimulated() const {
    PhysicsWorld2D* w = world_.Get();
    return w && w->impl().HasJoint(InstanceId());
}

// --- registration ---

void RegisterPhysics2dComponents() {
    ComponentRegistry::Register<PhysicsWorld2D>();
    ComponentRegistry::Register<Rigidbody2D>();
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    ComponentRegistry::Register<HingeJoint2D>();
}

}  // namespace veyra
