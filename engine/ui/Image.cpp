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
    std::string error;
    auto texture = AssetManager::Current().LoadNow<Texture>(key, &error);
    if (!texture) {
        LogError("Image " + gameObject()->Path() + ": cannot load picture \"" + key + "\": " + error);
        return false;
    }
    sprite = texture;
    spriteKey = key;
    return true;
}

void Image::SetNativeSize() { FitRectTo(Rect(), sprite.get()); }

namespace {
float Fill(float amount) { return amount < 0.0f ? 0.0f : amount > 1.0f ? 1.0f : amount; }
}  // namespace

UiRect Image::QuadFor(const Texture* texture) const {
    UiRect quad = Graphic::QuadFor(texture);
    quad.width *= Fill(fillAmount);
    return quad;
}

glm::vec4 Image::UvRect() const { return {0.0f, 0.0f, Fill(fillAmount), 1.0f}; }

void Image::OnCreated() {
    if (!spriteKey.empty() && !sprite) LoadSprite(spriteKey);
}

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
