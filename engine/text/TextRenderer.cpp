/*
 * Turns UTF-8 text and a style into a texture and remembers recent results. A request is looked up
 * by all its inputs; on a miss the font is opened for the current language, the text is wrapped by
 * measuring runs on that font, and each line is drawn by SDL_ttf and merged into one texture sized
 * from the measured lines. The cache and the language are shared by the whole process. Counting,
 * wrapping and coverage queries open the font the same way but bypass the cache.
 */
#include "engine/text/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <tuple>

#include "engine/assets/AssetManager.h"
#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreak.h"

namespace veyra {
namespace {

std::string g_language = "ja";

// Holds every input that affects the picture. A new style field must join both `Tie` and the key
// built in `Render`, or two different styles would share one texture.
struct CacheKey {
    std::string text, fontKey, language;
    int size, wrapWidth;
    uint8_t r, g, b, a;
    TextAlign align;
    float lineSpacing;
    auto Tie() const { return std::tie(text, fontKey, language, size, wrapWidth, r, g, b, a, align, lineSpacing); }
    bool operator<(const CacheKey& o) const { return Tie() < o.Tie(); }
};

/// Least recently used first.
struct Cache {
    // List iterators stay valid while other entries are added, moved or removed, which is what
    // lets `index` keep them.
    std::list<std::pair<CacheKey, RenderedText>> entries;
    std::map<CacheKey, decltype(entries)::iterator> index;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::shared_ptr<const Texture> EmptyTexture() { return std::make_shared<const Texture>(); }

/// An open font and the asset that owns the handle.
struct OpenedFont {
    // Keeps the handle usable: the font asset closes its handles when it goes, so hold this for as
    // long as `handle` is in use.
    std::shared_ptr<Font> asset;
    TTF_Font* handle = nullptr;
};

/// The font for a style; a null handle after logging why.
OpenedFont OpenFont(const std::string& fontKey, int size) {
    std::string error;
    OpenedFont font{AssetManager::Current().LoadNow<Font>(fontKey, &error)};
    if (!font.asset) LogError("Text: font load failed: " + fontKey + " (" + error + ")");
    else font.handle = font.asset->Open(size, g_language);
    return font;
}

int MeasureWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> Wrap(TTF_Font* font, const std::string& utf8, int wrapWidth) {
    return BreakLines(utf8, wrapWidth, [font](const std::string& run) { return MeasureWidth(font, run); });
}

/// Draws an RGBA32 surface into `target` at (x, y) from the top, keeping the more opaque
/// pixel where lines overlap (line spacing below 1).
void Blit(const SDL_Surface& line, Texture& target, int x, int y) {
    auto& pixels = target.TopDownPixels();
    for (int row = 0; row < line.h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.Height()) continue;
        const auto* src = static_cast<const Rgba*>(line.pixels) + row * (line.pitch / 4);
        for (int col = 0; col < line.w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= target.Width()) continue;
            Rgba& dst = pixels[ty * target.Width() + tx];
            // With equal alpha the earlier line stays: 200 over 80 replaces, 80 over 80 does not,
            // and a fully transparent pixel never overwrites.
            if (src[col].a > dst.a) dst = src[col];
        }
    }
}

// Only the horizontal part of the alignment matters, as the texture is made just as tall as its
// lines. A line of 130 in a box clamped to 100 gives -15 centred and -30 right-aligned; `Blit`
// clips what falls outside.
int HorizontalOffset(TextAlign align, int boxWidth, int lineWidth) {
    switch (align) {
        case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter:
            return (boxWidth - lineWidth) / 2;
        case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight:
            return boxWidth - lineWidth;
        default:
            return 0;
    }
}

/// Logs the first text too large for the renderer (later ones are clamped quietly).
void WarnClamped(double width, double height, double limit) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    LogWarning("Text: a " + std::to_string(static_cast<long long>(std::min(width, 1e18))) + " x " +
               std::to_string(static_cast<long long>(std::min(height, 1e18))) + " text is clamped to the largest texture (" +
               std::to_string(static_cast<int>(limit)) + " pixels)");
}

