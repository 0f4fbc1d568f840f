#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/app/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace veyra {

namespace {
constexpr int kUiPassOrder = 100;

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// Largest side of one drawn cell, in target pixels. SDL's software rasteriser overflows
/// on textured triangles that are both large and finely textured, so big quads are drawn
/// as a grid of cells.
constexpr float kMaxCellSide = 256.0f;

/// One quad: `rect` in the element's local units, moved by `offset`, mapped by `m`.
void DrawQuad(DrawContext& ctx, const glm::mat4& m, UiRect rect, glm::vec2 offset, SDL_Texture* texture,
              glm::vec4 uv, Color colour) {
    if (colour.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
    SDL_Color c = ToSdl(colour);
    // Keep the coordinates half a texel inside the texture so that edges never sample
    // past it.
    glm::vec2 lo(0.0f), hi(1.0f);
    if (texture) {
        int w = 1, h = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        lo = {0.5f / w, 0.5f / h};
        hi = glm::vec2(1.0f) - lo;
    }
    // Texture rows run from the top, uvRect's y from the bottom.
    glm::vec2 uvMin(uv.x, 1.0f - uv.y), uvMax(uv.x + uv.z, 1.0f - (uv.y + uv.w));
    auto target = [&](glm::vec2 local) { return ctx.ToTarget(glm::vec2(m * glm::vec4(local + offset, 0.0f, 1.0f))); };
    glm::vec2 origin(rect.x, rect.y), size(rect.width, rect.height);
    float across = glm::distance(target(origin), target(origin + glm::vec2(size.x, 0)));
    float up = glm::distance(target(origin), target(origin + glm::vec2(0, size.y)));
    int nx = std::max(1, static_cast<int>(std::ceil(across / kMaxCellSide)));
    int ny = std::max(1, static_cast<int>(std::ceil(up / kMaxCellSide)));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            glm::vec2 t(static_cast<float>(i) / nx, static_cast<float>(j) / ny);
            glm::vec2 p = target(origin + size * t);
            glm::vec2 st = glm::clamp(glm::mix(uvMin, uvMax, t), lo, hi);
            vertices.push_back({{p.x, p.y}, c, {st.x, st.y}});
        }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(nx) * ny * 6);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            int a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, e = d + 1;
            indices.insert(indices.end(), {a, b, e, a, e, d});
        }
    SDL_RenderGeometry(ctx.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void DrawGraphic(DrawContext& ctx, Graphic& g, float alpha) {
    RectTransform* rt = g.Rect();
    if (!rt) return;
    auto source = g.MainTexture();
    SDL_Texture* texture = source ? ctx.textures->Get(source) : nullptr;
    if (!texture && !g.DrawsFlatColour()) return;
    glm::mat4 m = rt->LocalToWorld();
    UiRect quad = g.QuadFor(source.get());
    glm::vec4 uv = g.UvRect();
    if (auto* outline = g.gameObject()->GetComponent<Outline>(); outline && outline->Enabled()) {
        Color c = outline->effectColor;
        c.a *= alpha * g.color.a;
        glm::vec2 d = outline->effectDistance;
        for (glm::vec2 offset : {glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, -d.y)})
            DrawQuad(ctx, m, quad, offset, texture, uv, c);
    }
    Color c = g.color;
    c.a *= alpha;
    DrawQuad(ctx, m, quad, {0.0f, 0.0f}, texture, uv, c);
}
}  // namespace

void DrawUi(DrawContext& context) {
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
    auto canvases = RootCanvasesFrontToBack();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        VisitCanvasGraphics(**it, [&](Graphic& g, float alpha, bool) { DrawGraphic(context, g, alpha); });
}

void InstallUiDrawing(Engine& engine) {
    Renderer::SetPass("ui", kUiPassOrder, &DrawUi);
    engine.AddHook(Engine::Phase::Render, [] { Renderer::RenderFrame(); });
}

}  // namespace veyra
