#pragma once
/// Rays against box colliders, and the 3D view: world points to screen points and back.
///
/// The view is an orthographic camera in canvas units: world x and y are screen pixels
/// (origin bottom-left, y up) and z is depth, growing away from the viewer. A weak
/// perspective can be switched on (`View3D::weakPerspective`, off by default): points then
/// shrink toward the screen centre by 1 / (1 + k·z).

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace veyra {

class BoxCollider;
class GameObject;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    Ref<GameObject> gameObject;
    glm::vec3 point{0.0f};
    /// Along the ray, in units of its direction's length.
    float distance = 0.0f;
};

namespace View3D {
/// The weak-perspective constant k (0: plain orthographic).
inline float weakPerspective = 0.0f;
/// Screen pixels (x, y) and depth (z) of a world point.
glm::vec3 WorldToScreen(glm::vec3 world);
/// The world point at screen pixel (x, y) and depth z.
glm::vec3 ScreenToWorld(glm::vec3 screen);
/// The ray through a screen pixel, from far in front of every object into the scene.
Ray ScreenRay(glm::vec2 screen);
}  // namespace View3D

namespace Physics3D {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// Where `ray` enters the collider's box (false when it misses, or the collider is off).
bool Intersect(const BoxCollider& collider, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
/// The nearest hit among every active, enabled collider of the loaded scenes.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
/// Every hit, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
/// Hits among the given colliders only (null and inactive ones skipped), nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, const std::vector<BoxCollider*>& colliders,
                                   float maxDistance = kInfinity);
}  // namespace Physics3D

}  // namespace veyra
