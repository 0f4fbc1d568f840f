// One physics step of a screw board (6 plates on 2 hinges each, one swinging on a single
// hinge, 14 hole triggers), with its pose write-back and callbacks, against the bare Box2D
// step of the same bodies: the ratio is what the engine's layer costs over the library.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <string>

#include "engine/app/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace veyra {
namespace {

constexpr int kPlates = 6;
constexpr int kHoles = 14;
constexpr float kU = PhysicsWorld2D::kUnitsPerPhysicsUnit;

glm::vec2 PlateAt(int i) {
    return {-150.0f + (i % 3) * 150.0f, 300.0f - (i / 3) * 250.0f};
}
glm::vec2 HoleAt(int i) {
    return {-240.0f + (i % 7) * 80.0f, 200.0f - (i / 7) * 300.0f};
}

void BM_Box2dStepBaseline(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    for (int i = 0; i < kHoles; ++i) {
        b2BodyDef def;
        def.position = {HoleAt(i).x / kU, HoleAt(i).y / kU};
        b2CircleShape circle;
        circle.m_radius = 22.0f / kU;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    for (int i = 0; i < kPlates; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {PlateAt(i).x / kU, PlateAt(i).y / kU};
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(120.0f / kU, 40.0f / kU);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        body->CreateFixture(&fd);
        for (int side = 0; side < (i == 0 ? 1 : 2); ++side) {
            b2RevoluteJointDef jd;
            jd.Initialize(ground, body, {(PlateAt(i).x + (side ? 100.0f : -100.0f)) / kU, PlateAt(i).y / kU});
            world.CreateJoint(&jd);
        }
    }
    for (auto _ : state) world.Step(PhysicsWorld2D::kFixedStep, 8, 3);
}
BENCHMARK(BM_Box2dStepBaseline)->Unit(benchmark::kMicrosecond);

void BM_BoardPhysicsStep(benchmark::State& state) {
    Engine engine;
    GameObject* root = GameObject::Create("board");
    root->transform().SetLocalPosition({320.0f, 692.5f, 0.0f});
    auto* world = root->AddComponent<PhysicsWorld2D>();
    for (int i = 0; i < kHoles; ++i) {
        GameObject* hole = GameObject::Create("hole" + std::to_string(i), root);
        hole->transform().SetLocalPosition({HoleAt(i), 0.0f});
        auto* c = hole->AddComponent<CircleCollider2D>();
        c->radius = 22.0f;
        c->isTrigger = true;
    }
    for (int i = 0; i < kPlates; ++i) {
        GameObject* plate = GameObject::Create("plate" + std::to_string(i), root);
        plate->tag = "Plate";
        plate->transform().SetLocalPosition({PlateAt(i), 0.0f});
        plate->AddComponent<Rigidbody2D>();
        auto* box = plate->AddComponent<BoxCollider2D>();
        box->size = {240.0f, 80.0f};
        box->isTrigger = true;
        for (int side = 0; side < (i == 0 ? 1 : 2); ++side)
            plate->AddComponent<HingeJoint2D>()->connectedAnchor =
                (PlateAt(i) + glm::vec2(side ? 100.0f : -100.0f, 0.0f)) / kU;
    }
    engine.Frames(2);
    for (auto _ : state) world->Step();
}
BENCHMARK(BM_BoardPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyra
