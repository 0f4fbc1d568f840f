#pragma once
/// A picture in memory: w x h RGBA pixels, row 0 at the bottom (as pictures are addressed
/// by the game). Drawing code uploads it when its version changes.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace veyra {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Texture {
public:
    static constexpr AssetKind kKind = AssetKind::Picture;

    Texture() = default;
    Texture(int width, int height, Rgba fill = {});
    /// Takes `topDownPixels` (width * height of them, top row first) as they are.
    Texture(int width, int height, std::vector<Rgba> topDownPixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Pixel at (x, y), y counted from the bottom row. Out of range: transparent black.
    Rgba GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba colour);
    void Fill(Rgba colour);
    /// Marks the pixels changed, so the next draw uploads them.
    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }

    /// Rows from the top, as drawing APIs want them (width * height RGBA bytes).
    const std::vector<Rgba>& TopDownPixels() const { return pixels_; }
    std::vector<Rgba>& TopDownPixels() { return pixels_; }
    void Resize(int width, int height, Rgba fill = {});

    /// The key it was loaded under, when it came from the manifest.
    std::string key;
    /// Pixels per unit of the outline shapes' space.
    float pixelsPerUnit = 100.0f;
    /// The picture's outline as polygons (a hit test may follow them), in units from the
    /// picture's centre, y up. Empty when the picture has none.
    std::vector<std::vector<glm::vec2>> physicsShapes;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;  ///< top row first
    uint64_t version_ = 1;
};

}  // namespace veyra
