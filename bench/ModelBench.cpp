// 3D close-ups: a model of about 3,000 triangles over a full-screen picture, drawn by the
// software renderer, in plain full-screen blits measured in the same run ("blits", see
// BenchScreen.h); one tap's hit test (the interface and the close-up's 21 colliders); and
// the ray cast against those colliders alone.

#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "engine/app/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/ModelDrawing.h"
#include "engine/render3d/Raycast.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace veyra {
namespace {

/// A close-up model under the canvas: `parts` parts of 12 boxes each (144 triangles per
/// part), each part with its collider, turned as a viewer shows it.
GameObject* CloseUp(GameObject* canvas, int parts) {
    GameObject* model = GameObject::Create("model", canvas);
    model->transform().SetLocalScale(glm::vec3(2400.0f));
    model->transform().SetLocalEulerAngles({25, 35, 0});
    for (int p = 0; p < parts; ++p) {
        GameObject* part = GameObject::Create("part" + std::to_string(p), model);
        part->transform().SetLocalPosition({(p % 5 - 2) * 0.04f, (p / 5 - 2) * 0.04f, 0.0f});
        auto mesh = std::make_shared<Mesh>();
        for (int b = 0; b < 12; ++b) mesh->AddBox({(b % 3 - 1) * 0.012f, (b / 3 % 2) * 0.012f, (b / 6) * 0.012f}, glm::vec3(0.011f), 0);
        auto* r = part->AddComponent<MeshRenderer>();
        r->SetMesh(mesh);
        r->SetSharedMaterials({std::make_shared<Material>(Material{"m", {0.6f, 0.5f, 0.3f, 1.0f}, {}, nullptr})});
        part->AddComponent<BoxCollider>();
    }
    return model;
}

GameObject* Screen640(Engine& engine) {
    GameObject* canvas = bench::Canvas640(engine);
    canvas->AddComponent<GraphicRaycaster>();
    return canvas;
}

/// A close-up over the full-screen picture, drawn offscreen (the frame alone, as a window
/// shows it); "blits" is its cost in plain full-screen blits measured in the same run.
void BM_CloseUpModel3000Triangles(benchmark::State& state) {
    Engine engine;
    GameObject* canvas = Screen640(engine);
    GameObject* model = CloseUp(canvas, 21);  // 3,024 triangles
    RenderOffscreen(bench::kWidth, bench::kHeight);
    MeshDrawList list;
    AddModelToDrawList(model, 1.0f, list);
    state.counters["drawn_triangles"] = static_cast<double>(list.TriangleCount());
    bench::TimeFrames(state, [] { Renderer::DrawOffscreen(bench::kWidth, bench::kHeight); });
}
BENCHMARK(BM_CloseUpModel3000Triangles)->Unit(benchmark::kMillisecond);

void BM_TapRayCastOnCloseUp(benchmark::State& state) {
    Engine engine;
    GameObject* canvas = Screen640(engine);
    CloseUp(canvas, 21);
    glm::vec2 centre(320, 692);
    if (RaycastAll(centre).empty() || !RaycastAll(centre).front().collider) state.SkipWithError("no part under the tap");
    for (auto _ : state) benchmark::DoNotOptimize(RaycastAll(centre));
}
BENCHMARK(BM_TapRayCastOnCloseUp)->Unit(benchmark::kMicrosecond);

void BM_RayCastCloseUpColliders(benchmark::State& state) {
    Engine engine;
    GameObject* canvas = Screen640(engine);
    GameObject* model = CloseUp(canvas, 21);
    RaycastAll({320, 692});  // lays the canvas out once
    auto colliders = model->GetComponentsInChildren<BoxCollider>();
    Ray ray = View3D::ScreenRay({320, 692});
    for (auto _ : state) benchmark::DoNotOptimize(Physics3D::RaycastAll(ray, colliders));
    state.counters["colliders"] = static_cast<double>(colliders.size());
}
BENCHMARK(BM_RayCastCloseUpColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyra
