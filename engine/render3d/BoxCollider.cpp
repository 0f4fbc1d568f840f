/*
 * Works out the box of a collider and casts rays against it. View3D turns a screen point into a
 * ray by undoing the depth-dependent scaling about the screen centre. Physics3D moves the ray into
 * the collider's own space, tests it there against an axis-aligned box and sorts the hits by
 * distance.
 */
#include "engine/render3d/BoxCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Raycast.h"

namespace veyra {

// Returns false and leaves both outputs unset when there is no renderer, mesh or vertex, so
// callers need a fallback.
bool BoxCollider::Fit(glm::vec3& centre, glm::vec3& extent) const {
    auto* r = gameObject()->GetComponent<MeshRenderer>();
    auto mesh = r ? r->GetMesh() : nullptr;
    if (!mesh || mesh->positions.empty()) return false;
    // Taking the bounds visits every vertex, so it is repeated just when the renderer hands out a
    // different mesh.
    if (fittedMesh_ != mesh.get()) {
        glm::vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
        fitCentre_ = (lo + hi) * 0.5f;
        fitSize_ = hi - lo;
        fittedMesh_ = mesh.get();
    }
    centre = fitCentre_;
    extent = fitSize_;
    return true;
}

// A fitted box ignores `_center`; without a mesh, `_center` still places the unit box.
glm::vec3 BoxCollider::EffectiveCenter() const {
    glm::vec3 c, s;
    return FitsMesh() && Fit(c, s) ? c : _center;
}

glm::vec3 BoxCollider::EffectiveSize() const {
    if (!FitsMesh()) return _size;
    glm::vec3 c, s;
    return Fit(c, s) ? s : glm::vec3(1.0f);
}

glm::vec3 BoxCollider::WorldCenter() const {
    return glm::vec3(transform().WorldMatrix() * glm::vec4(EffectiveCenter(), 1.0f));
}

namespace View3D {
namespace {
glm::vec2 ScreenCentre() { return glm::vec2(Screen::Width(), Screen::Height()) * 0.5f; }
}  // namespace

// Scales x and y about the screen centre and keeps z, so that ScreenToWorld can undo it. With
// weakPerspective 0.001 and z 1000 the divisor is 2, and a point 100 right of the centre lands 50
// right of it.
glm::vec3 WorldToScreen(glm::vec3 world) {
    if (weakPerspective == 0.0f) return world;
    // The floor keeps the divisor above zero; ScreenToWorld needs the same floor to stay the
    // inverse.
    float s = 1.0f / std::max(1.0f + weakPerspective * world.z, 1e-4f);
    glm::vec2 c = ScreenCentre();
    return {c + (glm::vec2(world) - c) * s, world.z};
}

glm::vec3 ScreenToWorld(glm::vec3 screen) {
    if (weakPerspective == 0.0f) return screen;
    float s = std::max(1.0f + weakPerspective * screen.z, 1e-4f);
    glm::vec2 c = ScreenCentre();
    return {c + (glm::vec2(screen) - c) * s, screen.z};
}

Ray ScreenRay(glm::vec2 screen) {
    constexpr float kFar = 1.0e6f;
    if (weakPerspective == 0.0f) return {{screen, -kFar}, {0.0f, 0.0f, 1.0f}};
    // Through the points of that pixel at depths 0 and 1.
    glm::vec3 a = ScreenToWorld({screen, 0.0f}), b = ScreenToWorld({screen, 1.0f});
    // d.z is 1 and d is not normalised, so distances along this ray measure depth, not length.
    glm::vec3 d = b - a;
    return {a - d * kFar, d};
}
}  // namespace View3D

namespace Physics3D {

// [t0, t1] shrinks to the stretch of the ray inside all three axis ranges. As t0 starts at 0, a
// ray that begins inside the box hits at distance 0.
bool Intersect(const BoxCollider& collider, const Ray& ray, RaycastHit& hit, float maxDistance) {
    if (!collider.IsActiveAndEnabled() || collider.IsDestroying()) return false;
    glm::mat4 world = collider.transform().WorldMatrix();
    if (glm::determinant(world) == 0.0f) return false;
    glm::mat4 inv = glm::inverse(world);
    // An affine map keeps the ray's parameter, so t found in part space holds in world space.
    glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
    glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
    glm::vec3 half = glm::abs(collider.EffectiveSize()) * 0.5f;
    glm::vec3 lo = collider.EffectiveCenter() - half, hi = collider.EffectiveCenter() + half;
    float t0 = 0.0f, t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        // Parallel to this pair of faces, so the origin alone decides and the division is avoided.
        if (std::abs(d[a]) < 1e-12f) {
            if (o[a] < lo[a] || o[a] > hi[a]) return false;
            continue;
        }
        // With lo -1, hi 1, origin -5 and direction 2, the ray enters at 2 and leaves at 3.
        float ta = (lo[a] - o[a]) / d[a], tb = (hi[a] - o[a]) / d[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    hit.collider = const_cast<BoxCollider*>(&collider);
    hit.gameObject = collider.gameObject();
    hit.distance = t0;
    hit.point = ray.origin + ray.direction * t0;
    return true;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, const std::vector<BoxCollider*>& colliders, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* c : colliders) {
        RaycastHit hit;
        if (c && Intersect(*c, ray, hit, maxDistance)) hits.push_back(hit);
    }
    // Stable, so colliders hit at equal distance keep the order they were passed in.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<BoxCollider*> colliders;
    World::Current().ForEachRoot([&](GameObject* root) {
        for (auto* c : root->GetComponentsInChildren<BoxCollider>()) colliders.push_back(c);
    });
    return RaycastAll(ray, colliders, maxDistance);
}

// Leaves `hit` untouched on a miss.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    auto hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace Physics3D
}  // namespace veyra
