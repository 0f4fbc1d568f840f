/*
 * Registers two render passes and a render-phase hook that runs the renderer. The interface pass
 * walks the canvases and sends each graphic to the quad code and each model to a draw list that is
 * flushed at once, so the order of the walk is the order of drawing. The model pass gathers its
 * models into one list and flushes it once.
 */
#include "engine/ui/UiRenderer.h"

#include <memory>

#include "engine/app/Engine.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render3d/ModelDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace veyra {

namespace {
constexpr int kUiPassOrder = 100;
constexpr int kModelPassOrder = 50;  // models outside canvases, below the interface

/// One quad: `rect` in the element's local units, moved by `offset`, mapped by `m`.
void DrawQuad(const DrawContext& ctx, const glm::mat4& m, UiRect rect, glm::vec2 offset,
              const std::shared_ptr<const Texture>& picture, glm::vec4 uv, Color colour) {
    // A size of exactly zero is skipped; a negative one goes on and gives a mirrored quad.
    if (colour.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
    // The offset is added before the matrix, so an outline's copies turn and scale with the
    // element.
    auto target = [&](glm::vec2 local) { return ctx.ToTarget(glm::vec2(m * glm::vec4(local + offset, 0.0f, 1.0f))); };
    const glm::vec2 origin = target({rect.x, rect.y});
    // Passing two edge vectors instead of a size is what carries rotation: a 100 by 50 rect turned
    // a quarter has its width edge along the other axis.
    ctx.DrawQuad(origin, target({rect.x + rect.width, rect.y}) - origin,
                 target({rect.x, rect.y + rect.height}) - origin, picture, uv, colour);
}

void DrawGraphic(DrawContext& ctx, Graphic& g, float alpha) {
    RectTransform* rt = g.Rect();
    // Nothing of a see-through graphic shows (its outline takes its alpha too), so its
    // picture is not asked for.
    if (!rt || g.color.a * alpha <= 0.0f) return;
    auto source = g.MainTexture();
    const bool uploaded = ctx.Upload(source);
    // Without an uploaded picture, a graphic that can be a flat colour goes on with a null
    // picture; others wait for a later frame.
    if (!uploaded && !g.DrawsFlatColour()) return;
    const std::shared_ptr<const Texture> picture = uploaded ? source : nullptr;
    glm::mat4 m = rt->LocalToWorld();
    UiRect quad = g.QuadFor(source.get());
    glm::vec4 uv = g.UvRect();
    if (auto* outline = g.gameObject()->GetComponent<Outline>(); outline && outline->Enabled()) {
        Color c = outline->effectColor;
        // The three alphas multiply: an outline of 0.5 on a graphic of 0.8 in a group at 0.5 is
        // drawn at 0.2.
        c.a *= alpha * g.color.a;
        glm::vec2 d = outline->effectDistance;
        for (glm::vec2 offset : {glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, -d.y)})
            DrawQuad(ctx, m, quad, offset, picture, uv, c);
    }
    Color c = g.color;
    c.a *= alpha;
    DrawQuad(ctx, m, quad, {0.0f, 0.0f}, picture, uv, c);
}
}  // namespace

void DrawUi(DrawContext& context) {
    auto canvases = RootCanvasesFrontToBack();
    MeshDrawList models;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        VisitCanvasContent(
            **it, [&](Graphic& g, float alpha, bool) { DrawGraphic(context, g, alpha); },
            [&](GameObject* model, float alpha, bool) {
                // The list is shared to reuse it, so it must be emptied first or the models
                // already drawn would be drawn again.
                models.Clear();
                AddModelToDrawList(model, alpha, models);
                DrawMeshList(context, models);
            });
}

void DrawWorldModels(DrawContext& context) {
    MeshDrawList models;
    for (GameObject* model : ModelsOutsideCanvases()) AddModelToDrawList(model, 1.0f, models);
    DrawMeshList(context, models);
}

void InstallUiDrawing(Engine& engine) {
    Renderer::SetPass("models", kModelPassOrder, &DrawWorldModels);
    Renderer::SetPass("ui", kUiPassOrder, &DrawUi);
    engine.AddHook(Engine::Phase::Render, [] { Renderer::RenderFrame(); });
}

}  // namespace veyra
