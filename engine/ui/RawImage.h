#pragma once
/// Draws a `Texture` as it is (video frames, captured pictures, generated pictures) over
/// its rect. The texture is uploaded again whenever its `Version()` changes.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Registry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace veyra {

class RawImage : public Graphic {
    VEYRA_COMPONENT(RawImage)
public:
    std::shared_ptr<Texture> texture;
    /// Which part of the texture is shown: (x, y, w, h) in 0..1, y from the bottom.
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// Sets the rect's size to the texture's size in pixels.
    void SetNativeSize();
    std::shared_ptr<const Texture> MainTexture() const override { return texture; }
    glm::vec4 UvRect() const override { return uvRect; }
    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra
