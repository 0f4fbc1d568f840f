/*
 * Limits touches on an Image to its outline polygons by installing a hit-test callback on it. The
 * callback gets a point in the element's rect; OnHitTest converts a screen point first, and both
 * end in IsHitLocal, which maps the point into outline units and tests the polygons.
 */
#include "game/core/PhysicsShapeRaycastFilter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace veyra::game {

void PhysicsShapeRaycastFilter::Install() {
    if (!_image) _image = gameObject()->GetComponent<Image>();
    if (Image* image = _image.Get())
        image->hitTestFilter = [self = Ref<PhysicsShapeRaycastFilter>(this)](glm::vec2 local) {
            // The image may outlive this component, so the callback holds a Ref and reports no hit
            // once it is empty.
            PhysicsShapeRaycastFilter* live = self.Get();
            return live && live->Enabled() && live->IsHitLocal(local);
        };
}

void PhysicsShapeRaycastFilter::OnDisable() {
    if (Image* image = _image.Get()) image->hitTestFilter = nullptr;
}

bool PhysicsShapeRaycastFilter::OnHitTest(glm::vec2 screenPoint) {
    if (!_image) _image = gameObject()->GetComponent<Image>();
    Image* image = _image.Get();
    RectTransform* rt = image ? image->Rect() : nullptr;
    glm::vec2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(screenPoint, local)) return false;
    return IsHitLocal(local);
}

bool PhysicsShapeRaycastFilter::IsHitLocal(glm::vec2 p) {
    if (!_image) _image = gameObject()->GetComponent<Image>();
    Image* image = _image.Get();
    RectTransform* rt = image ? image->Rect() : nullptr;
    const Texture* picture = image ? image->Sprite().get() : nullptr;
    if (!rt || !picture || picture->physicsShapes.empty()) return false;
    glm::vec2 size = rt->Rect().Size();
    // An empty rect would make the divisions below divide by zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return false;
    glm::vec2 pivot = rt->Pivot();
    // Turns the pivot-relative point into a fraction of the rect, moves the origin to the centre
    // and scales to units. With pivot 0.5, x 50 in a rect 200 wide gives 0.25; a 400 pixel picture
    // at 100 pixels per unit makes that 1.
    glm::vec2 shapePoint{picture->Width() * (pivot.x + p.x / size.x - 0.5f) / picture->pixelsPerUnit,
                         picture->Height() * (pivot.y + p.y / size.y - 0.5f) / picture->pixelsPerUnit};
    for (const auto& shape : picture->physicsShapes) {
        _verts.assign(shape.begin(), shape.end());
        if (ContainsPoint(_verts, shapePoint)) return true;
    }
    return false;
}

bool PhysicsShapeRaycastFilter::ContainsPoint(const std::vector<glm::vec2>& vertices, glm::vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        glm::vec2 a = vertices[i] - point;
        glm::vec2 b = vertices[(i + 1) % vertices.size()] - point;
        if (a.y > b.y) std::swap(a, b);
        // Counts edges crossing the horizontal ray to the right of the point. Including only the
        // lower end counts a shared corner once and skips level edges. The cross product is
        // positive when the crossing lies to the right: (2,-1) to (2,1) gives 4.
        if (a.y <= 0.0f && 0.0f < b.y && a.x * b.y - a.y * b.x > 0.0f) inside = !inside;
    }
    return inside;
}

}  // namespace veyra::game
