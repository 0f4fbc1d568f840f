#include "engine/render/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/text/TextRenderer.h"

namespace veyra {

namespace {
const char* kLabelFont = "NotoSansJP-VariableFont_wght";  // covers Latin, kana, kanji and hangul

/// SDL_image, opened when the first picture file is read or written (see
/// SharedLibrary.h): placeholders need no file, so many starts never load it.
struct ImageFunctions {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
};

/// The bound functions, or null with `error` set when SDL_image can't be loaded.
const ImageFunctions* Images(std::string& error) {
    static ImageFunctions functions;
    static std::string failure;
    static const bool loaded = [] {
        void* library = OpenSharedLibrary("libSDL2_image-2.0.so.0", failure);
        return library && FindFunction(library, "IMG_Load", functions.Load, failure) &&
               FindFunction(library, "IMG_SavePNG", functions.SavePNG, failure);
    }();
    if (!loaded) error = "SDL_image: " + failure;
    return loaded ? &functions : nullptr;
}

/// Copies an SDL surface (any format) into a texture, top row first.
std::shared_ptr<Texture> FromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    auto& pixels = texture->TopDownPixels();
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&pixels[static_cast<size_t>(row) * rgba->w],
                    static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

enum class Shape { Rect, Circle, RoundRect, Frame };

Shape ShapeNamed(const std::string& shape) {
    if (shape == "circle") return Shape::Circle;
    if (shape == "roundrect") return Shape::RoundRect;
    if (shape == "frame") return Shape::Frame;
    return Shape::Rect;
}

/// Whether (x, y) (pixel centre, from the top-left) lies inside the shape.
bool InsideShape(Shape shape, int x, int y, int w, int h) {
    float px = x + 0.5f, py = y + 0.5f;
    switch (shape) {
        case Shape::Circle: {
            float dx = (px - w * 0.5f) / (w * 0.5f), dy = (py - h * 0.5f) / (h * 0.5f);
            return dx * dx + dy * dy <= 1.0f;
        }
        case Shape::RoundRect: {
            float r = std::min(w, h) / 6.0f;
            float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
            return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
        }
        case Shape::Frame: {
            int t = std::max(2, std::min(w, h) / 12);
            return x < t || y < t || x >= w - t || y >= h - t;
        }
        case Shape::Rect:
            break;
    }
    return true;
}

/// Fills the pixels of `pixels` (w x h, top row first) that lie inside the shape. A circle's
/// or rounded rectangle's row is inside over one run of columns: each pixel's distance sum
/// only shrinks towards the middle (the float steps keep that order), so the row is tested
/// from both ends up to its first inside pixels and filled between them.
void FillShape(std::vector<Rgba>& pixels, Shape shape, int w, int h, Rgba fill) {
    for (int y = 0; y < h; ++y) {
        Rgba* row = &pixels[static_cast<size_t>(y) * w];
        if (shape != Shape::Circle && shape != Shape::RoundRect) {
            for (int x = 0; x < w; ++x)
                if (InsideShape(shape, x, y, w, h)) row[x] = fill;
            continue;
        }
        int first = 0;
        while (first < w && !InsideShape(shape, first, y, w, h)) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (last > first && !InsideShape(shape, last, y, w, h)) --last;
        std::fill(row + first, row + last + 1, fill);
    }
}

/// Alpha-blends `src` over `dst` at (left, top). Clear pixels leave `dst` as it is and
/// solid ones replace it, as the blend sums give for them.
void Blit(Texture& dst, const Texture& src, int left, int top) {
    auto& d = dst.TopDownPixels();
    const auto& s = src.TopDownPixels();
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            int dx = left + x, dy = top + y;
            if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
            const Rgba& sp = s[static_cast<size_t>(y) * src.Width() + x];
            Rgba& dp = d[static_cast<size_t>(dy) * dst.Width() + dx];
            if (sp.a == 0) continue;
            if (sp.a == 255) {
                dp = sp;
                continue;
            }
            float a = sp.a / 255.0f;
            auto mix = [a](uint8_t over, uint8_t under) {
                return static_cast<uint8_t>(std::lround(over * a + under * (1 - a)));
            };
            dp = {mix(sp.r, dp.r), mix(sp.g, dp.g), mix(sp.b, dp.b), static_cast<uint8_t>(std::max<int>(dp.a, sp.a))};
        }
}
}  // namespace

std::shared_ptr<Texture> LoadPictureFile(const std::filesystem::path& path, std::string& error) {
    std::string why;
    const ImageFunctions* images = Images(why);
    SDL_Surface* surface = images ? images->Load(path.string().c_str()) : nullptr;
    if (!surface) {
        error = "cannot read picture " + path.string() + ": " + (images ? SDL_GetError() : why);
        return nullptr;
    }
    auto texture = FromSurface(surface);
    SDL_FreeSurface(surface);
    if (!texture) error = "cannot convert picture " + path.string() + ": " + SDL_GetError();
    return texture;
}

