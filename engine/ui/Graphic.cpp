/*
 * Answers where a graphic lies and whether a screen point hits it, both from its object's
 * RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace veyra {

RectTransform* Graphic::Rect() const { return GetRect(gameObject()); }

UiRect Graphic::QuadFor(const Texture*) const {
    RectTransform* rt = Rect();
    return rt ? rt->Rect() : UiRect{};
}

bool Graphic::HitTest(glm::vec2 screenPoint) const {
    RectTransform* rt = Rect();
    if (!raycastTarget || !rt) return false;
    glm::vec2 local;
    if (!rt->ScreenPointToLocalPoint(screenPoint, local) || !rt->Rect().Contains(local)) return false;
    // Reached only by points inside the rect, so a filter need not check the bounds itself.
    return !hitTestFilter || hitTestFilter(local);
}

void Graphic::ReflectGraphic(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(color));
    f.Field(VEYRA_FIELD(raycastTarget));
}

}  // namespace veyra