RenderedText RenderNow(const std::string& utf8, const TextStyle& style) {
    RenderedText result{EmptyTexture(), 0};
    const OpenedFont opened = OpenFont(style.fontKey, style.size);
    TTF_Font* font = opened.handle;
    if (!font) return result;
    const std::vector<std::string> lines = Wrap(font, utf8, style.wrapWidth);
    result.lineCount = static_cast<int>(lines.size());
    if (lines.empty()) return result;

    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(MeasureWidth(font, line));
        widest = std::max(widest, widths.back());
    }
    // Sizes come from scene data: they are worked out in double, which cannot overflow, and
    // clamped to what the renderer can hold.
    const double limit = Renderer::MaxTextureSize();
    // A line skip of 30 at spacing 1.5 gives a step of 45; a spacing of 0 or below ends up as a
    // step of 1.
    double stepD = std::round(TTF_FontLineSkip(font) * static_cast<double>(style.lineSpacing));
    if (!(stepD >= 1.0)) stepD = 1.0;  // also NaN
    // The wrap width counts even when every line is shorter, so alignment works against the whole
    // box; `widest` takes over when hanging punctuation passes it.
    const double widthD = std::max<double>(style.wrapWidth, widest);
    // The last line takes the full font height, not a step: three lines with step 45 and height 32
    // need 45 * 2 + 32 = 122 pixels.
    const double heightD = stepD * (result.lineCount - 1) + TTF_FontHeight(font);
    if (widthD > limit || heightD > limit) WarnClamped(widthD, heightD, limit);
    const int width = static_cast<int>(std::min(widthD, limit));
    const int height = static_cast<int>(std::min(heightD, limit));
    const int step = static_cast<int>(std::min(stepD, limit + 1.0));  // a step past the edge draws nothing more
    if (width <= 0 || height <= 0) return result;

    auto texture = std::make_shared<Texture>(width, height);
    const SDL_Color colour{style.colour.r, style.colour.g, style.colour.b, style.colour.a};
    for (size_t i = 0; i < lines.size(); ++i) {
        // Tested in double before the int product below is formed, which therefore stays under
        // `height`.
        if (static_cast<double>(i) * step >= height) break;  // the rest lies below the texture
        if (widths[i] == 0) continue;  // blank line: nothing to draw (SDL_ttf refuses empty text)
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), colour);
        // `Blit` reads pixels as `Rgba`, so the surface is first converted to R, G, B, A byte
        // order.
        SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        if (!rgba) {
            LogError(std::string("Text: rendering a line failed: ") + TTF_GetError());
            return {EmptyTexture(), result.lineCount};
        }
        SDL_LockSurface(rgba);
        Blit(*rgba, *texture, HorizontalOffset(style.align, width, widths[i]), static_cast<int>(i) * step);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    texture->Apply();
    result.texture = std::move(texture);
    return result;
}

}  // namespace

RenderedText TextRenderer::Render(const std::string& utf8, const TextStyle& style) {
    Cache& cache = TheCache();
    CacheKey key{utf8, style.fontKey, g_language, style.size, style.wrapWidth,
                 style.colour.r, style.colour.g, style.colour.b, style.colour.a, style.align, style.lineSpacing};
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        cache.entries.splice(cache.entries.end(), cache.entries, it->second);
        return it->second->second;
    }
    // Failures are cached as well, so a missing font is reported once, not every frame.
    RenderedText result = RenderNow(utf8, style);
    cache.entries.emplace_back(key, result);
    cache.index[key] = std::prev(cache.entries.end());
    while (cache.entries.size() > kCacheCapacity) {
        // The index entry goes first, since its key is read from the list node that `pop_front`
        // destroys.
        cache.index.erase(cache.entries.front().first);
        cache.entries.pop_front();
    }
    return result;
}

// Lays the text out afresh on each call; 0 for empty text as well as for a font that can't be
// opened.
int TextRenderer::CountLines(const std::string& utf8, const TextStyle& style) {
    return static_cast<int>(WrapLines(utf8, style).size());
}

std::vector<std::string> TextRenderer::WrapLines(const std::string& utf8, const TextStyle& style) {
    const OpenedFont font = OpenFont(style.fontKey, style.size);
    if (!font.handle) return {};
    return Wrap(font.handle, utf8, style.wrapWidth);
}

bool TextRenderer::CoversText(const std::string& fontKey, const std::string& utf8) {
    // Which glyphs a face has does not depend on the point size, so the default size will do.
    const OpenedFont font = OpenFont(fontKey, TextStyle{}.size);
    if (!font.handle) return false;
    for (const Utf8Char& c : DecodeUtf8(utf8))
        if (c.code != U'\n' && c.code != U'\r' && !TTF_GlyphIsProvided32(font.handle, c.code)) return false;
    return true;
}

// Pictures already handed out survive, as callers share ownership of the texture. A cached failure
// is tried again after this.
void TextRenderer::ClearCache() {
    TheCache().entries.clear();
    TheCache().index.clear();
}

// Needs no cache flush: entries of the former language have another key and can be found again on
// switching back.
void TextRenderer::SetLanguage(const std::string& code) { g_language = code; }
const std::string& TextRenderer::Language() { return g_language; }

void RegisterTextModule() { AssetManager::Current().RegisterLoader(AssetKind::Font, &Font::LoadEntry); }

VEYRA_PROCESS_RESET(text_cache) {
    TextRenderer::ClearCache();
    g_language = "ja";
}

}  // namespace veyra
