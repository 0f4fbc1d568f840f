#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace veyra {

void Transform::SetLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    localEuler_ = glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localEuler_ = degrees;
    // Unity order: z, then x, then y.
    glm::vec3 r = glm::radians(degrees);
    localRotation_ = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::mat4 Transform::LocalMatrix() const {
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
    localPosition_ = glm::vec3(glm::inverse(parent->transform().WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::Rotation() const {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->transform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat world) {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    SetLocalRotation(parent ? glm::inverse(parent->transform().Rotation()) * world : world);
}

glm::vec3 Transform::LossyScale() const {
    GameObject* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->transform().LossyScale() * localScale_ : localScale_;
}

void Transform::Rotate(glm::vec3 axis, float degrees, bool world) {
    glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (world)
        SetRotation(q * Rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

}  // namespace veyra
