#pragma once
/// Position, rotation and scale of a GameObject relative to its parent.
///
/// Rotation is kept both as a quaternion and as the euler angles it was last set from, so
/// that an angle set or tweened to an exact value reads back exactly (dials compare them).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace veyra {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* Owner() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }

    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }

    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q);
    /// Euler angles in degrees (x, y, z), each as last set (not normalised) when set through
    /// `SetLocalEulerAngles`; derived from the quaternion otherwise.
    glm::vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(glm::vec3 degrees);

    /// Parent-to-world matrix of the parent chain times this local matrix.
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    /// Scale accumulated along the parent chain (ignores rotation shear).
    glm::vec3 LossyScale() const;

    /// Rotates by `degrees` about `axis`, in world space when `world` is true, else local.
    void Rotate(glm::vec3 axis, float degrees, bool world = false);

private:
    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::vec3 localScale_{1.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localEuler_{0.0f};
};

}  // namespace veyra