std::shared_ptr<Texture> MakePlaceholder(const std::string& key, const nlohmann::json& data) {
    int w = 256, h = 256;
    if (auto it = data.find("size");
        it != data.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        w = std::clamp((*it)[0].get<int>(), 1, 4096);
        h = std::clamp((*it)[1].get<int>(), 1, 4096);
    }
    glm::vec4 colour(0.6f, 0.6f, 0.6f, 1.0f);
    if (auto it = data.find("color"); it != data.end()) SceneLoader::ParseColor(*it, colour);
    std::string shape = data.value("shape", std::string("rect"));
    std::string label = data.value("label", key);

    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    Rgba fill{byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
    const Shape drawn = ShapeNamed(shape);
    auto texture = drawn == Shape::Rect ? std::make_shared<Texture>(w, h, fill) : std::make_shared<Texture>(w, h);
    if (drawn != Shape::Rect) FillShape(texture->TopDownPixels(), drawn, w, h, fill);

    // Roots without fonts (test folders) get unlabelled placeholders.
    if (!label.empty() && AssetManager::Current().Find(AssetKind::Font, kLabelFont)) {
        // Dark text on light colours, light text on dark ones.
        float luminance = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
        TextStyle style;
        style.fontKey = kLabelFont;
        // As large as fits one line of the label across most of the width, at most a third
        // of the height (long labels wrap).
        size_t chars = std::count_if(label.begin(), label.end(), [](char c) { return (c & 0xC0) != 0x80; });
        float perChar = 0.6f * static_cast<float>(std::max<size_t>(chars, 4));
        style.size = std::clamp(static_cast<int>(std::min(h / 3.0f, w * 0.85f / perChar)), 10, 48);
        style.colour = luminance > 0.55f ? Rgba{20, 20, 20, 255} : Rgba{245, 245, 245, 255};
        if (shape == "frame") style.colour = Rgba{fill.r, fill.g, fill.b, 255};  // the label sits inside the frame
        style.wrapWidth = std::max(1, w - 8);
        style.align = TextAlign::MiddleCenter;
        RenderedText text = TextRenderer::Render(label, style);
        if (text.texture && text.texture->Width() > 0)
            Blit(*texture, *text.texture, (w - text.texture->Width()) / 2, (h - text.texture->Height()) / 2);
    }
    texture->key = key;
    texture->Apply();
    return texture;
}

bool SavePng(const Texture& texture, const std::string& path) {
    if (texture.Width() == 0 || texture.Height() == 0) {
        LogError("SavePng " + path + ": empty picture");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(texture.TopDownPixels().data()), texture.Width(),
                                           texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError("SavePng " + path + ": " + SDL_GetError());
        return false;
    }
    std::string why;
    const ImageFunctions* images = Images(why);
    bool ok = images && images->SavePNG(surface, path.c_str()) == 0;
    if (!ok) LogError("SavePng " + path + ": " + (images ? SDL_GetError() : why));
    SDL_FreeSurface(surface);
    return ok;
}

namespace {
/// An entry's "pixelsPerUnit" and "physicsShape" (polygons of [x, y] points in units from
/// the picture's centre); a malformed outline is logged and left out.
void ReadOutline(const nlohmann::json& data, Texture& texture) {
    if (auto it = data.find("pixelsPerUnit"); it != data.end() && it->is_number() && it->get<float>() > 0.0f)
        texture.pixelsPerUnit = it->get<float>();
    auto it = data.find("physicsShape");
    if (it == data.end()) return;
    std::vector<std::vector<glm::vec2>> shapes;
    bool ok = it->is_array();
    for (size_t s = 0; ok && s < it->size(); ++s) {
        const auto& polygon = (*it)[s];
        ok = polygon.is_array();
        std::vector<glm::vec2> points;
        for (size_t i = 0; ok && i < polygon.size(); ++i) {
            const auto& p = polygon[i];
            ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
            if (ok) points.emplace_back(p[0].get<float>(), p[1].get<float>());
        }
        if (ok) shapes.push_back(std::move(points));
    }
    if (!ok) {
        LogError("The picture " + texture.key + " has a malformed \"physicsShape\" (polygons of [x, y] points)");
        return;
    }
    texture.physicsShapes = std::move(shapes);
}
}  // namespace

void RegisterPictureLoader() {
    AssetManager::Current().SetRetention(AssetKind::Picture, kPictureBudgetBytes, [](const void* picture) {
        const auto* texture = static_cast<const Texture*>(picture);
        return static_cast<size_t>(texture->Width()) * texture->Height() * sizeof(Rgba);
    });
    AssetManager::Current().RegisterLoader(
        AssetKind::Picture,
        [](const ManifestEntry& entry, const std::filesystem::path& path, std::string& error) -> std::shared_ptr<void> {
            std::shared_ptr<Texture> texture;
            if (!path.empty()) {
                texture = LoadPictureFile(path, error);
                if (!texture) return nullptr;
            } else {
                texture = MakePlaceholder(entry.key, entry.data->is_object() ? *entry.data : nlohmann::json::object());
            }
            texture->key = entry.key;
            if (entry.data->is_object()) ReadOutline(*entry.data, *texture);
            return texture;
        });
}

}  // namespace veyra
