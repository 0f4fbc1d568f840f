#pragma once
/// A hit test that follows the outline of the picture on the same object: a touch counts
/// only inside one of the picture's outline polygons (`Texture::physicsShapes`), so a round
/// or ragged picture takes no taps in the corners of its rect. A picture without an outline
/// takes none at all.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {
class Image;
}

namespace veyra::game {

class PhysicsShapeRaycastFilter : public Component {
    VEYRA_COMPONENT(PhysicsShapeRaycastFilter)
public:
    /// The picture on this object (looked up again when missing).
    Ref<Image> _image;

    /// True when `screenPoint` (pixels, origin bottom-left) lies inside the outline.
    bool OnHitTest(glm::vec2 screenPoint);
    /// The same for a point in the element's rect, relative to its pivot.
    bool IsHitLocal(glm::vec2 local);
    /// Even-odd test of `point` against the polygon `vertices` (closed: last to first).
    static bool ContainsPoint(const std::vector<glm::vec2>& vertices, glm::vec2 point);

    void OnCreated() override { Install(); }
    void OnEnable() override { Install(); }
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    void Install();
    std::vector<glm::vec2> _verts;  ///< scratch list of the shape being tested
};

}  // namespace veyra::game
