#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace veyra {

// ---- texture cache ----

namespace {
void Free(SDL_Texture*& texture) {
    if (texture) SDL_DestroyTexture(texture);
    texture = nullptr;
}

/// The rows and columns of `pixels` (w x h, top row first) that hold any pixel not fully
/// clear.
PixelRect InkedRect(const std::vector<Rgba>& pixels, int w, int h) {
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const Rgba* row = &pixels[static_cast<size_t>(y) * w];
        int first = 0;
        while (first < w && row[first].a == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (row[last].a == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    return x1 < 0 ? PixelRect{} : PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) {
        Free(e.texture);
        Free(e.prepared);
    }
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return nullptr;
    Entry& e = entries_[texture.get()];
    if (e.source.lock() != texture) {  // a new texture at a reused address
        Free(e.texture);
        Free(e.prepared);
        e = Entry{texture};
    }
    if (e.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        if (w != texture->Width() || h != texture->Height()) {
            Free(e.texture);
            Free(e.prepared);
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
        e.inked = InkedRect(pixels, texture->Width(), texture->Height());
    }
    return e.texture;
}

PixelRect TextureCache::Inked(const Texture* texture) const {
    auto it = entries_.find(texture);
    return it != entries_.end() && it->second.texture ? it->second.inked : PixelRect{};
}

bool TextureCache::IsOpaque(const Texture* texture) const {
    auto it = entries_.find(texture);
    return it != entries_.end() && it->second.texture && it->second.opaque;
}

SDL_Texture* TextureCache::Prepared(const Texture* texture, const uint8_t tint[4], int width, int height) {
    auto it = entries_.find(texture);
    if (it == entries_.end() || !it->second.texture || width <= 0 || height <= 0) return nullptr;
    Entry& e = it->second;
    const uint32_t packed = tint[0] | tint[1] << 8 | tint[2] << 16 | static_cast<uint32_t>(tint[3]) << 24;
    if (e.prepared && e.tint == packed && e.preparedWidth == width && e.preparedHeight == height &&
        e.preparedVersion == e.version)
        return e.prepared;
    auto source = e.source.lock();
    if (!source) return nullptr;
    std::vector<Rgba> pixels;
    if (width == source->Width() && height == source->Height()) {
        pixels = source->TopDownPixels();
    } else {
        pixels.resize(static_cast<size_t>(width) * height);
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(source->TopDownPixels().data()),
                                                               source->Width(), source->Height(), 32,
                                                               source->Width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* to =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        const bool stretched = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        if (!stretched) return nullptr;
    }
    if (packed != 0xffffffffu)
        for (Rgba& p : pixels) {
            p.r = static_cast<uint8_t>(p.r * tint[0] / 255);
            p.g = static_cast<uint8_t>(p.g * tint[1] / 255);
            p.b = static_cast<uint8_t>(p.b * tint[2] / 255);
            p.a = static_cast<uint8_t>(p.a * tint[3] / 255);
        }
    if (e.prepared && (e.preparedWidth != width || e.preparedHeight != height)) Free(e.prepared);
    if (!e.prepared) {
        e.prepared = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!e.prepared) return nullptr;
    }
    SDL_UpdateTexture(e.prepared, nullptr, pixels.data(), width * 4);
    e.tint = packed;
    e.preparedWidth = width;
    e.preparedHeight = height;
    e.preparedVersion = e.version;
    return e.prepared;
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Free(it->second.texture);
            Free(it->second.prepared);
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

/// Vertices and triangles of a quad as a grid of cells (see kMaxCellSide).
struct Cells {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Cells MakeCells(glm::vec2 origin, glm::vec2 across, glm::vec2 up, SDL_Texture* texture, glm::vec4 uv, SDL_Color c) {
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
    Cells cells;
    cells.vertices.reserve(static_cast<size_t>(nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            glm::vec2 t(static_cast<float>(i) / nx, static_cast<float>(j) / ny);
            glm::vec2 p = origin + across * t.x + up * t.y;
            glm::vec2 st = glm::clamp(glm::mix(uvMin, uvMax, t), lo, hi);
            cells.vertices.push_back({{p.x, p.y}, c, {st.x, st.y}});
        }
    cells.indices.reserve(static_cast<size_t>(nx) * ny * 6);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            int a = j * (nx + 1) + i, b = a + 1, d = a + nx + 1, e = d + 1;
            cells.indices.insert(cells.indices.end(), {a, b, e, a, e, d});
        }
    return cells;
}

void DrawTriangles(const DrawContext& ctx, glm::vec2 origin, glm::vec2 across, glm::vec2 up, SDL_Texture* texture,
                   glm::vec4 uv, SDL_Color c) {
    Cells cells = MakeCells(origin, across, up, texture, uv, c);
    SDL_RenderGeometry(ctx.renderer, texture, cells.vertices.data(), static_cast<int>(cells.vertices.size()),
                       cells.indices.data(), static_cast<int>(cells.indices.size()));
}

/// One textured triangle blended into an RGBA32 surface, pixel for pixel as SDL's software
/// renderer draws it for a see-through texture of the same format (SDL 2's triangle
/// rasteriser: vertex positions cut to whole pixels in half-pixel fixed point, the
/// top-left rule, nearest texels from the barycentric sums, then its generic blend with
/// colour and alpha modulation), without SDL's per-pixel format handling. `s` are the
/// texel points SDL takes from the texture coordinates.
void BlendTriangle(SDL_Surface* target, const Texture& picture, SDL_Point s0, SDL_Point s1, SDL_Point s2,
                   SDL_Point d0, SDL_Point d1, SDL_Point d2, SDL_Color c) {
    using I64 = int64_t;
    auto cross = [](SDL_Point a, SDL_Point b, I64 x, I64 y) {
        return static_cast<I64>(b.x - a.x) * (y - a.y) - static_cast<I64>(b.y - a.y) * (x - a.x);
    };
    I64 area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    // Bounding box in whole pixels, cut to the target.
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    int bx = minX >> 1, by = minY >> 1, bw = (maxX - minX) >> 1, bh = (maxY - minY) >> 1;
    const int x0 = std::max(bx, 0), y0 = std::max(by, 0);
    const int x1 = std::min(bx + bw, target->w), y1 = std::min(by + bh, target->h);
    if (x1 <= x0 || y1 <= y0) return;
    bx = x0, by = y0, bw = x1 - x0, bh = y1 - y0;
    // Texel points reach the last row and column included: pulled in by one, as SDL does.
    {
        const int sMaxX = std::max({s0.x, s1.x, s2.x}), sMinX = std::min({s0.x, s1.x, s2.x});
        const int sMaxY = std::max({s0.y, s1.y, s2.y}), sMinY = std::min({s0.y, s1.y, s2.y});
        for (SDL_Point* p : {&s0, &s1, &s2}) {
            if (sMaxX > sMinX && p->x == sMaxX) --p->x;
            if (sMaxY > sMinY && p->y == sMaxY) --p->y;
        }
    }
    const bool clockwise = area > 0;
    if (area < 0) area = -area;
    // SDL draws nothing when its texel sums leave the int range.
    for (I64 v : {I64(s2.x) * area, I64(s2.y) * area})
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return;
    I64 d2d1y = 2 * I64(d1.y - d2.y), d0d2y = 2 * I64(d2.y - d0.y), d1d0y = 2 * I64(d0.y - d1.y);
    I64 d1d2x = 2 * I64(d2.x - d1.x), d2d0x = 2 * I64(d0.x - d2.x), d0d1x = 2 * I64(d1.x - d0.x);
    const I64 px = 2 * I64(bx) + 1, py = 2 * I64(by) + 1;  // the first pixel's centre
    I64 w0Row = cross(d1, d2, px, py), w1Row = cross(d2, d0, px, py), w2Row = cross(d0, d1, px, py);
    if (!clockwise) {
        d2d1y = -d2d1y, d0d2y = -d0d2y, d1d0y = -d1d0y;
        d1d2x = -d1d2x, d2d0x = -d2d0x, d0d1x = -d0d1x;
        w0Row = -w0Row, w1Row = -w1Row, w2Row = -w2Row;
    }
    auto topLeft = [clockwise](SDL_Point a, SDL_Point b) {
        return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
    };
    const I64 bias0 = topLeft(d1, d2) ? 0 : -1, bias1 = topLeft(d2, d0) ? 0 : -1, bias2 = topLeft(d0, d1) ? 0 : -1;
    // Texel coordinates: (w0 s0 + w1 s1 + w2 s2) / area, stepped along a row as a whole
    // part and a remainder (the sums are never negative inside the triangle).
    const I64 s20x = s0.x - s2.x, s21x = s1.x - s2.x, s20y = s0.y - s2.y, s21y = s1.y - s2.y;
    auto floorDiv = [area](I64 n, I64& q, I64& r) {
        q = n / area, r = n % area;
        if (r < 0) r += area, --q;
    };
    const I64 stepX = d2d1y * s20x + d0d2y * s21x, stepY = d2d1y * s20y + d0d2y * s21y;
    I64 stepQx, stepRx, stepQy, stepRy;
    floorDiv(stepX, stepQx, stepRx);
    floorDiv(stepY, stepQy, stepRy);
    const bool tintColour = c.r != 255 || c.g != 255 || c.b != 255, tintAlpha = c.a != 255;
    const Rgba* texels = picture.TopDownPixels().data();
    const int texW = picture.Width(), texH = picture.Height();
    // The columns of a row where all three edge sums pass (w + bias >= 0, w growing by
    // `step` a column), found by division instead of testing each pixel.
    auto narrow = [](I64 w, I64 bias, I64 step, I64& lo, I64& hi) {
        const I64 n = w + bias;
        if (step > 0) lo = std::max(lo, n >= 0 ? 0 : (-n + step - 1) / step);
        else if (step < 0) hi = std::min(hi, n < 0 ? -1 : n / -step);
        else if (n < 0) hi = -1;
    };
    for (int y = 0; y < bh; ++y, w0Row += d1d2x, w1Row += d2d0x, w2Row += d0d1x) {
        I64 lo = 0, hi = bw - 1;
        narrow(w0Row, bias0, d2d1y, lo, hi);
        narrow(w1Row, bias1, d0d2y, lo, hi);
        narrow(w2Row, bias2, d1d0y, lo, hi);
        if (lo > hi) continue;
        const I64 w0 = w0Row + lo * d2d1y, w1 = w1Row + lo * d0d2y;
        I64 qx, rx, qy, ry;
        floorDiv(w0 * s20x + w1 * s21x + I64(s2.x) * area, qx, rx);
        floorDiv(w0 * s20y + w1 * s21y + I64(s2.y) * area, qy, ry);
        uint8_t* d = static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(by + y) * target->pitch +
                     (bx + lo) * 4;
        for (I64 x = lo; x <= hi; ++x, d += 4) {
            if (qx >= 0 && qy >= 0 && qx < texW && qy < texH) {
                const Rgba t = texels[static_cast<size_t>(qy) * texW + qx];
                unsigned sr = t.r, sg = t.g, sb = t.b, sa = t.a;
                if (tintColour) sr = sr * c.r / 255, sg = sg * c.g / 255, sb = sb * c.b / 255;
                if (tintAlpha) sa = sa * c.a / 255;
                if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
                const unsigned keep = 255 - sa;
                d[0] = static_cast<uint8_t>(sr + keep * d[0] / 255);
                d[1] = static_cast<uint8_t>(sg + keep * d[1] / 255);
                d[2] = static_cast<uint8_t>(sb + keep * d[2] / 255);
                d[3] = static_cast<uint8_t>(sa + keep * d[3] / 255);
            }
            qx += stepQx, rx += stepRx;
            if (rx >= area) rx -= area, ++qx;
            qy += stepQy, ry += stepRy;
            if (ry >= area) ry -= area, ++qy;
        }
    }
}

/// A turned see-through picture written straight into a software RGBA32 target, the same
/// pixels SDL's triangles give (see BlendTriangle) at a fraction of their cost. False when
/// the target is not such a surface or SDL would take another path (a clip, a scale, a
/// quad with an upright side, which SDL may draw as a copy).
bool BlendTurnedPicture(const DrawContext& ctx, glm::vec2 origin, glm::vec2 across, glm::vec2 up,
                        SDL_Texture* texture, const Texture& picture, glm::vec4 uv, SDL_Color c) {
    SDL_Surface* s = ctx.surface;
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || across.y == 0.0f || up.x == 0.0f ||
        across.x == 0.0f || up.y == 0.0f || SDL_RenderIsClipEnabled(ctx.renderer))
        return false;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(ctx.renderer, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(ctx.renderer, &viewport);
    if (sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != s->w || viewport.h != s->h)
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    if (tw != picture.Width() || th != picture.Height() || tw <= 0 || th <= 0) return false;
    const Cells cells = MakeCells(origin, across, up, texture, uv, c);
    for (const SDL_Vertex& v : cells.vertices)  // texel sums must stay in SDL's int range
        if (!(std::abs(v.position.x) < 32768.0f && std::abs(v.position.y) < 32768.0f)) return false;
    // SDL copies a pair of triangles that makes an upright rectangle instead: leave any
    // cell with two corners in one row or column to it.
    for (size_t i = 0; i + 5 < cells.indices.size(); i += 6) {
        const SDL_FPoint corner[4] = {cells.vertices[cells.indices[i]].position,
                                      cells.vertices[cells.indices[i + 1]].position,
                                      cells.vertices[cells.indices[i + 2]].position,
                                      cells.vertices[cells.indices[i + 5]].position};
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 4; ++q)
                if (corner[p].x == corner[q].x || corner[p].y == corner[q].y) return false;
    }
    SDL_RenderFlush(ctx.renderer);  // what is queued lies underneath
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    auto texel = [&](const SDL_Vertex& v) {
        return SDL_Point{static_cast<int>(v.tex_coord.x * tw), static_cast<int>(v.tex_coord.y * th)};
    };
    auto point = [](const SDL_Vertex& v) {
        return SDL_Point{static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2};
    };
    for (size_t i = 0; i + 2 < cells.indices.size(); i += 3) {
        const SDL_Vertex &a = cells.vertices[cells.indices[i]], &b = cells.vertices[cells.indices[i + 1]],
                         &d = cells.vertices[cells.indices[i + 2]];
        BlendTriangle(s, picture, texel(a), texel(b), texel(d), point(a), point(b), point(d), c);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

/// The target pixels an upright, unmirrored quad covers (its edges moved to the nearest
/// pixel edge), or nothing when the quad is turned, mirrored or reaches past
/// the target.
/// The target pixels of an upright quad. A picture must lie wholly on the target (its
/// copy is not cut); a plain colour is cut to the target, since only what is on it shows.
std::optional<SDL_Rect> UprightRect(const DrawContext& ctx, glm::vec2 origin, glm::vec2 across, glm::vec2 up,
                                    bool cutToTarget) {
    constexpr float kSlack = 1e-3f;
    if (std::abs(across.y) > kSlack || std::abs(up.x) > kSlack || across.x <= 0.0f || up.y >= 0.0f) return std::nullopt;
    // Target rows grow downwards: the quad's top edge is origin + up. Rounded in float
    // space first: a backdrop many screens wide must not overflow an int.
    const float w = ctx.targetSize.x, h = ctx.targetSize.y;
    float x0 = std::round(origin.x), x1 = std::round(origin.x + across.x);
    float y0 = std::round(origin.y + up.y), y1 = std::round(origin.y);
    if (cutToTarget) {
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, w), y1 = std::min(y1, h);
        if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    }
    if (x0 < 0.0f || y0 < 0.0f || x1 > w || y1 > h) return std::nullopt;
    const int ix0 = static_cast<int>(x0), iy0 = static_cast<int>(y0);
    return SDL_Rect{ix0, iy0, static_cast<int>(x1) - ix0, static_cast<int>(y1) - iy0};
}
/// A see-through fill written straight into a software target of RGBA32 pixels, with the
/// sums of SDL's own blended fill (d' = d x (255 - a) / 255 + c x a / 255, alpha
/// d' = d x (255 - a) / 255 + a, each division truncating), so the pixels come out the
/// same; SDL takes its slow generic path for this format, a full-screen dim costing
/// several plain blits. False when the target is not such a surface.
bool BlendFill(const DrawContext& ctx, const SDL_Rect& rect, SDL_Color c) {
    SDL_Surface* s = ctx.surface;
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || rect.w <= 0 || rect.h <= 0) return false;
    SDL_RenderFlush(ctx.renderer);  // what is queued lies underneath
    const uint16_t a = c.a, inva = static_cast<uint16_t>(255u - a);
    // Blocks of four pixels, so the compiler can do a block in a few vector steps; v x inva
    // / 255 truncated is (v x inva + 1 + (v x inva >> 8)) >> 8 for every v and inva below 256.
    constexpr int kBlock = 16;
    uint8_t add[kBlock];
    for (int i = 0; i < kBlock; i += 4) {
        add[i] = static_cast<uint8_t>(c.r * a / 255u);
        add[i + 1] = static_cast<uint8_t>(c.g * a / 255u);
        add[i + 2] = static_cast<uint8_t>(c.b * a / 255u);
        add[i + 3] = static_cast<uint8_t>(a);
    }
    auto blend = [inva](uint8_t v, uint8_t plus) {
        const uint16_t x = static_cast<uint16_t>(v * inva);
        return static_cast<uint8_t>(((x + 1u + (x >> 8)) >> 8) + plus);
    };
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const int bytes = rect.w * 4;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        uint8_t* p = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch + rect.x * 4;
        int i = 0;
        for (; i + kBlock <= bytes; i += kBlock)
            for (int k = 0; k < kBlock; ++k) p[i + k] = blend(p[i + k], add[k]);
        for (; i < bytes; ++i) p[i] = blend(p[i], add[i % 4]);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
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
    if (auto rect = whole ? UprightRect(*this, origin, across, up, !texture) : std::nullopt) {
        if (rect->w <= 0 || rect->h <= 0) return;
        if (!texture) {
            if (c.a < 255 && BlendFill(*this, *rect, c)) return;
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &*rect);
            return;
        }
        // A stretch or a tint is done once, into a prepared copy; an opaque picture drawn
        // 1:1 at full strength covers what is under it: a plain copy.
        const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && rect->w == picture->Width() &&
                           rect->h == picture->Height();
        const uint8_t tint[4] = {c.r, c.g, c.b, c.a};
        SDL_Texture* drawn = plain ? texture : textures->Prepared(picture.get(), tint, rect->w, rect->h);
        if (!drawn) return;
        const bool opaque = c.a == 255 && textures->IsOpaque(picture.get());
        SDL_SetTextureBlendMode(drawn, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(drawn, 255, 255, 255);
        SDL_SetTextureAlphaMod(drawn, 255);
        if (plain && !opaque && surface) {
            // Blending a clear pixel leaves the one under it as it is: on a software target
            // only the part of the picture that holds any ink is copied (text boxes are
            // mostly clear).
            const PixelRect ink = textures->Inked(picture.get());
            if (ink.w <= 0 || ink.h <= 0) return;
            const SDL_Rect from{ink.x, ink.y, ink.w, ink.h}, to{rect->x + ink.x, rect->y + ink.y, ink.w, ink.h};
            SDL_RenderCopy(renderer, drawn, &from, &to);
            return;
        }
        SDL_RenderCopy(renderer, drawn, nullptr, &*rect);
        return;
    }
    if (texture) {
        // Triangles of an opaque picture at full strength need no blending either.
        const bool opaque = c.a == 255 && textures->IsOpaque(picture.get());
        if (!opaque && BlendTurnedPicture(*this, origin, across, up, texture, *picture, uv, c)) return;
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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

void Renderer::Draw(SDL_Renderer* renderer, TextureCache& cache, glm::vec2 targetSize, SDL_Surface* surface) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawContext context;
    context.renderer = renderer;
    context.textures = &cache;
    context.screenSize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    context.targetSize = targetSize;
    context.surface = surface;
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

bool Renderer::DrawOffscreen(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    Offscreen& target = OffscreenTarget();
    if (!target.Prepare(w, h)) return false;
    Draw(target.renderer, *target.cache, {static_cast<float>(w), static_cast<float>(h)}, target.surface);
    SDL_RenderFlush(target.renderer);
    return true;
}

Texture Renderer::RenderOffscreen(int w, int h) {
    if (!DrawOffscreen(w, h)) return Texture();
    SDL_Surface* s = OffscreenTarget().surface;
    SDL_LockSurface(s);
    std::vector<Rgba> pixels;
    if (s->pitch == w * 4) {  // one copy, no clearing first
        const auto* first = static_cast<const Rgba*>(s->pixels);
        pixels.assign(first, first + static_cast<size_t>(w) * h);
    } else {
        pixels.resize(static_cast<size_t>(w) * h);
        for (int row = 0; row < h; ++row)
            std::memcpy(&pixels[static_cast<size_t>(row) * w], static_cast<uint8_t*>(s->pixels) + row * s->pitch,
                        w * 4);
    }
    SDL_UnlockSurface(s);
    return Texture(w, h, std::move(pixels));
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

/// No passes, no window, no offscreen surface, the default texture size limit.
VEYRA_PROCESS_RESET(renderer) {
    Passes().clear();
    Window().cache.reset();
    Window().renderer = nullptr;
    OffscreenTarget().Release();
    g_maxTextureSize = kDefaultMaxTextureSize;
}

}  // namespace veyra
