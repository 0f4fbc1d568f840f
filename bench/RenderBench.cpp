// One full 640 x 1385 interface frame drawn by the software renderer (a background, 30
// pictures of which 8 turned, 10 texts), against the cheapest full-screen frame SDL offers:
// one plain SDL_BlitSurface of a 640 x 1385 surface onto another (as SDL makes them:
// RGBA, blended), measured in the same run. The "blits" counter is a frame's cost in such
// blits: "Draw" is the frame alone (what a window shows), "Shot" adds reading the pixels
// back (what shots and captures cost).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace veyra {
namespace {

constexpr int kWidth = 640, kHeight = 1385;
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
double BlitSeconds() {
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

GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
}

GameObject* Canvas640(Engine& engine) {
    Screen::Reset();
    InstallUi(engine);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    Box("Background", canvas, {0, 0}, {kWidth, kHeight})->AddComponent<Image>()->LoadSprite("SandboxBackground");
    return canvas;
}

void BM_PlainBlit(benchmark::State& state) {
    PlainBlit blit;
    for (auto _ : state) blit.Run();
}
BENCHMARK(BM_PlainBlit)->Unit(benchmark::kMillisecond);

/// The representative canvas: a background, 30 pictures (every fourth turned), 10 texts.
void BuildRepresentativeCanvas(Engine& engine) {
    GameObject* canvas = Canvas640(engine);
    const char* keys[] = {"SandboxButton", "SandboxSlot", "SandboxPanel"};
    for (int i = 0; i < 30; ++i) {
        GameObject* o = Box("Image" + std::to_string(i), canvas, {20.0f + (i % 5) * 120, 100.0f + (i / 5) * 200},
                            {100, 80});
        auto* image = o->AddComponent<Image>();
        image->LoadSprite(keys[i % 3]);
        if (i % 4 == 0) GetRect(o)->SetZRotation(15.0f);
    }
    for (int i = 0; i < 10; ++i) {
        auto* text = Box("Text" + std::to_string(i), canvas, {20, 60.0f + i * 130}, {600, 60})->AddComponent<Text>();
        text->text = "Item " + std::to_string(i) + ": 引き出しの鍵を見つけた";
        text->fontSize = 28;
        text->color = {0.1f, 0.1f, 0.1f, 1};
    }
    RenderOffscreen(kWidth, kHeight);  // uploads and text layout once, as a running game has them cached
}

void BM_PlainFullScreenPictureDraw(benchmark::State& state) {
    Engine engine;
    Canvas640(engine);
    RenderOffscreen(kWidth, kHeight);  // uploads the picture once
    TimeFrames(state, [] { Renderer::DrawOffscreen(kWidth, kHeight); });
}
BENCHMARK(BM_PlainFullScreenPictureDraw)->Unit(benchmark::kMillisecond);

void BM_RepresentativeCanvasDraw(benchmark::State& state) {
    Engine engine;
    BuildRepresentativeCanvas(engine);
    TimeFrames(state, [] { Renderer::DrawOffscreen(kWidth, kHeight); });
}
BENCHMARK(BM_RepresentativeCanvasDraw)->Unit(benchmark::kMillisecond);

void BM_RepresentativeCanvasShot(benchmark::State& state) {
    Engine engine;
    BuildRepresentativeCanvas(engine);
    TimeFrames(state, [] { benchmark::DoNotOptimize(RenderOffscreen(kWidth, kHeight)); });
}
BENCHMARK(BM_RepresentativeCanvasShot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyra
