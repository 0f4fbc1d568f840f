#pragma once
/// Text to pictures: lays out UTF-8 text in a font from the manifest and renders it into a
/// `Texture`.
///
/// Layout: lines break at "\n"; with a wrap width, CJK text breaks between any two
/// ideographs, kana or hangul syllables, Latin text breaks at spaces (a word longer than
/// the line is cut), and line-breaking rules keep closing punctuation (、。，！？）」 and
/// .,!?)] ...) off the start of a line and opening brackets off its end. Widths are measured
/// on the real font.
///
/// Language: fonts that serve several languages from one collection (Simplified and
/// Traditional Chinese share one font key) pick their face by the process-wide interface
/// language set with `SetLanguage`. The game sets it whenever the interface language
/// changes; the default is "ja".

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/core/EnumNames.h"

namespace veyra {

enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
VEYRA_ENUM_NAMES(TextAlign, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                 LowerCenter, LowerRight)

struct TextStyle {
    std::string fontKey;          ///< font key in the manifest ("NotoSansJP-VariableFont_wght")
    int size = 24;                ///< point size
    Rgba colour{0, 0, 0, 255};
    int wrapWidth = 0;            ///< px, 0 = no wrap
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1.0f;     ///< multiple of the font's line height
};

struct RenderedText {
    /// Width = wrap width (or the widest line without wrap), height = the lines. Never null:
    /// empty (0 x 0) when nothing could be rendered.
    std::shared_ptr<const Texture> texture;
    int lineCount = 0;
};

class TextRenderer {
public:
    /// Lays out and renders UTF-8 text; cached per (text, font, size, colour, width, align,
    /// spacing, language); re-renders only on change. The cache holds at most
    /// `kCacheCapacity` results, dropping the least recently used.
    /// A font that fails to load logs an error and gives an empty texture with 0 lines.
    static RenderedText Render(const std::string& utf8, const TextStyle& style);
    static int CountLines(const std::string& utf8, const TextStyle& style);
    /// Wrapped lines (for tests and layout). Empty when the font can't be loaded.
    static std::vector<std::string> WrapLines(const std::string& utf8, const TextStyle& style);
    /// True when the font has a glyph for every character of the text (line feeds aside).
    static bool CoversText(const std::string& fontKey, const std::string& utf8);
    static void ClearCache();

    /// The interface language: "ja", "en", "zh-Hans", "zh-Hant" or "ko".
    static void SetLanguage(const std::string& code);
    static const std::string& Language();

    static constexpr size_t kCacheCapacity = 256;
};

/// Registers the font loader on the current asset manager (run by the engine at start).
void RegisterTextModule();

}  // namespace veyra
