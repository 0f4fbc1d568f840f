/*
 * Supplies images with their pictures on demand and fits rects to picture sizes. `LoadSprite` only
 * checks a key and takes what is cached, `Sprite` loads the picture on first need, and `OnDisable`
 * drops it when the key can bring it back. RawImage works directly from the texture it holds.
 */
#include "engine/ui/Image.h"

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace veyra {

namespace {
void FitRectTo(RectTransform* rt, const Texture* texture) {
    if (rt && texture) rt->SetSize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}
}  // namespace

bool Image::LoadSprite(const std::string& key) {
    AssetManager& assets = AssetManager::Current();
    if (std::string error = assets.KeyError(AssetKind::Picture, key); !error.empty()) {
        LogError("Image " + gameObject()->Path() + ": cannot load picture \"" + key + "\": " + error);
        return false;
    }
    // If this is null, the next call of `Sprite` loads the picture.
    sprite = std::static_pointer_cast<Texture>(assets.Cached(AssetKind::Picture, key));
    spriteKey = key;
    // Gives a key that failed before another try.
    failedKey_.clear();
    return true;
}

const std::shared_ptr<Texture>& Image::Sprite() const {
    // `failedKey_` keeps a bad key from being loaded and logged again on each call; a different
    // `spriteKey` is tried afresh.
    if (sprite || spriteKey.empty() || spriteKey == failedKey_) return sprite;
    std::string error;
    sprite = AssetManager::Current().LoadNow<Texture>(spriteKey, &error);
    if (!sprite) {
        failedKey_ = spriteKey;
        LogError("Image " + gameObject()->Path() + ": cannot load picture \"" + spriteKey + "\": " + error);
    }
    return sprite;
}

void Image::OnDisable() {
    // Only a picture that the key gives back again is let go.
    if (sprite && !spriteKey.empty() && sprite->key == spriteKey) sprite.reset();
}

void Image::SetNativeSize() { FitRectTo(Rect(), Sprite().get()); }

namespace {
float Fill(float amount) { return amount < 0.0f ? 0.0f : amount > 1.0f ? 1.0f : amount; }
}  // namespace

UiRect Image::QuadFor(const Texture* texture) const {
    UiRect quad = Graphic::QuadFor(texture);
    // `UvRect` shrinks by the same factor, so the picture is cut off, not squeezed: a 200 wide
    // rect at 0.25 draws 50 units showing the left quarter.
    quad.width *= Fill(fillAmount);
    return quad;
}

glm::vec4 Image::UvRect() const { return {0.0f, 0.0f, Fill(fillAmount), 1.0f}; }

void Image::Reflect(FieldVisitor& f) {
    f.AssetKey("sprite", spriteKey, AssetKind::Picture);
    ReflectGraphic(f);
    f.Field(VEYRA_FIELD(fillAmount));
}

void RawImage::SetNativeSize() { FitRectTo(Rect(), texture.get()); }

void RawImage::Reflect(FieldVisitor& f) {
    ReflectGraphic(f);
    f.Field(VEYRA_FIELD(uvRect));
}

}  // namespace veyra
