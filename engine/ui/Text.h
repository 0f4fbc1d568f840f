#pragma once
/// A text over its rect: wrapped at the rect's width, placed by `alignment`, tinted by
/// `color`. Laid out in reference units (font size and rect width as given) and scaled
/// to the screen with the canvas.

#include <memory>
#include <string>

#include "engine/text/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace veyra {

class Text : public Graphic {
    VEYRA_COMPONENT(Text)
public:
    std::string text;
    std::string font = "NotoSansJP-VariableFont_wght";
    int fontSize = 24;
    TextAlign alignment = TextAlign::UpperLeft;
    float lineSpacing = 1.0f;

    /// Lines after wrapping the current text at the current rect width.
    int LineCount() const;
    /// The rendered text in white (the tint is applied when drawing); never null.
    std::shared_ptr<const Texture> MainTexture() const override;
    /// The rendered block placed in the rect by the alignment.
    UiRect QuadFor(const Texture* texture) const override;
    /// The style used for layout; the colour is always white.
    TextStyle Style() const;
    void Reflect(FieldVisitor& f) override;
};

/// Draws its object's graphic a second time behind it, moved by ±distance in each axis
/// (four copies), in `effectColor`.
class Outline : public Component {
    VEYRA_COMPONENT(Outline)
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};

    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(effectColor));
        f.Field(VEYRA_FIELD(effectDistance));
    }
};

}  // namespace veyra
