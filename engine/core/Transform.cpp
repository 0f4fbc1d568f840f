/*
 * Converts between Euler angles and quaternions, and derives world-space values by walking up the
 * parents of the owning GameObject. No world value is stored: reads recompute it through the
 * chain, and world setters convert back to local values. Rotation is held twice, as a quaternion
 * and as an Euler hint, so SetLocalRotation and SetLocalEulerAngles write both together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace veyra {

glm::quat EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which the next line turns into 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;  // -1e-9 wraps to 360 in float
}

glm::vec3 WrapDegrees(glm::vec3 degrees) {
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

glm::vec3 QuatToEuler(glm::quat q) {
    // For R = Ry Rx Rz (row, column): r12 = -sin x, r02 = sin y cos x, r22 = cos y cos x,
    // r10 = cos x sin z, r11 = cos x cos z. glm indexes m[column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element just past 1, so it is clamped to a valid sine.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    // A square root is never negative, so x lands in -90..90 before wrapping: angles (100, 0, 0)
    // decompose to (80, 180, 180), the same rotation.
    float cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
    float x = std::atan2(sx, cx), y = 0.0f, z = 0.0f;  // atan2 keeps precision near +-90
    if (cx > 1e-5f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y - z (or y + z) is known; put it all in y.
        y = std::atan2(m[1][0] * sx, m[0][0]);
    }
    return WrapDegrees(glm::degrees(glm::vec3(x, y, z)));
}

float AngleBetween(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps acos from
    // returning NaN after rounding.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

void Transform::SetLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    localEuler_ = QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    // Stored unwrapped; LocalEulerAngles wraps on reading.
    localEuler_ = degrees;
    localRotation_ = EulerToQuat(degrees);
}

glm::vec3 Transform::EulerAngles() const {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    if (!parent) return LocalEulerAngles();
    return QuatToEuler(Rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    if (!parent) SetLocalEulerAngles(degrees);
    else SetRotation(EulerToQuat(degrees));
}

glm::mat4 Transform::LocalMatrix() const {
    // Built so that a point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::WorldMatrix() const {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->transform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const { return glm::vec3(WorldMatrix()[3]); }

void Transform::SetPosition(glm::vec3 world) {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    if (!parent) {
        localPosition_ = world;
        return;
    }
    // Needs an invertible parent matrix, so no zero scale up the chain. The w of 1 makes the
    // parent's translation count.
    localPosition_ = glm::vec3(glm::inverse(parent->transform().WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::Rotation() const {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->transform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat world) {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    // Solves parent * local = world for local.
    SetLocalRotation(parent ? glm::inverse(parent->transform().Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->transform().LossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(glm::vec3 axis, float degrees, bool world) {
    // The axis must not be zero, as it is normalised here.
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Multiplying on the left turns about a world axis, on the right about the object's own,
    // already rotated axis.
    if (world)
        SetRotation(q * Rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

}  // namespace veyra
