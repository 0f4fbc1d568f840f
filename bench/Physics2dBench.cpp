// The physics step of the largest screw level ("ScrewRemoverGame3": its plates on their
// hinges, its hole and key triggers), with the pose write-back and the contact callbacks,
// against the bare Box2D step of the same bodies built straight from the level file: the
// ratio is what the engine's layer costs over the library.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/platform/Files.h"
#include "game/minigames/MiniGamesModule.h"
#include "game/minigames/screw/ScrewLevel.h"

namespace veyra {
namespace {

constexpr const char* kLevel = "ScrewRemoverGame3";
// Level positions and sizes are divided by this to get Box2D units.
constexpr float kU = PhysicsWorld2D::kUnitsPerPhysicsUnit;

// Finds the level file through the manifest, which the Engine constructor loads, so an Engine must
// exist before this is called.
game::ScrewLevel ReadLevel(AssetManager& assets) {
    const ManifestEntry* entry = assets.Find(AssetKind::Template, kLevel);
    auto text = ReadWholeFile(assets.Resolve(entry->file));
    std::string error;
    return *game::ScrewLevel::Parse(nlohmann::json::parse(*text), kLevel, error);
}

void BM_Box2dStepOfTheLevelBaseline(benchmark::State& state) {
    Engine engine;
    const game::ScrewLevel level = ReadLevel(engine.assets());
    b2World world({level.gravity.x, level.gravity.y});
    // A default body definition is static and at the origin; this body is the fixed side of every
    // hinge.
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    // Adds a static circle that detects overlaps but pushes nothing. The shape may live on the
    // stack, because CreateFixture clones it.
    auto sensor = [&](glm::vec2 at, float radius) {
        b2BodyDef def;
        def.position = {at.x / kU, at.y / kU};
        b2CircleShape circle;
        circle.m_radius = radius / kU;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    };
    for (const auto& h : level.holes) sensor(h.at, game::ScrewLevel::kHoleTriggerRadius);
    sensor(level.hint, game::ScrewLevel::kHoleTriggerRadius);
    // The key size is a full width, hence the half for a radius.
    for (const auto& k : level.keys) sensor(k.at, game::ScrewLevel::kKeySize / 2);
    for (const auto& p : level.plates) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {p.at.x / kU, p.at.y / kU};
        def.angle = glm::radians(p.angle);
        def.angularDamping = p.angularDamping;
        b2Body* body = world.CreateBody(&def);
        std::vector<b2Vec2> points;
        // Corners are relative to the plate's own position, so they are scaled but not moved. Set
        // takes at most b2_maxPolygonVertices points and builds their convex hull.
        for (glm::vec2 v : p.points) points.push_back({v.x / kU, v.y / kU});
        b2PolygonShape shape;
        shape.Set(points.data(), static_cast<int32>(points.size()));
        b2FixtureDef fd;
        fd.shape = &shape;
        // Plates are sensors too: they pass through each other, and only gravity, damping and
        // their hinges shape the motion.
        fd.isSensor = true;
        body->CreateFixture(&fd);
        for (const auto& hinge : p.hinges) {
            glm::vec2 a = level.FindHole(hinge)->at / kU;
            b2RevoluteJointDef jd;
            // Initialize takes the anchor in world coordinates and derives each body's local
            // anchor from its present pose, so the plate's position and angle must be set before
            // this.
            jd.Initialize(ground, body, {a.x, a.y});
            world.CreateJoint(&jd);
        }
    }
    // 8 velocity and 3 position iterations; the joints are what they work on here, as sensors give
    // the solver no contacts.
    for (auto _ : state) world.Step(PhysicsWorld2D::kFixedStep, 8, 3);
}
BENCHMARK(BM_Box2dStepOfTheLevelBaseline)->Unit(benchmark::kMicrosecond);

void BM_ScrewLevelPhysicsStep(benchmark::State& state) {
    Engine engine;
    // The Engine constructor has already called RegisterEngineComponents, before the mini-game
    // function was added, so it is called again here, ahead of building the template.
    AddComponentRegistration(&game::RegisterMiniGameComponents);
    RegisterEngineComponents();
    GameObject* board = GameObject::Create("board");
    board->transform().SetLocalPosition({320.0f, 692.5f, 0.0f});
    GameObject* level = SceneLoader::Instantiate(kLevel, board);
    // A template that fails to build and one without a physics world both end as null, and so in
    // the same skip.
    auto* world = level ? level->GetComponent<PhysicsWorld2D>() : nullptr;
    if (!world) {
        state.SkipWithError("the level template does not build");
        return;
    }
    engine.Frames(2);
    // Steps the physics world alone, not the engine, to stay comparable with the bare Box2D step.
    for (auto _ : state) world->Step();
}
BENCHMARK(BM_ScrewLevelPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyra
