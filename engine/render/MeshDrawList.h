#pragma once
/// A list of coloured, optionally textured triangles in screen pixels, drawn in the order
/// given. 3D models are turned into one on the CPU (engine/render3d/ModelDrawing.h) and
/// then drawn through the renderer; building a list needs no renderer, so tests read it.
///
/// Consecutive triangles with the same texture share a run, and each run is drawn with one
/// geometry call; opaque flat-colour triangles form runs of their own, drawn without
/// blending (the software rasteriser fills them much faster).

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace veyra {

struct DrawContext;

struct MeshVertex {
    glm::vec2 position{0.0f};  ///< screen pixels, origin bottom-left
    glm::vec4 color{1.0f};     ///< 0..1, alpha included
    glm::vec2 uv{0.0f};        ///< 0..1, origin top-left
};

struct MeshRun {
    std::shared_ptr<const Texture> texture;  ///< null: flat colour
    std::vector<MeshVertex> vertices;        ///< three per triangle
    /// Every vertex has alpha 1 (and the run has no texture): drawn without blending.
    bool opaque = false;
};

class MeshDrawList {
public:
    /// Appends a triangle after every one added so far.
    void AddTriangle(const std::shared_ptr<const Texture>& texture, const MeshVertex& a, const MeshVertex& b,
                     const MeshVertex& c);
    const std::vector<MeshRun>& Runs() const { return runs_; }
    size_t TriangleCount() const;
    bool Empty() const { return runs_.empty(); }
    void Clear() { runs_.clear(); }

private:
    std::vector<MeshRun> runs_;
};

/// Draws the list into the context's target.
void DrawMeshList(DrawContext& context, const MeshDrawList& list);

}  // namespace veyra
