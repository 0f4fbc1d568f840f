// One full 640 x 1385 interface frame drawn by the software renderer (a background, 30
// pictures, 10 texts), against one plain full-screen picture: the ratio is the cost of
// the interface over the cheapest possible frame.

#include <benchmark/benchmark.h>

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
    Box("Background", canvas, {0, 0}, {640, 1385})->AddComponent<Image>()->LoadSprite("SandboxBackground");
    return canvas;
}

void BM_PlainFullScreenPicture(benchmark::State& state) {
    Engine engine;
    Canvas640(engine);
    RenderOffscreen(640, 1385);  // uploads the picture once
    for (auto _ : state) benchmark::DoNotOptimize(RenderOffscreen(640, 1385));
}
BENCHMARK(BM_PlainFullScreenPicture)->Unit(benchmark::kMillisecond);

void BM_RepresentativeCanvas(benchmark::State& state) {
    Engine engine;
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
    RenderOffscreen(640, 1385);  // uploads and text layout once, as a running game has them cached
    for (auto _ : state) benchmark::DoNotOptimize(RenderOffscreen(640, 1385));
}
BENCHMARK(BM_RepresentativeCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veyra
