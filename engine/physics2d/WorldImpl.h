#pragma once
// The simulation behind PhysicsWorld2D. Private to engine/physics2d: only its .cpp files
// include Box2D.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace veyra {

struct PhysicsWorld2D::Impl : b2ContactListener, b2DestructionListener {
    explicit Impl(PhysicsWorld2D& owner);
    ~Impl() override;

    /// A body made for a Rigidbody2D, or the static body of a lone collider.
    struct BodyRec {
        Ref<GameObject> object;
        Ref<Rigidbody2D> rigidbody;  ///< null for a lone collider's body
        b2Body* body = nullptr;
        bool dynamic = false;             ///< pose written back after each step
        glm::vec3 writtenPosition{0.0f};  ///< local position and z angle as last synced
        float writtenAngle = 0.0f;
        bool freezeX = false, freezeY = false;
        b2Vec2 frozen{0.0f, 0.0f};
    };
    struct ColliderRec {
        Ref<Collider2D> collider;
        Ref<GameObject> object;
        std::string tag;
        bool trigger = false;
        uint64_t bodyId = 0;  ///< the Rigidbody2D it is on, or 0 for its own static body
        BodyRec ownBody;      ///< used when bodyId is 0
        std::vector<b2Fixture*> fixtures;
    };
    struct JointRec {
        Ref<HingeJoint2D> hinge;
        b2Joint* joint = nullptr;
        uint64_t bodyId = 0;
    };
    struct PairRec {
        int count = 0;
        uint64_t beganAt = 0;
    };
    struct Event {
        enum Kind { Begin, End } kind;
        uint64_t a, b;
        Contact2D sideA, sideB;  ///< A's view of itself, B's view of itself
    };

    void MarkDirty(Component* component);
    void ForceRecreate(Component* component);
    void Step(float dt, uint64_t stepIndex);

    b2Body* BodyOf(uint64_t rigidbodyId) const;
    bool HasCollider(uint64_t id) const { return colliders_.count(id) != 0; }
    bool HasJoint(uint64_t id) const {
        auto it = joints_.find(id);
        return it != joints_.end() && it->second.joint;
    }

    // Box2D callbacks (inside Step or inside a destroy call): buffered only.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    PhysicsWorld2D& owner;
    b2World world;
    b2Body* ground = nullptr;

private:
    void ProcessChanges();
    void UpdateBody(uint64_t id, Rigidbody2D* rb, bool force);
    void UpdateCollider(uint64_t id, Collider2D* c, bool force);
    void UpdateJoint(uint64_t id, HingeJoint2D* h, bool force);
    void DestroyBody(uint64_t id);
    void DestroyCollider(uint64_t id);
    void ApplyMass(uint64_t rigidbodyId);
    /// Pose of `o` in the root frame: physics position and angle (radians); also the
    /// object's scale in the root frame.
    void PoseOf(const GameObject* o, b2Vec2& position, float& angle, glm::vec2* scale = nullptr) const;
    void TeleportMoved(BodyRec& rec);
    void WriteBack(BodyRec& rec);
    void Remember(BodyRec& rec);
    void Dispatch(const Event& e);
    static void Send(const Contact2D& self, const Contact2D& other, int what);
    Contact2D Side(uint64_t id) const;

    std::map<uint64_t, BodyRec> bodies_;         ///< by Rigidbody2D instance id
    std::map<uint64_t, ColliderRec> colliders_;  ///< by Collider2D instance id
    std::map<uint64_t, JointRec> joints_;        ///< by HingeJoint2D instance id
    std::map<uint64_t, Ref<Component>> dirty_;   ///< components to look at again
    std::set<uint64_t> force_;                   ///< ... and make again
    std::set<uint64_t> pendingMass_;             ///< bodies whose shapes changed
    std::map<std::pair<uint64_t, uint64_t>, PairRec> pairs_;
    std::vector<Event> events_;
    glm::mat4 rootInverse_{1.0f};
    uint64_t stepIndex_ = 0;
};

}  // namespace veyra
