#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include <SDL2/SDL.h>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace veyra {

// ---- texture cache ----

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return nullptr;
    Entry& e = entries_[texture.get()];
    if (e.source.lock() != texture) {  // a new texture at a reused address
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{texture, nullptr, 0};
    }
    if (e.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        if (w != texture->Width() || h != texture->Height()) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                      texture->Height());
        if (!e.texture) {
            LogError(std::string("cannot create texture: ") + SDL_GetError());
            entries_.erase(texture.get());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
        e.version = 0;
    }
    if (e.version != texture->Version()) {
        const auto& pixels = texture->TopDownPixels();
        SDL_UpdateTexture(e.texture, nullptr, pixels.data(), texture->Width() * 4);
        e.version = texture->Version();
        e.opaque = std::all_of(pixels.begin(), pixels.end(), [](const Rgba& p) { return p.a == 255; });
    }
    return e.texture;
}

bool TextureCache::IsOpaque(const Texture* texture) const {
    auto it = entries_.find(texture);
    return it != entries_.end() && it->second.texture && it->second.opaque;
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- drawing ----

namespace {
SDL_Color ToSdl(glm::vec4 c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// Largest side of one drawn cell, in target pixels. SDL's software rasteriser overflows
/// on textured triangles that are both large and finely textured, so big quads are drawn
/// as a grid of cells.
constexpr float kMaxCellSide = 256.0f;

void DrawTriangles(const DrawContext& ctx, glm::vec2 origin, glm::vec2 across, glm::vec2 up, SDL_Texture* texture,
                   glm::vec4 uv, SDL_Color c) {
    // Keep the coordinates half a texel inside the texture so that edges never sample
    // past it.
    glm::vec2 lo(0.0f), hi(1.0f);
    if (texture) {
        int w = 1, h = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        lo = {0.5f / w, 0.5f / h};
        hi = glm::vec2(1.0f) - lo;
    }
    // Texture rows run from the top, uv's y from the bottom.
    glm::vec2 uvMin(uv.x, 1.0f - uv.y), uvMax(uv.x + uv.z, 1.0f - (uv.y + uv.w));
    int nx = std::max(1, static_cast<int>(std::ceil(glm::length(across) / kMaxCellSide)));
    int ny = std::max(1, static_cast<int>(std::ceil(glm::length(up) / kMaxCellSide)));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            glm::vec2 t(static_cast<float>(i) / nx, static_cast<float>(j) / ny);
            glm::vec2 p = origin + across * t.x + up * t.y;
            glm::vec2 st = glm::clamp(glm::mix(uvMin, uvMax, t), lo, hi);
            vertices.push_back({{p.x, p.y}, c, {st.x, st.y}});
        }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(nx) * ny * 6);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            int a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, e = d + 1;
            indices.insert(indices.end(), {a, b, e, a, e, d});
        }
    SDL_RenderGeometry(ctx.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

/// The target pixels an upright, unmirrored quad covers (its edges moved to the nearest
/// pixel edge), or nothing when the quad is turned, mirrored or reaches past
/// the target.
std::optional<SDL_Rect> UprightRect(const DrawContext& ctx, glm::vec2 origin, glm::vec2 across, glm::vec2 up) {
    constexpr float kSlack = 1e-3f;
    if (std::abs(across.y) > kSlack || std::abs(up.x) > kSlack || across.x <= 0.0f || up.y >= 0.0f) return std::nullopt;
    // Target rows grow downwards: the quad's top edge is origin + up.
    const int x0 = static_cast<int>(std::lround(origin.x)), x1 = static_cast<int>(std::lround(origin.x + across.x));
    const int y0 = static_cast<int>(std::lround(origin.y + up.y)), y1 = static_cast<int>(std::lround(origin.y));
    if (x0 < 0 || y0 < 0 || x1 > static_cast<int>(ctx.targetSize.x) || y1 > static_cast<int>(ctx.targetSize.y))
        return std::nullopt;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

bool DrawContext::Upload(const std::shared_ptr<const Texture>& picture) const {
    return picture && textures && textures->Get(picture) != nullptr;
}

void DrawContext::DrawQuad(glm::vec2 origin, glm::vec2 across, glm::vec2 up,
                           const std::shared_ptr<const Texture>& picture, glm::vec4 uv, glm::vec4 colour) const {
    if (colour.a <= 0.0f || across == glm::vec2(0.0f) || up == glm::vec2(0.0f)) return;
    SDL_Texture* texture = nullptr;
    if (picture) {
        texture = textures ? textures->Get(picture) : nullptr;
        if (!texture) return;
    }
    const SDL_Color c = ToSdl(colour);
    const bool whole = uv == glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    if (auto rect = whole ? UprightRect(*this, origin, across, up) : std::nullopt) {
        if (rect->w <= 0 || rect->h <= 0) return;
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &*rect);
            return;
        }
        // An opaque picture drawn at full strength covers what is under it: a plain copy.
        const bool opaque = c.a == 255 && textures->IsOpaque(picture.get());
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopy(renderer, texture, nullptr, &*rect);
        return;
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    DrawTriangles(*this, origin, across, up, texture, uv, c);
}

// ---- passes ----

namespace {
struct PassEntry {
    std::string name;
    int order;
    Renderer::Pass pass;
};
std::vector<PassEntry>& Passes() {
    static std::vector<PassEntry> passes;
    return passes;
}

struct WindowTarget {
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> cache;
};
WindowTarget& Window() {
    static WindowTarget window;
    return window;
}

/// A software surface kept between offscreen frames so that its texture cache lasts.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> cache;

    bool Prepare(int w, int h) {
        if (surface && surface->w == w && surface->h == h) return true;
        Release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!surface || !renderer) {
            LogError(std::string("cannot make an offscreen surface: ") + SDL_GetError());
            Release();
            return false;
        }
        cache = std::make_unique<TextureCache>(renderer);
        return true;
    }
    void Release() {
        cache.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    ~Offscreen() { Release(); }
};
Offscreen& OffscreenTarget() {
    static Offscreen offscreen;
    return offscreen;
}
}  // namespace

void Renderer::SetPass(const std::string& name, int order, Pass pass) {
    auto& passes = Passes();
    std::erase_if(passes, [&](const PassEntry& p) { return p.name == name; });
    passes.push_back({name, order, std::move(pass)});
    std::stable_sort(passes.begin(), passes.end(), [](auto& a, auto& b) { return a.order < b.order; });
}

void Renderer::RemovePass(const std::string& name) {
    std::erase_if(Passes(), [&](const PassEntry& p) { return p.name == name; });
}

std::vector<std::string> Renderer::PassNames() {
    std::vector<std::string> names;
    for (auto& p : Passes()) names.push_back(p.name);
    return names;
}

void Renderer::Draw(SDL_Renderer* renderer, TextureCache& cache, glm::vec2 targetSize) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawContext context;
    context.renderer = renderer;
    context.textures = &cache;
    context.screenSize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    context.targetSize = targetSize;
    auto passes = Passes();  // a pass may change the list
    for (auto& p : passes)
        if (p.pass) p.pass(context);
    cache.Prune();
}

