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
    /// The picture shown. A picture named by `spriteKey` is decoded when it is first needed
    /// (drawn, measured or asked for by `Sprite()`), not when the object is made, and is let
    /// go again while the image is switched off: read it through `Sprite()`.
    /// @warning Empty until then; a picture set here directly stays as it is.
    mutable std::shared_ptr<Texture> sprite;
    /// The picture key the sprite came from (scene files set it as "sprite").
    std::string spriteKey;
    /// Part of the picture shown, filled from the left edge: 0 shows nothing, 1 all of it
    /// (a progress bar). Values outside 0..1 are clamped when drawing.
    float fillAmount = 1.0f;

    /// Shows the picture `key` (shared by key through the asset manager, decoded when
    /// first needed). A key the manifest does not list is logged, the old picture stays and
    /// false is returned.
    bool LoadSprite(const std::string& key);
    /// The picture shown: `sprite`, or the picture of `spriteKey` loaded now when there is
    /// none yet. Null when there is no key or its picture can't be loaded (logged once).
    const std::shared_ptr<Texture>& Sprite() const;
    /// Sets the rect's size to the picture's size in pixels (no picture: unchanged).
    void SetNativeSize();

    std::shared_ptr<const Texture> MainTexture() const override { return Sprite(); }
    UiRect QuadFor(const Texture* texture) const override;
    glm::vec4 UvRect() const override;
    bool DrawsFlatColour() const override { return true; }
    void OnDisable() override;
    void Reflect(FieldVisitor& f) override;

private:
    mutable std::string failedKey_;  ///< the key whose picture could not be loaded
};

}  // namespace veyra
