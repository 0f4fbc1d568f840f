// One engine frame with 5,000 objects and 10,000 components, some running routines and tweens.

#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/tween/Tween.h"

namespace veyra {
namespace {

class Spinner : public Component {
    VEYRA_COMPONENT(Spinner)
public:
    float angle = 0;
    void Update() override { angle += Time::DeltaTime(); }
};

class Idle : public Component {
    VEYRA_COMPONENT(Idle)
};

// Never returns: it waits a quarter second, zeroes the angle and waits again, so the routine load
// lasts through the whole measurement.
Routine Pulse(Spinner* s) {
    for (;;) {
        co_await WaitSeconds(0.25f);
        s->angle = 0;
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 50; ++i) roots.push_back(GameObject::Create("root" + std::to_string(i)));
    for (int i = 0; i < 4950; ++i) {
        // i % 50 deals the 4,950 objects out evenly, 99 under each root; with the 50 roots that
        // makes 5,000.
        GameObject* o = GameObject::Create("o" + std::to_string(i), roots[i % 50]);
        auto* s = o->AddComponent<Spinner>();
        o->AddComponent<Idle>();
        // Remainders 0 and 5 pick 495 objects each and never the same one, so no routine and tween
        // write to one angle.
        if (i % 10 == 0) s->StartRoutine(Pulse(s));
        if (i % 10 == 5) {
            Tween::To<float>([s] { return s->angle; }, [s](float v) { s->angle = v; }, 360.0f, 2.0f)
                .SetLoops(-1)
                .SetLink(o);
        }
    }
    // Two more for each root: 4,950 x 2 + 100 = 10,000 components added.
    for (int i = 0; i < 100; ++i) roots[i % 50]->AddComponent<Idle>();
    // Two untimed frames first, so that the starts of all these components are not measured.
    engine.Frames(2);
    for (auto _ : state) engine.Step(Clock::kHeadlessDelta);
    state.counters["objects"] = static_cast<double>(engine.world().ObjectCount());
    state.counters["components"] = static_cast<double>(engine.world().ComponentCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyra

