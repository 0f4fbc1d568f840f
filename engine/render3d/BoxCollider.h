#pragma once
/// A box that takes touches and ray casts for its object: `center` and `size` in the
/// object's own (part) space. The component's switch turns it on and off.
///
/// A size of zero on every axis (the default) fits the box to the object's mesh, so a
/// collider added to a model node without a size covers that node's geometry.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {

class BoxCollider : public Component {
    VEYRA_COMPONENT(BoxCollider)
public:
    glm::vec3 _center{0.0f};
    /// Zero: fit to the mesh (see above).
    glm::vec3 _size{0.0f};

    /// The box used: `_center` and `_size`, or the mesh's bounds when `_size` is zero (a unit
    /// box without a mesh).
    glm::vec3 EffectiveCenter() const;
    glm::vec3 EffectiveSize() const;
    /// Centre of the box in world space.
    glm::vec3 WorldCenter() const;

    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(_center));
        f.Field(VEYRA_FIELD(_size));
    }

private:
    bool FitsMesh() const { return _size == glm::vec3(0.0f); }
    /// The mesh's bounds, kept for the mesh they were taken from (meshes do not change).
    bool Fit(glm::vec3& centre, glm::vec3& extent) const;
    mutable const void* fittedMesh_ = nullptr;
    mutable glm::vec3 fitCentre_{0.0f};
    mutable glm::vec3 fitSize_{1.0f};
};

}  // namespace veyra
