// 2D physics: hinges, triggers, when callbacks come, deferred changes, repeatability, units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace veyra {
namespace {

// Builds small levels under one root object, runs them for a number of frames or seconds, and
// checks the resulting poses and contact records. Level supplies the engine, the root with its
// physics world, and helpers that place plates, hinges and holes in the root's local units.
// ContactLog sits on a hole and records what the world reports, and can run a test's own code from
// inside a callback. Positions are given in local units and divided by this constant where the
// physics wants its own: the last test turns 26 into 0.2, which makes it 130.
constexpr float kU = PhysicsWorld2D::kUnitsPerPhysicsUnit;

/// Counts the contact callbacks of its object's colliders.
class ContactLog : public Component, public ContactHandler2D {
    VEYRA_COMPONENT(ContactLog)
public:
    int begins = 0, stays = 0, ends = 0;
    std::vector<std::string> lines;  ///< "+tag" / "-tag" in order
    std::function<void(const Contact2D&)> onBegin;
    void OnContact(const Contact2D& other) override {
        ++begins;
        lines.push_back("+" + other.tag);
        // Runs after the count and the line are recorded, so the log is complete even when the
        // hook changes the world. The test for null is needed because calling an empty
        // std::function throws.
        if (onBegin) onBegin(other);
    }
    void OnContactStay(const Contact2D&) override { ++stays; }
    void OnContactEnd(const Contact2D& other) override {
        ++ends;
        // Reads the tag carried by the contact and does not go through its gameObject, since an
        // end can be reported after that object was destroyed.
        lines.push_back("-" + other.tag);
    }
};

struct Level {
    // Members are initialised in the order written: the engine has to exist before the root is
    // created, and the root before the world is added to it. Destruction runs the other way, so
    // the engine goes last.
    Engine engine;
    GameObject* root = GameObject::Create("level");
    PhysicsWorld2D* world = root->AddComponent<PhysicsWorld2D>();

    /// A plate: dynamic body with a box trigger of w x h local units, at (x, y).
    GameObject* Plate(const std::string& name, float x, float y, float w, float h, bool trigger = true) {
        GameObject* o = GameObject::Create(name, root);
        o->tag = "Plate";
        o->transform().SetLocalPosition({x, y, 0});
        o->AddComponent<Rigidbody2D>();
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = {w, h};
        box->isTrigger = trigger;
        return o;
    }
    HingeJoint2D* Hinge(GameObject* plate, float x, float y) {
        auto* h = plate->AddComponent<HingeJoint2D>();
        // The anchor is in physics units while x and y are local units of the root: x = -100
        // becomes -100 / 130, about -0.77.
        h->connectedAnchor = glm::vec2(x, y) / kU;
        return h;
    }
    /// A hole: static circle trigger with a contact log.
    ContactLog* Hole(const std::string& name, float x, float y, float r = 20.0f) {
        // No Rigidbody2D is added, which is what keeps the hole in place while plates fall past
        // it.
        GameObject* o = GameObject::Create(name, root);
        o->tag = "Hole";
        o->transform().SetLocalPosition({x, y, 0});
        auto* c = o->AddComponent<CircleCollider2D>();
        c->radius = r;
        c->isTrigger = true;
        return o->AddComponent<ContactLog>();
    }
    glm::vec3 At(GameObject* o) const { return o->transform().LocalPosition(); }
};

TEST(Physics2d, HingesHoldUntilDestroyedThenThePlateSwingsAndFalls) {
    Level l;
    GameObject* plate = l.Plate("plate", 0, 0, 260, 60);
    HingeJoint2D* left = l.Hinge(plate, -100, 0);
    HingeJoint2D* right = l.Hinge(plate, 100, 0);
    l.engine.Advance(1.0);
    EXPECT_TRUE(left->IsSimulated() && right->IsSimulated());
    EXPECT_NEAR(l.At(plate).y, 0.0f, 0.5f) << "two hinges hold the plate";

    Destroy(right);
    l.engine.Advance(1.0);
    glm::vec3 swung = l.At(plate);
    float angle = plate->transform().LocalEulerAngles().z;
    EXPECT_LT(swung.y, -20.0f) << "the free end drops";
    // The plate's centre began 100 units from the left hinge at (-100, 0), and a turn about that
    // hinge keeps the distance whatever the angle.
    EXPECT_NEAR(glm::distance(glm::vec2(swung), glm::vec2(-100, 0)), 100.0f, 1.0f) << "turns about the left hinge";
    EXPECT_GT(std::abs(angle), 10.0f);

    Destroy(left);
    l.engine.Advance(1.0);
    // Measured from the swung pose, because the plate had already dropped before this hinge went.
    EXPECT_LT(l.At(plate).y, swung.y - 300.0f) << "no hinge left: it falls";
}

TEST(Physics2d, TriggersCountEntriesAndExitsOfEachPlate) {
    Level l;
    ContactLog* hole = l.Hole("hole", 0, -200);
    // Lies 600 units to the side of plates only 50 wide to each side, so a contact counted here
    // would belong to another object.
    ContactLog* away = l.Hole("away", 600, -200);
    l.Plate("plate1", 0, 0, 100, 40);
    l.Plate("plate2", 0, 20, 100, 40);  // overlaps plate1: both are over the hole at once
    l.engine.Advance(2.0);
    // The hole spans y -220 to -180. plate1 reaches it after falling 160 and leaves after 240,
    // plate2 after 180 and 260, so both entries come before the first exit.
    EXPECT_EQ(hole->lines, (std::vector<std::string>{"+Plate", "+Plate", "-Plate", "-Plate"}));
    EXPECT_GT(hole->stays, 0);
    EXPECT_EQ(away->begins + away->ends, 0);
}

TEST(Physics2d, CallbacksComeAfterTheStepWithPosesWrittenAndMayChangeTheWorld) {
    Level l;
    ContactLog* hole = l.Hole("hole", 0, -150, 10);
    GameObject* plate = l.Plate("plate", 0, 0, 100, 40);
    GameObject* extra = nullptr;
    // Starts far above the limit checked below, so only a pose stored by the callback can pass.
    float yAtCallback = 1e9f;
    hole->onBegin = [&](const Contact2D& other) {
        yAtCallback = other.gameObject->transform().LocalPosition().y;
        // Changing the world inside a callback is safe: it takes effect at the next step.
        other.gameObject->SetActive(false);
        extra = GameObject::Create("extra", l.root);
        extra->AddComponent<CircleCollider2D>()->radius = 5;
    };
    l.engine.Advance(2.0);
    ASSERT_EQ(hole->begins, 1);
    // A plate 40 high touches the top of a hole of radius 10 at -150 once its centre is at -150 +
    // 20 + 10 = -120.
    EXPECT_LE(yAtCallback, -150.0f + 20.0f + 10.0f) << "the plate's pose already shows the overlap";
    EXPECT_EQ(hole->ends, 1) << "switching the plate off ends the contact at the next step";
    EXPECT_FALSE(plate->ActiveSelf());
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->GetComponent<CircleCollider2D>()->IsSimulated());
}

