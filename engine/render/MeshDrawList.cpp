/*
 * Batches triangles into runs, then converts each run to SDL vertices and draws the runs in the
 * order added. AddTriangle keeps one texture and one opacity per run, so DrawMeshList sets both
 * once for each.
 */
#include "engine/render/MeshDrawList.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/render/Renderer.h"

namespace veyra {

void MeshDrawList::AddTriangle(const std::shared_ptr<const Texture>& texture, const MeshVertex& a, const MeshVertex& b,
                               const MeshVertex& c) {
    bool opaque = !texture && a.color.a >= 1.0f && b.color.a >= 1.0f && c.color.a >= 1.0f;
    // Only the last run may grow, because joining an earlier one would change the drawing order:
    // textures A, B, A make three runs.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().opaque != opaque)
        runs_.push_back({texture, {}, opaque});
    auto& v = runs_.back().vertices;
    v.push_back(a);
    v.push_back(b);
    v.push_back(c);
}

size_t MeshDrawList::TriangleCount() const {
    size_t n = 0;
    for (auto& r : runs_) n += r.vertices.size() / 3;
    return n;
}

void DrawMeshList(DrawContext& ctx, const MeshDrawList& list) {
    if (!ctx.renderer) return;
    std::vector<SDL_Vertex> out;
    for (const MeshRun& run : list.Runs()) {
        // SDL applies this mode to untextured geometry; textured runs use their texture's own
        // blend mode.
        SDL_SetRenderDrawBlendMode(ctx.renderer, run.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Texture* texture = run.texture ? ctx.textures->Get(run.texture) : nullptr;
        out.clear();
        out.reserve(run.vertices.size());
        for (const MeshVertex& v : run.vertices) {
            glm::vec2 p = ctx.ToTarget(v.position);
            // Adding 0.5 rounds to nearest: 0.5 becomes 128.
            auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
            glm::vec2 uv = glm::clamp(v.uv, glm::vec2(0.0f), glm::vec2(1.0f));
            out.push_back({{p.x, p.y}, {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)}, {uv.x, uv.y}});
        }
        SDL_RenderGeometry(ctx.renderer, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
    }
    // An opaque last run would otherwise leave blending off for whatever draws next.
    SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace veyra
