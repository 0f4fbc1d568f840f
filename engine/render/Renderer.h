#pragma once
/// Drawing through SDL_Renderer: an ordered list of draw passes, a per-renderer texture
/// cache, the window's frame, and offscreen frames for shots and captures.
///
/// Passes draw in screen pixels as `Screen` reports them (origin bottom-left, y up); the
/// context maps them to the target, which may be of another size (a thumbnail, a window
/// with another drawable size). Lower `order` draws first (further back); the interface
/// draws at order 100 with the models inside its canvases in their places (UiRenderer.h),
/// and models outside every canvas at order 50, below it.
///
/// Headless runs (no window attached) draw nothing unless asked: `RenderOffscreen`,
/// `CaptureRgb24` and the automation's shots render on demand.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace veyra {

/// A rectangle of pixels: corner (x, y) from the top-left, width and height.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// GPU (or software) copies of Textures for one SDL_Renderer, refreshed when a texture's
/// version changes and dropped when the texture is gone.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The uploaded copy, or null for an empty texture.
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
    /// Whether every pixel of the uploaded copy of `texture` is fully opaque (false when it
    /// has no copy).
    bool IsOpaque(const Texture* texture) const;
    /// The smallest rectangle (texture pixels, rows from the top) holding every pixel of
    /// the uploaded copy of `texture` that is not fully clear; empty when it has none or no
    /// copy.
    PixelRect Inked(const Texture* texture) const;
    /// A second copy of `texture` as it is drawn: stretched to `width` x `height` (bilinear,
    /// as SDL stretches) and with every pixel multiplied by `tint` (as SDL's colour and
    /// alpha modulation would). It is kept until the size, the tint or the texture changes,
    /// so that the blitter copies it 1:1 without modulating: SDL's software blitter is
    /// many times slower when it has to stretch or modulate while blending. Null when
    /// `texture` has no copy.
    SDL_Texture* Prepared(const Texture* texture, const uint8_t tint[4], int width, int height);
    /// Frees the copies of textures that no longer exist.
    void Prune();
    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        bool opaque = false;
        PixelRect inked{};
        SDL_Texture* prepared = nullptr;
        uint32_t tint = 0;  ///< RGBA bytes of the prepared copy's tint, packed
        int preparedWidth = 0, preparedHeight = 0;
        uint64_t preparedVersion = 0;
    };
    SDL_Renderer* renderer_;
    std::map<const Texture*, Entry> entries_;
};

/// What a pass draws with.
struct DrawContext {
    SDL_Renderer* renderer = nullptr;
    TextureCache* textures = nullptr;
    glm::vec2 screenSize{0.0f};  ///< the logical screen, pixels
    glm::vec2 targetSize{0.0f};  ///< the target, pixels
    /// The target's own pixels when it is a software surface (offscreen), else null.
    SDL_Surface* surface = nullptr;

    /// Screen point (origin bottom-left) to target point (origin top-left).
    glm::vec2 ToTarget(glm::vec2 screen) const {
        return {screen.x * targetSize.x / screenSize.x, (screenSize.y - screen.y) * targetSize.y / screenSize.y};
    }

    /// Makes sure `picture` has an up-to-date copy on the target; false when it is empty or
    /// can't be uploaded (logged).
    bool Upload(const std::shared_ptr<const Texture>& picture) const;

    /// Draws a parallelogram in target pixels: `origin` is the corner where the picture's
    /// bottom-left lands, `across` and `up` its two sides (along the picture's rows and
    /// columns). It shows `uv` of `picture` (x, y, width, height in 0..1 of the picture, y
    /// from its bottom), or flat colour when `picture` is null, multiplied by `colour`
    /// (straight alpha, blended over what is there).
    ///
    /// An upright, unmirrored quad of the whole picture that lies inside the target goes
    /// through the blitter; anything else (rotated, mirrored, cut, or reaching past the
    /// edge) is drawn as triangles, split into cells of at most 256 target pixels a side.
    /// @warning Call `Upload` first; a picture without a copy draws nothing.
    void DrawQuad(glm::vec2 origin, glm::vec2 across, glm::vec2 up, const std::shared_ptr<const Texture>& picture,
                  glm::vec4 uv, glm::vec4 colour) const;
};

class Renderer {
public:
    using Pass = std::function<void(DrawContext&)>;
    /// Adds (or replaces, by name) a draw pass.
    static void SetPass(const std::string& name, int order, Pass pass);
    static void RemovePass(const std::string& name);
    static std::vector<std::string> PassNames();

    /// Clears the target to opaque black and runs every pass in order. `surface` is the
    /// target's pixels when `renderer` is a software renderer drawing into it.
    static void Draw(SDL_Renderer* renderer, TextureCache& cache, glm::vec2 targetSize,
                     SDL_Surface* surface = nullptr);

    /// The window's renderer: every render phase draws into it and presents. Null detaches.
    static void AttachWindow(SDL_Renderer* renderer);
    /// The render phase: draws the frame when a window is attached.
    static void RenderFrame();

    /// The largest texture side the window's renderer takes (8192 until a renderer that
    /// reports its own is attached). Pictures made from data are clamped to it.
    static int MaxTextureSize();
    /// Replaces the largest texture side (tests; 0 goes back to the default).
    static void SetMaxTextureSize(int pixels);

    /// Draws the current screen into a w x h software surface.
    static Texture RenderOffscreen(int w, int h);
    /// The drawing half of `RenderOffscreen`, without reading the pixels back (what a
    /// frame costs the software renderer). False when the surface can't be made.
    static bool DrawOffscreen(int w, int h);
    /// RGB bytes of a screen region (pixels, origin bottom-left), rows from the top as
    /// image files store them. The region is clipped to the screen; drawn now from the
    /// current state, which is the last finished frame when called after the render phase
    /// (an EndOfFrame routine).
    static std::vector<uint8_t> CaptureRgb24(int x, int y, int w, int h);
};

Texture RenderOffscreen(int w, int h);
std::vector<uint8_t> CaptureRgb24(int x, int y, int w, int h);

}  // namespace veyra