namespace {
constexpr int kDefaultMaxTextureSize = 8192;
int g_maxTextureSize = kDefaultMaxTextureSize;
}  // namespace

int Renderer::MaxTextureSize() { return g_maxTextureSize; }

void Renderer::SetMaxTextureSize(int pixels) { g_maxTextureSize = pixels > 0 ? pixels : kDefaultMaxTextureSize; }

void Renderer::AttachWindow(SDL_Renderer* renderer) {
    WindowTarget& w = Window();
    w.cache.reset();
    w.renderer = renderer;
    if (renderer) w.cache = std::make_unique<TextureCache>(renderer);
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        SetMaxTextureSize(std::min(info.max_texture_width, info.max_texture_height));
}

void Renderer::RenderFrame() {
    WindowTarget& w = Window();
    if (!w.renderer) return;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(w.renderer, &width, &height);
    Draw(w.renderer, *w.cache, {static_cast<float>(width), static_cast<float>(height)});
    SDL_RenderPresent(w.renderer);
}

Texture Renderer::RenderOffscreen(int w, int h) {
    Texture out;
    if (w <= 0 || h <= 0) return out;
    Offscreen& target = OffscreenTarget();
    if (!target.Prepare(w, h)) return out;
    Draw(target.renderer, *target.cache, {static_cast<float>(w), static_cast<float>(h)});
    SDL_RenderFlush(target.renderer);
    out.Resize(w, h);
    SDL_Surface* s = target.surface;
    SDL_LockSurface(s);
    auto& pixels = out.TopDownPixels();
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels[static_cast<size_t>(row) * w], static_cast<uint8_t*>(s->pixels) + row * s->pitch, w * 4);
    SDL_UnlockSurface(s);
    out.Apply();
    return out;
}

std::vector<uint8_t> Renderer::CaptureRgb24(int x, int y, int w, int h) {
    int sw = Screen::Width(), sh = Screen::Height();
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, sw), y1 = std::min(y + h, sh);
    std::vector<uint8_t> rgb;
    if (x1 <= x0 || y1 <= y0) return rgb;
    Texture frame = RenderOffscreen(sw, sh);
    if (frame.Width() != sw) return rgb;
    rgb.reserve(static_cast<size_t>(x1 - x0) * (y1 - y0) * 3);
    for (int row = y1 - 1; row >= y0; --row)
        for (int col = x0; col < x1; ++col) {
            Rgba p = frame.GetPixel(col, row);
            rgb.insert(rgb.end(), {p.r, p.g, p.b});
        }
    return rgb;
}

Texture RenderOffscreen(int w, int h) { return Renderer::RenderOffscreen(w, h); }
std::vector<uint8_t> CaptureRgb24(int x, int y, int w, int h) { return Renderer::CaptureRgb24(x, y, w, h); }

}  // namespace veyra
