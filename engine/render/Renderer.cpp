#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>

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
        SDL_UpdateTexture(e.texture, nullptr, texture->TopDownPixels().data(), texture->Width() * 4);
        e.version = texture->Version();
    }
    return e.texture;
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

void Renderer::AttachWindow(SDL_Renderer* renderer) {
    WindowTarget& w = Window();
    w.cache.reset();
    w.renderer = renderer;
    if (renderer) w.cache = std::make_unique<TextureCache>(renderer);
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
