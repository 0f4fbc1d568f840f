/*
 * Runs a Box2D world in fixed steps and keeps it matched to the components. Each step first turns
 * the marked components into bodies, fixtures and joints, then moves bodies whose objects were
 * moved from outside, simulates, and writes the new poses back to the transforms. Contacts
 * reported by Box2D are only buffered meanwhile; handlers run at the end of the step, when Box2D
 * is no longer locked and the poses are final. Records are keyed by component instance id, which
 * still finds them after the component itself is destroyed.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/physics2d/WorldImpl.h"
#include "engine/time/Time.h"

namespace veyra {
namespace {

// Positions are divided by this on the way into Box2D and multiplied by it on the way out.
constexpr float kUnits = PhysicsWorld2D::kUnitsPerPhysicsUnit;
/// Moves of an object smaller than this (local units, degrees) are float noise, not moves.
constexpr float kMoveTolerance = 1e-3f;
constexpr float kTurnTolerance = 1e-3f;

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}

}  // namespace

// --- the component ---

PhysicsWorld2D::PhysicsWorld2D() : impl_(std::make_unique<Impl>(*this)) {}
// Defined here because destroying `impl_` needs the complete `Impl` type.
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Of(const GameObject* object) {
    return object ? object->GetComponentInParent<PhysicsWorld2D>() : nullptr;
}

glm::vec2 PhysicsWorld2D::ToPhysics(glm::vec3 worldPoint) const {
    // The 1 in the fourth component makes the matrix apply its translation, as a point needs.
    glm::vec4 p = glm::inverse(transform().WorldMatrix()) * glm::vec4(worldPoint, 1.0f);
    return glm::vec2(p.x, p.y) / kUnits;
}

glm::vec3 PhysicsWorld2D::FromPhysics(glm::vec2 physicsPoint) const {
    return glm::vec3(transform().WorldMatrix() * glm::vec4(physicsPoint * kUnits, 0.0f, 1.0f));
}

glm::vec2 PhysicsWorld2D::PositionOf(const GameObject* object) const {
    return object ? ToPhysics(object->transform().Position()) : glm::vec2(0.0f);
}

void PhysicsWorld2D::Step() {
    // Counted up before the call, so each step has its own index; `beganAt` relies on that to tell
    // new contacts from old ones.
    impl_->Step(kFixedStep, ++stepCount_);
}

void PhysicsWorld2D::Update() {
    accumulator_ += Time::DeltaTime();
    int steps = 0;
    // The small margin keeps rounding in the accumulator from delaying a step that is due.
    while (accumulator_ + 1e-9 >= kFixedStep && steps < kMaxStepsPerFrame) {
        Step();
        accumulator_ -= kFixedStep;
        ++steps;
    }
    // After the maximum number of steps the remaining time is dropped, so a long frame slows the
    // simulation down instead of leaving a backlog for the next frames.
    if (steps == kMaxStepsPerFrame) accumulator_ = 0.0;
}

void PhysicsWorld2D::OnDestroy() {
    accumulator_ = 0.0;
}

// --- the simulation ---

PhysicsWorld2D::Impl::Impl(PhysicsWorld2D& o) : owner(o), world(b2Vec2(0.0f, -9.81f)) {
    // The gravity given to the constructor is only a start value; `Step` sets the owner's before
    // simulating.
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A static body without fixtures at the root frame's origin, which serves as the fixed side of
    // every hinge.
    ground = world.CreateBody(&def);
}

PhysicsWorld2D::Impl::~Impl() {
    // Detached first, so that Box2D cannot call back while the members are being destroyed.
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

void PhysicsWorld2D::Impl::MarkDirty(Component* component) {
    // Several marks before a step leave one entry. The `Ref` reads as null if the component is
    // destroyed meanwhile, and the id then still leads to the record to remove.
    if (component) dirty_[component->InstanceId()] = Ref<Component>(component);
}

void PhysicsWorld2D::Impl::ForceRecreate(Component* component) {
    if (!component) return;
    MarkDirty(component);
    force_.insert(component->InstanceId());
}

b2Body* PhysicsWorld2D::Impl::BodyOf(uint64_t rigidbodyId) const {
    auto it = bodies_.find(rigidbodyId);
    return it == bodies_.end() ? nullptr : it->second.body;
}

// Gives the pose in the root's frame, using the `rootInverse_` that `Step` sets at its start. The
// angle is the direction of the object's x axis and the scale is the length of its axes: an x axis
// of (0, 2) means a quarter turn and an x scale of 2.
void PhysicsWorld2D::Impl::PoseOf(const GameObject* o, b2Vec2& position, float& angle, glm::vec2* scale) const {
    glm::mat4 m = rootInverse_ * o->transform().WorldMatrix();
    position = {m[3].x / kUnits, m[3].y / kUnits};
    angle = std::atan2(m[0].y, m[0].x);
    if (scale) *scale = {glm::length(glm::vec2(m[0])), glm::length(glm::vec2(m[1]))};
}

// Keeps the local pose as the transform returns it after a write, so the next step can tell a move
// made by other code from the simulation's own. Being local, it does not change when only a parent
// moves.
void PhysicsWorld2D::Impl::Remember(BodyRec& rec) {
    if (GameObject* o = rec.object.Get()) {
        rec.writtenPosition = o->transform().LocalPosition();
        rec.writtenAngle = o->transform().LocalEulerAngles().z;
    }
}

void PhysicsWorld2D::Impl::TeleportMoved(BodyRec& rec) {
    GameObject* o = rec.object.Get();
    if (!o || !rec.body) return;
    glm::vec3 p = o->transform().LocalPosition();
    float a = o->transform().LocalEulerAngles().z;
    if (std::abs(p.x - rec.writtenPosition.x) <= kMoveTolerance &&
        std::abs(p.y - rec.writtenPosition.y) <= kMoveTolerance && std::abs(a - rec.writtenAngle) <= kTurnTolerance)
        return;
    b2Vec2 position;
    float angle;
    PoseOf(o, position, angle);
    rec.body->SetTransform(position, angle);
    // A sleeping body would otherwise stay where it was put, without falling or reacting.
    if (rec.body->GetType() != b2_staticBody) rec.body->SetAwake(true);
    // A frozen axis now holds the new place; with the old value the step would pull the body back.
    rec.frozen = position;
    Remember(rec);
}

void PhysicsWorld2D::Impl::WriteBack(BodyRec& rec) {
    GameObject* o = rec.object.Get();
    if (!o || !rec.body) return;
    b2Vec2 p = rec.body->GetPosition();
    float angle = rec.body->GetAngle();
    glm::vec2 inRoot(p.x * kUnits, p.y * kUnits);
    GameObject* parent = o->Parent();
    glm::vec2 local = inRoot;
    float parentAngle = 0.0f;
    // Under the world's own object, root coordinates already are local ones. Any other parent
    // needs a conversion, and its angle is taken off: a body at 90 degrees under a parent at 30
    // gets a local 60.
    if (parent && parent != owner.gameObject()) {
        glm::mat4 parentInRoot = rootInverse_ * parent->transform().WorldMatrix();
        glm::vec4 q = glm::inverse(parentInRoot) * glm::vec4(inRoot, 0.0f, 1.0f);
        local = {q.x, q.y};
        parentAngle = std::atan2(parentInRoot[0].y, parentInRoot[0].x);
    }
    Transform& t = o->transform();
    glm::vec3 lp = t.LocalPosition();
    // Only x, y and the z angle belong to the simulation; depth and the other two angles are kept.
    t.SetLocalPosition({local.x, local.y, lp.z});
    glm::vec3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, glm::degrees(angle - parentAngle)});
    Remember(rec);
}

void PhysicsWorld2D::Impl::Step(float dt, uint64_t stepIndex) {
    stepIndex_ = stepIndex;
    // Must come before any pose is read or written, since `PoseOf` and `WriteBack` both use it.
    rootInverse_ = glm::inverse(owner.transform().WorldMatrix());
    world.SetGravity(ToB2(owner.gravity));
    // Runs before the simulation, so a component switched on since the last step takes part in
    // this one. Removals here can already buffer end events.
    ProcessChanges();

    for (auto& [id, rec] : bodies_) {
        TeleportMoved(rec);
        if (rec.freezeX || rec.freezeY) {
            b2Vec2 v = rec.body->GetLinearVelocity();
            // Freezing takes two parts: no speed along the axis before the step, and the position
            // put back after it, since contacts can still push the body.
            if (rec.freezeX) v.x = 0.0f;
            if (rec.freezeY) v.y = 0.0f;
            rec.body->SetLinearVelocity(v);
        }
    }
    // Colliders without a simulated rigidbody have their own static body, which follows the object
    // but is never written back.
    for (auto& [id, rec] : colliders_)
        if (rec.bodyId == 0) TeleportMoved(rec.ownBody);

    // The last two arguments are Box2D's velocity and position iterations. Contact callbacks fire
    // inside this call.
    world.Step(dt, 8, 3);

    for (auto& [id, rec] : bodies_) {
        if (rec.freezeX || rec.freezeY) {
            b2Vec2 p = rec.body->GetPosition();
            if (rec.freezeX) p.x = rec.frozen.x;
            if (rec.freezeY) p.y = rec.frozen.y;
            rec.body->SetTransform(p, rec.body->GetAngle());
        }
        // `dynamic` here means not static, so kinematic bodies are written back too.
        if (rec.dynamic) WriteBack(rec);
    }

    // Taken out of the member first, so the loop over them does not depend on `events_` while
    // handlers run.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& e : events) Dispatch(e);
    // Stays: pairs still touching that did not begin in this step, by creation order.
    std::vector<std::pair<uint64_t, uint64_t>> stays;
    // A pair that began in step 5 gets `OnContact` in step 5 and its first stay in step 6. Keys
    // are collected first, which keeps handlers out of the loop over `pairs_`.
    for (auto& [key, pair] : pairs_)
        if (pair.count > 0 && pair.beganAt != stepIndex_) stays.push_back(key);
    for (auto& [a, b] : stays) {
        if (!colliders_.count(a) || !colliders_.count(b)) continue;
        Contact2D sa = Side(a), sb = Side(b);
        sa.isTrigger = sb.isTrigger = sa.isTrigger || sb.isTrigger;
        Send(sa, sb, 1);
        Send(sb, sa, 1);
    }
}

// Brings the simulation in line with the marked components: bodies first, then the colliders and
// hinges that attach to them. Updating a body marks its colliders and hinges again, so batches are
// taken until none is left. For example, adding a rigidbody to an object with a static collider
// makes the body in one pass and moves the collider onto it in the next.
void PhysicsWorld2D::Impl::ProcessChanges() {
    std::set<uint64_t> massDirty;
    while (!dirty_.empty()) {
        std::map<uint64_t, Ref<Component>> batch = std::move(dirty_);
        dirty_.clear();
        std::set<uint64_t> force = std::move(force_);
        force_.clear();
        auto forced = [&](uint64_t id) { return force.count(id) != 0; };
        for (auto& [id, ref] : batch) {
            Component* c = ref.Get();
            auto* rb = dynamic_cast<Rigidbody2D*>(c);
            // A destroyed component has no type left to ask, so the map that holds its id tells
            // what it was.
            if (rb || (!c && bodies_.count(id))) UpdateBody(id, rb, forced(id));
        }
        for (auto& [id, ref] : batch) {
            Component* c = ref.Get();
            auto* col = dynamic_cast<Collider2D*>(c);
            if (col || (!c && colliders_.count(id))) {
                UpdateCollider(id, col, forced(id));
                auto it = colliders_.find(id);
                if (it != colliders_.end() && it->second.bodyId) massDirty.insert(it->second.bodyId);
            }
        }
        for (auto& [id, ref] : batch) {
            Component* c = ref.Get();
            auto* h = dynamic_cast<HingeJoint2D*>(c);
            if (h || (!c && joints_.count(id))) UpdateJoint(id, h, forced(id));
        }
        // Adds bodies that are new or have lost a fixture.
        for (uint64_t id : pendingMass_) massDirty.insert(id);
        pendingMass_.clear();
    }
    // Done once per body after the last pass, when its set of fixtures is final. Ids of bodies
    // removed meanwhile are ignored.
    for (uint64_t id : massDirty) ApplyMass(id);
}

namespace {
bool Wanted(const Component* c) {
    return c && !c->IsDestroying() && c->IsActiveAndEnabled();
}
}  // namespace

// Removes the body when it is unwanted or must be rebuilt, then makes one if it is wanted and
// missing. One that is wanted and unforced stays untouched.
void PhysicsWorld2D::Impl::UpdateBody(uint64_t id, Rigidbody2D* rb, bool force) {
    bool want = Wanted(rb);
    auto it = bodies_.find(id);
    if (it != bodies_.end() && (!want || force)) {
        if (rb) {
            b2Vec2 v = it->second.body->GetLinearVelocity();
            // Saves the motion in the component before the body goes, so a refresh, or switching
            // off and on, carries on at the same speed.
            rb->SetVelocity({v.x, v.y});
            rb->SetAngularVelocity(glm::degrees(it->second.body->GetAngularVelocity()));
        }
        DestroyBody(id);
        it = bodies_.end();
    }
    if (it != bodies_.end() || !want) return;

    GameObject* o = rb->gameObject();
    BodyRec rec;
    rec.object = o;
    rec.rigidbody = rb;
    b2BodyDef def;
    def.type = rb->bodyType == BodyType2D::Dynamic     ? b2_dynamicBody
               : rb->bodyType == BodyType2D::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody;
    PoseOf(o, def.position, def.angle);
    // No body exists at this point, so this reads the stored velocity.
    glm::vec2 v = rb->Velocity();
    def.linearVelocity = ToB2(v);
    def.angularVelocity = glm::radians(rb->AngularVelocity());
    def.linearDamping = rb->linearDamping;
    def.angularDamping = rb->angularDamping;
    def.gravityScale = rb->gravityScale;
    def.fixedRotation = rb->freezeRotation;
    def.userData.pointer = static_cast<uintptr_t>(id);
    rec.body = world.CreateBody(&def);
    rec.dynamic = def.type != b2_staticBody;
    rec.freezeX = rb->freezePositionX;
    rec.freezeY = rb->freezePositionY;
    rec.frozen = def.position;
    Remember(rec);
    bodies_.emplace(id, rec);
    // Colliders and hinges of the object move onto the new body.
    for (Collider2D* c : o->GetComponents<Collider2D>()) ForceRecreate(c);
    // A plain mark is enough for hinges: Box2D destroyed their joint with the old body, and
    // `UpdateJoint` rebuilds a missing joint. A collider on its own static body looks complete, so
    // it has to be forced.
    for (HingeJoint2D* h : o->GetComponents<HingeJoint2D>()) MarkDirty(h);
    // Gives a body without colliders its mass as well.
    pendingMass_.insert(id);
}

void PhysicsWorld2D::Impl::DestroyBody(uint64_t id) {
    auto it = bodies_.find(id);
    if (it == bodies_.end()) return;
    b2Body* body = it->second.body;
    world.DestroyBody(body);  // ends its contacts (buffered) and says goodbye to its joints
    // Box2D freed the fixtures with the body, so the records are dropped without destroying them
    // again. This must follow `DestroyBody`, whose end events still read the records through
    // `Side`.
    for (auto c = colliders_.begin(); c != colliders_.end();) {
        if (c->second.bodyId == id) {
            MarkDirty(c->second.collider.Get());  // made again, alone or on a new body
            c = colliders_.erase(c);
        } else {
            ++c;
        }
    }
    bodies_.erase(id);
}

// Makes, removes or rebuilds the fixtures of one collider by the same rule as `UpdateBody`.
void PhysicsWorld2D::Impl::UpdateCollider(uint64_t id, Collider2D* c, bool force) {
    bool want = Wanted(c);
    if (colliders_.count(id) && (!want || force)) DestroyCollider(id);
    if (colliders_.count(id) || !want) return;

    GameObject* o = c->gameObject();
    ColliderRec rec;
    rec.collider = c;
    rec.object = o;
    // Kept for end events that come after the object is destroyed.
    rec.tag = o->tag;
    rec.trigger = c->isTrigger;
    b2Body* body = nullptr;
    // The rigidbody must have a body in the simulation; with one that is switched off, the
    // collider becomes static.
    if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>(); rb && bodies_.count(rb->InstanceId())) {
        rec.bodyId = rb->InstanceId();
        body = bodies_[rec.bodyId].body;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        PoseOf(o, def.position, def.angle);
        rec.ownBody.object = o;
        rec.ownBody.body = body = world.CreateBody(&def);
        Remember(rec.ownBody);
    }
    b2Vec2 unused;
    float unusedAngle;
    glm::vec2 scale;
    PoseOf(o, unused, unusedAngle, &scale);
    // Turns local units into physics units per axis, so an object scaled by 2 has a shape twice as
    // large.
    glm::vec2 toPhysics = scale / kUnits;

    b2FixtureDef fd;
    fd.isSensor = c->isTrigger;
    fd.density = c->density;
    fd.friction = c->friction;
    fd.restitution = c->restitution;
    // The contact callbacks find the collider again by this id.
    fd.userData.pointer = static_cast<uintptr_t>(id);
    if (float r = c->CircleRadius(); r > 0.0f) {
        b2CircleShape shape;
        shape.m_p = ToB2(c->offset * toPhysics);
        // A circle cannot be stretched, so the larger scale counts: radius 10 at scale {2, 3} acts
        // as 30 local units.
        shape.m_radius = r * std::max(toPhysics.x, toPhysics.y);
        fd.shape = &shape;
        rec.fixtures.push_back(body->CreateFixture(&fd));
    }
    for (const auto& part : c->Parts()) {
        if (part.size() < 3 || part.size() > b2_maxPolygonVertices) continue;
        std::vector<b2Vec2> points;
        for (glm::vec2 p : part) points.push_back(ToB2((p + c->offset) * toPhysics));
        float area = 0.0f;
        // Sums to twice the signed area, so points in a line give about 0 and either winding
        // passes the test below.
        for (size_t i = 0; i < points.size(); ++i) area += b2Cross(points[i], points[(i + 1) % points.size()]);
        if (std::abs(area) < 1e-4f) continue;  // degenerate: Box2D would assert
        b2PolygonShape shape;
        shape.Set(points.data(), static_cast<int32>(points.size()));
        fd.shape = &shape;
        rec.fixtures.push_back(body->CreateFixture(&fd));
    }
    // The record is stored even without fixtures, so a later plain mark does not build the
    // collider and warn again.
    if (rec.fixtures.empty()) LogWarning(std::string("A collider with no area on ") + o->Path());
    colliders_.emplace(id, std::move(rec));
}

void PhysicsWorld2D::Impl::DestroyCollider(uint64_t id) {
    auto it = colliders_.find(id);
    if (it == colliders_.end()) return;
    ColliderRec& rec = it->second;
    if (rec.bodyId) {
        if (b2Body* body = BodyOf(rec.bodyId)) {
            // The body is shared with other colliders, so only this one's fixtures go, and the
            // mass has to be spread again.
            for (b2Fixture* f : rec.fixtures) body->DestroyFixture(f);
            pendingMass_.insert(rec.bodyId);
        }
    } else if (rec.ownBody.body) {
        world.DestroyBody(rec.ownBody.body);
    }
    // Erased last, because destroying fixtures can end contacts, and `EndContact` still reads this
    // record.
    colliders_.erase(it);
}

// A hinge needs a simulated body on its object. The joint is rebuilt when forced, when it was lost
// with its body, or when the object's rigidbody is a different one.
void PhysicsWorld2D::Impl::UpdateJoint(uint64_t id, HingeJoint2D* h, bool force) {
    bool want = Wanted(h);
    b2Body* body = nullptr;
    uint64_t bodyId = 0;
    if (want) {
        Rigidbody2D* rb = h->gameObject()->GetComponent<Rigidbody2D>();
        bodyId = rb ? rb->InstanceId() : 0;
        body = BodyOf(bodyId);
        want = body != nullptr;
    }
    auto it = joints_.find(id);
    if (it != joints_.end() && (!want || force || !it->second.joint || it->second.bodyId != bodyId)) {
        if (it->second.joint) world.DestroyJoint(it->second.joint);
        joints_.erase(it);
        it = joints_.end();
    }
    if (it != joints_.end() || !want) return;
    b2RevoluteJointDef def;
    // Box2D works out the anchor on each body from its current pose, which pins the body at the
    // point that lies on `connectedAnchor` now.
    def.Initialize(ground, body, ToB2(h->connectedAnchor));
    JointRec rec;
    rec.hinge = h;
    rec.bodyId = bodyId;
    rec.joint = world.CreateJoint(&def);
    joints_.emplace(id, rec);
}

// Sets the body's total mass to `mass`, using the densities only for the centre and the spread. A
// `mass` of zero or less leaves the body's mass data as it is.
void PhysicsWorld2D::Impl::ApplyMass(uint64_t rigidbodyId) {
    auto it = bodies_.find(rigidbodyId);
    if (it == bodies_.end() || it->second.body->GetType() != b2_dynamicBody) return;
    Rigidbody2D* rb = it->second.rigidbody.Get();
    if (!rb || rb->mass <= 0.0f) return;
    b2Body* body = it->second.body;
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    if (md.mass > 0.0f) {
        float k = rb->mass / md.mass;
        // At a fixed shape, inertia grows with mass: fixtures weighing 4 with inertia 2 and a
        // `mass` of 10 give a factor of 2.5 and an inertia of 5.
        md.I *= k;
    } else {
        // No fixture adds mass, so the centre is the object's origin and the inertia a quarter of
        // the mass, which lets the body still turn.
        md.center = {0.0f, 0.0f};
        md.I = rb->mass * 0.25f;
    }
    md.mass = rb->mass;
    body->SetMassData(&md);
}

// --- contacts ---

Contact2D PhysicsWorld2D::Impl::Side(uint64_t id) const {
    // An unknown id gives an empty side, whose null object makes `Send` skip it.
    Contact2D side;
    auto it = colliders_.find(id);
    if (it == colliders_.end()) return side;
    const ColliderRec& rec = it->second;
    side.collider = rec.collider;
    side.gameObject = rec.object;
    GameObject* o = rec.object.Get();
    // The live tag is preferred; the copy serves once the object is gone.
    side.tag = o ? o->tag : rec.tag;
    side.isTrigger = rec.trigger;
    return side;
}

void PhysicsWorld2D::Impl::BeginContact(b2Contact* contact) {
    uint64_t a = contact->GetFixtureA()->GetUserData().pointer;
    uint64_t b = contact->GetFixtureB()->GetUserData().pointer;
    // Parts of one collider do not count as touching each other.
    if (a == b) return;
    // The smaller id goes first, so (7, 3) and (3, 7) are the same pair.
    auto key = std::minmax(a, b);
    PairRec& pair = pairs_[{key.first, key.second}];
    if (pair.count++ > 0) return;  // another part of the same two colliders
    pair.beganAt = stepIndex_;
    Event e{Event::Begin, key.first, key.second, Side(key.first), Side(key.second)};
    // Both sides report a trigger when either collider is one.
    e.sideA.isTrigger = e.sideB.isTrigger = e.sideA.isTrigger || e.sideB.isTrigger;
    events_.push_back(std::move(e));
}

void PhysicsWorld2D::Impl::EndContact(b2Contact* contact) {
    uint64_t a = contact->GetFixtureA()->GetUserData().pointer;
    uint64_t b = contact->GetFixtureB()->GetUserData().pointer;
    auto key = std::minmax(a, b);
    auto it = pairs_.find({key.first, key.second});
    if (it == pairs_.end()) return;
    // With two triangles of a polygon touching, the count falls from 2 to 1 without an event, and
    // only the drop to 0 ends the contact.
    if (--it->second.count > 0) return;
    pairs_.erase(it);
    Event e{Event::End, key.first, key.second, Side(key.first), Side(key.second)};
    e.sideA.isTrigger = e.sideB.isTrigger = e.sideA.isTrigger || e.sideB.isTrigger;
    events_.push_back(std::move(e));
}

void PhysicsWorld2D::Impl::SayGoodbye(b2Joint* joint) {
    for (auto& [id, rec] : joints_)
        if (rec.joint == joint) {
            // Box2D frees the joint right after this call, so the pointer is cleared to keep
            // `UpdateJoint` from destroying it again.
            rec.joint = nullptr;
            MarkDirty(rec.hinge.Get());
        }
}

void PhysicsWorld2D::Impl::Dispatch(const Event& e) {
    // Codes for `Send`: 0 begins, 1 stays, 2 ends.
    int what = e.kind == Event::Begin ? 0 : 2;
    Send(e.sideA, e.sideB, what);
    Send(e.sideB, e.sideA, what);
}

void PhysicsWorld2D::Impl::Send(const Contact2D& self, const Contact2D& other, int what) {
    GameObject* o = self.gameObject.Get();
    // An object that is gone or inactive hears nothing, while the other side is still told.
    if (!o || o->IsDestroying() || !o->ActiveInHierarchy()) return;
    // Gathered as `Ref`s first, because a handler may add or destroy components of this object.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : o->Components())
        if (!c->IsDestroying() && dynamic_cast<ContactHandler2D*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        auto* h = dynamic_cast<ContactHandler2D*>(ref.Get());
        // Checked again, since an earlier handler may have destroyed this one.
        if (!h || ref->IsDestroying()) continue;
        if (what == 0)
            h->OnContact(other);
        else if (what == 1)
            h->OnContactStay(other);
        else
            h->OnContactEnd(other);
    }
}

}  // namespace veyra
