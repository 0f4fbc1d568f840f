/*
 * Turns a text and its rect into a style, a rendered texture and the quad to draw it on. LineCount
 * and MainTexture both lay out with Style(), so the line count matches the picture.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace veyra {

TextStyle Text::Style() const {
    TextStyle style;
    style.fontKey = font;
    style.size = fontSize;
    style.colour = {255, 255, 255, 255};
    RectTransform* rt = Rect();
    float width = rt ? rt->Rect().width : 0.0f;
    // Clamped before the conversion: a width from scene data may be past any int.
    style.wrapWidth = width > 0 ? static_cast<int>(std::lround(std::min(width, 1.0e9f))) : 0;
    style.align = alignment;
    style.lineSpacing = lineSpacing;
    return style;
}

int Text::LineCount() const { return text.empty() ? 0 : TextRenderer::CountLines(text, Style()); }

std::shared_ptr<const Texture> Text::MainTexture() const {
    if (text.empty()) return nullptr;
    return TextRenderer::Render(text, Style()).texture;
}

UiRect Text::QuadFor(const Texture* texture) const {
    RectTransform* rt = Rect();
    UiRect r = rt ? rt->Rect() : UiRect{};
    // With no texture, as for an empty text, the quad is the whole rect.
    if (!texture) return r;
    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;  // column: left, center, right; row: upper, middle, lower
    // Shares out the free space in halves: value 5 is column 2, row 1, so flush right and half-way
    // up. The row is flipped because y points up.
    float x = r.x + (r.width - w) * 0.5f * column;
    float y = r.y + (r.height - h) * 0.5f * (2 - row);
    return {x, y, w, h};
}

void Text::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(text));
    f.AssetKey(VEYRA_FIELD(font), AssetKind::Font);
    f.Field(VEYRA_FIELD(fontSize));
    f.Field(VEYRA_FIELD(alignment));
    f.Field(VEYRA_FIELD(lineSpacing));
    ReflectGraphic(f);
}

}  // namespace veyra
