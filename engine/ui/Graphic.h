#pragma once
/// The base of everything the interface draws over its rect (Image, RawImage, Text).
///
/// A graphic with `raycastTarget` is found by hit tests (see EventSystem.h) inside its
/// rect, narrowed by `hitTestFilter` when one is set.

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture.h"

namespace veyra {

class RectTransform;
struct UiRect;

class Graphic : public Component {
public:
    /// Tint multiplied into the picture, alpha included.
    Color color{1.0f};
    bool raycastTarget = true;
    /// Optional finer hit test, given the point in local units (pivot at the origin).
    /// @warning Runs during hit tests: keep it cheap and free of side effects.
    std::function<bool(glm::vec2 local)> hitTestFilter;

    /// The picture to draw, or null to draw nothing (Image without a sprite draws a
    /// flat colour: see `DrawsFlatColour`).
    virtual std::shared_ptr<const Texture> MainTexture() const { return nullptr; }
    /// Part of the texture shown, (x, y, w, h) in 0..1 with y from the bottom.
    virtual glm::vec4 UvRect() const { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// Whether a graphic with no texture still fills its rect with `color`.
    virtual bool DrawsFlatColour() const { return false; }

    /// Where the texture goes, in local units (default: the whole rect).
    virtual UiRect QuadFor(const Texture* texture) const;

    RectTransform* Rect() const;
    /// Raycast test for a screen point: target flag, rect and filter.
    bool HitTest(glm::vec2 screenPoint) const;

protected:
    void ReflectGraphic(FieldVisitor& f);
};

}  // namespace veyra
