#pragma once
/// Position, rotation and scale of a GameObject relative to its parent. One tree serves the
/// interface and the 3D models: left-handed, x right, y up, z away from the viewer.
///
/// Euler angles are degrees applied as R = Ry(y) · Rx(x) · Rz(z) (z first, then x, then y),
/// whether they are set as angles or decomposed from a quaternion. The angles last set are
/// kept as a hint: reading them back gives those angles, each brought into [0, 360), so that
/// (90, -180, 0) reads (90, 180, 0) and not another triple for the same rotation. A rotation
/// set as a quaternion replaces the hint by its decomposition.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace veyra {

class GameObject;

/// The rotation of Euler angles in degrees, R = Ry(y) · Rx(x) · Rz(z).
glm::quat EulerToQuat(glm::vec3 degrees);
/// Angles of `q` in the same order, each in [0, 360). At x = ±90 (gimbal lock) z reads 0.
glm::vec3 QuatToEuler(glm::quat q);
/// `degrees` brought into [0, 360).
float WrapDegrees(float degrees);
/// Each component brought into [0, 360).
glm::vec3 WrapDegrees(glm::vec3 degrees);
/// Angle in degrees between two rotations: 2 · acos(min(|a · b|, 1)).
float AngleBetween(glm::quat a, glm::quat b);

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* Owner() const { return owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }

    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }

    glm::quat LocalRotation() const { return localRotation_; }
    /// Sets the rotation; the Euler hint becomes its decomposition.
    void SetLocalRotation(glm::quat q);
    /// The local Euler angles in [0, 360), from the hint (see above).
    glm::vec3 LocalEulerAngles() const { return WrapDegrees(localEuler_); }
    /// Sets the rotation from Euler angles and keeps them as the hint.
    void SetLocalEulerAngles(glm::vec3 degrees);

    /// Parent-to-world matrix of the parent chain times this local matrix.
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    /// World rotation as Euler angles in [0, 360). Without a rotated parent this is the
    /// local hint; otherwise the decomposition of the world rotation.
    glm::vec3 EulerAngles() const;
    /// Sets the world rotation from Euler angles (the local hint follows from it; without
    /// a parent the angles themselves are kept).
    void SetEulerAngles(glm::vec3 degrees);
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
