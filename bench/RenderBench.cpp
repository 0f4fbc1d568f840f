// One full 640 x 1385 interface frame drawn by the software renderer (a background, 30
// pictures of which 8 turned, 10 texts), against the cheapest full-screen frame SDL offers:
// one plain SDL_BlitSurface of a 640 x 1385 surface onto another (as SDL makes them:
// RGBA, blended), measured in the same run. The "blits" counter is a frame's cost in such
// blits: "Draw" is the frame alone (what a window shows), "Shot" adds reading the pixels
// back (what shots and captures cost).

#include <benchmark/benchmark.h>

#include <string>

#include "BenchScreen.h"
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

using bench::BenchClock;
using bench::Box;
using bench::Canvas640;
using bench::kHeight;
using bench::kWidth;
using bench::PlainBlit;
using bench::TimeFrames;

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
