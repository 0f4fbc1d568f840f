#pragma once
// What the rendering benchmarks share: the cheapest full-screen frame SDL offers (one plain
// SDL_BlitSurface of a 640 x 1385 surface onto another) as the baseline measured in the same
// run, a frame timer that reports a cost in such blits, and the 640 x 1385 canvas with its
// full-screen picture.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace veyra::bench {

inline constexpr int kWidth = 640, kHeight = 1385;
using BenchClock = std::chrono::steady_clock;

/// Two surfaces as SDL makes them by default, and one plain blit between them.
struct PlainBlit {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    PlainBlit() { SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 40, 60, 90, 255)); }
    ~PlainBlit() {
        SDL_FreeSurface(source);
        SDL_FreeSurface(target);
    }
    void Run() { SDL_BlitSurface(source, nullptr, target, nullptr); }
};

/// Seconds per plain blit, the best of a few rounds (the machine may be shared).
inline double BlitSeconds() {
    PlainBlit blit;
    blit.Run();
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        constexpr int kCount = 40;
        auto start = BenchClock::now();
        for (int i = 0; i < kCount; ++i) blit.Run();
        best = std::min(best, std::chrono::duration<double>(BenchClock::now() - start).count() / kCount);
    }
    return best;
}

/// Runs `frame` in the benchmark loop and reports its cost in plain blits.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    const double blit = BlitSeconds();
    size_t frames = 0;
    auto start = BenchClock::now();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(BenchClock::now() - start).count();
    state.counters["blit_ms"] = blit * 1e3;
    state.counters["blits"] = frames ? seconds / frames / blit : 0.0;
}

inline GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
}

inline GameObject* Canvas640(Engine& engine) {
    Screen::Reset();
    InstallUi(engine);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Box("Background", canvas, {0, 0}, {kWidth, kHeight})->AddComponent<Image>()->LoadSprite("SandboxBackground");
    return canvas;
}

}  // namespace veyra::bench
