#pragma once
/// A surface description for 3D renderers: a colour with alpha (the tint the drawing code
/// multiplies with) and the key of an optional texture.
///
/// Materials are values shared between renderers through `std::shared_ptr`; a renderer
/// copies one before changing it (see `MeshRenderer::GetMaterial`).

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace veyra {

struct Material {
    std::string name;
    /// Tint and opacity, 0..1 per channel. Alpha below 1 draws the surface see-through.
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Picture key of the surface texture; empty for a plain colour.
    std::string texture;
    /// A texture that came with the model; drawn in place of `texture` when set.
    std::shared_ptr<const Texture> image;
};

}  // namespace veyra
