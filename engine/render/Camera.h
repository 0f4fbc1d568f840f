#pragma once
/// A minimal camera: where it stands and how wide it sees. Camera-space canvases name one;
/// the 3D layer will draw through it.
///
/// The camera looks down +z from `position`. A camera-space canvas sits `planeDistance`
/// in front of it and fills its view, so on screen it covers the whole screen like an
/// overlay. Cameras draw one after another by `depth`, each over what the ones before it
/// drew; among one camera's canvases the distance decides which is in front. So a
/// full-screen dim that a camera draws nearest of its canvases dims all that camera shows,
/// and nothing a later camera draws.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {

class Camera : public Component {
    VEYRA_COMPONENT(Camera)
public:
    bool orthographic = true;
    /// Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    /// Drawing order between cameras: a larger depth draws later, in front.
    float depth = 0.0f;

    glm::vec3 Position() const;
    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(orthographic));
        f.Field(VEYRA_FIELD(orthographicSize));
        f.Field(VEYRA_FIELD(fieldOfView));
        f.Field(VEYRA_FIELD(nearClip));
        f.Field(VEYRA_FIELD(farClip));
        f.Field(VEYRA_FIELD(depth));
    }
};

}  // namespace veyra
