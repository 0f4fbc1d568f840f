#pragma once
/// A picture over its rect, tinted by `color`. Without a picture it fills its rect with
/// `color` (a flat panel, a touch blocker).

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace veyra {

class Image : public Graphic {
    VEYRA_COMPONENT(Image)
public:
    std::shared_ptr<Texture> sprite;
    /// The picture key the sprite came from (scene files set it as "sprite").
    std::string spriteKey;
    /// Part of the picture shown, filled from the left edge: 0 shows nothing, 1 all of it
    /// (a progress bar). Values outside 0..1 are clamped when drawing.
    float fillAmount = 1.0f;

    /// Loads the picture `key` now (cached by the asset manager) and shows it. On failure
    /// the error is logged, the old picture stays and false is returned.
    bool LoadSprite(const std::string& key);
    /// Sets the rect's size to the picture's size in pixels (no picture: unchanged).
    void SetNativeSize();

    std::shared_ptr<const Texture> MainTexture() const override { return sprite; }
    UiRect QuadFor(const Texture* texture) const override;
    glm::vec4 UvRect() const override;
    bool DrawsFlatColour() const override { return true; }
    void OnCreated() override;
    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra
