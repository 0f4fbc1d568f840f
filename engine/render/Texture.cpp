/*
 * Keeps the pixels in one array, top row first, while GetPixel and SetPixel count y from the
 * bottom and so use row height_ - 1 - y: in a picture 4 high, y 0 is stored row 3. Resize raises
 * the version itself; after SetPixel or Fill the caller must call Apply.
 */
#include "engine/render/Texture.h"

namespace veyra {

Texture::Texture(int width, int height, Rgba fill) { Resize(width, height, fill); }

Texture::Texture(int width, int height, std::vector<Rgba> topDownPixels) {
    if (width > 0 && height > 0 && topDownPixels.size() == static_cast<size_t>(width) * height) {
        width_ = width;
        height_ = height;
        pixels_ = std::move(topDownPixels);
    }
}

void Texture::Resize(int width, int height, Rgba fill) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
    ++version_;
}

Rgba Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(height_ - 1 - y) * width_ + x] = colour;
}

void Texture::Fill(Rgba colour) {
    for (auto& p : pixels_) p = colour;
}

}  // namespace veyra