TEST(Physics2d, DestroyedObjectsLeaveAtTheNextStepAndTheirEndStillNamesThem) {
    Level l;
    ContactLog* hole = l.Hole("hole", 0, 0, 30);
    GameObject* plate = l.Plate("plate", 0, 0, 100, 40);
    // Two hinges hold the plate over the hole, so the contact can't end by falling and only
    // Destroy can bring the end.
    l.Hinge(plate, -40, 0);
    l.Hinge(plate, 40, 0);
    l.engine.Frames(2);
    ASSERT_EQ(hole->begins, 1);
    // Fetched before Destroy and read only before the next frame, while the plate still exists.
    auto* collider = plate->GetComponent<BoxCollider2D>();
    Destroy(plate);
    EXPECT_TRUE(collider->IsSimulated()) << "nothing leaves the simulation before the step";
    l.engine.Frames(1);  // the plate goes at the end of this frame
    EXPECT_EQ(hole->ends, 0);
    l.engine.Frames(1);  // and the step of the next frame removes it
    EXPECT_EQ(hole->lines, (std::vector<std::string>{"+Plate", "-Plate"}));
}

/// Local poses of a small scene after `steps` frames, root scaled by `rootScale`.
std::vector<glm::vec3> RunScene(int steps, float rootScale = 1.0f) {
    Level l;
    l.root->transform().SetLocalScale(glm::vec3(rootScale));
    l.root->transform().SetLocalPosition({320.0f, 700.0f, 0.0f});
    l.Hole("hole", 0, -100);
    std::vector<GameObject*> plates;
    for (int i = 0; i < 4; ++i) {
        // Plates 0 and 2 are triggers, 1 and 3 are solid. Plate 3 starts at (120, 90), turned by
        // 51 degrees, with its single hinge at (40, 90), so it swings.
        GameObject* p = l.Plate("p" + std::to_string(i), i * 40.0f, i * 30.0f, 200, 50, i % 2 == 0);
        p->transform().SetLocalEulerAngles({0, 0, i * 17.0f});
        l.Hinge(p, i * 40.0f - 80.0f, i * 30.0f);
        plates.push_back(p);
    }
    GameObject* floor = GameObject::Create("floor", l.root);
    floor->transform().SetLocalPosition({0, -600, 0});
    floor->AddComponent<BoxCollider2D>()->size = {2000, 40};
    l.engine.Frames(steps);
    std::vector<glm::vec3> out;
    for (GameObject* p : plates) {
        // Two entries for each plate, position then angles; the test that compares scales relies
        // on this order.
        out.push_back(p->transform().LocalPosition());
        out.push_back(p->transform().LocalEulerAngles());
    }
    return out;
}

TEST(Physics2d, TwoRunsGiveTheSamePosesBitForBit) {
    // Each call builds its own Level and destroys it on return, so nothing carries over through
    // the scene itself.
    std::vector<glm::vec3> a = RunScene(180), b = RunScene(180);
    ASSERT_EQ(a.size(), b.size());
    // Exact comparison with no tolerance: a rounding difference in a single step is enough to
    // fail.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
}

TEST(Physics2d, UnitsFollowTheRootFrameWhateverItsScale) {
    std::vector<glm::vec3> one = RunScene(120, 1.0f), big = RunScene(120, 2.5f);
    // Steps by two to take the positions and pass over the angles.
    for (size_t i = 0; i < one.size(); i += 2) {
        EXPECT_NEAR(one[i].x, big[i].x, 0.05f) << i;
        EXPECT_NEAR(one[i].y, big[i].y, 0.05f) << i;
    }
    Level l;
    l.root->transform().SetLocalScale(glm::vec3(2.0f));
    GameObject* o = GameObject::Create("o", l.root);
    o->transform().SetLocalPosition({26.0f, -130.0f, 0});
    glm::vec2 p = l.world->PositionOf(o);
    // 26 / 130 = 0.2 despite the root's scale of 2; a position taken in world space would give 52
    // / 130 = 0.4.
    EXPECT_NEAR(p.x, 0.2f, 1e-6f);
    EXPECT_NEAR(p.y, -1.0f, 1e-6f);
}

}  // namespace
}  // namespace veyra
