#pragma once
/// Triangle geometry of one model node, in the node's own space (game axes: left-handed,
/// x right, y up, z away from the viewer). Front faces run counter-clockwise as the viewer
/// sees them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace veyra {

struct SubMesh {
    /// Three vertex indices per triangle.
    std::vector<uint32_t> indices;
};

struct Mesh {
    std::vector<glm::vec3> positions;
    /// Texture coordinates, one per position (origin top-left), or empty.
    std::vector<glm::vec2> uvs;
    /// One per material slot of the renderer that draws the mesh.
    std::vector<SubMesh> subMeshes;

    size_t TriangleCount() const {
        size_t n = 0;
        for (auto& s : subMeshes) n += s.indices.size() / 3;
        return n;
    }
    /// Smallest box holding every position (both zero for an empty mesh).
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;

    /// Appends a box (12 triangles, one sub-mesh per call unless `subMesh` names one) with
    /// front faces outward; UVs span each face.
    void AddBox(glm::vec3 centre, glm::vec3 size, size_t subMesh = SIZE_MAX);
};

}  // namespace veyra
