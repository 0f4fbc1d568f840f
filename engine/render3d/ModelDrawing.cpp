/*
 * Walks a model's object tree, projects its meshes to the screen and hands shaded triangles to a
 * MeshDrawList. One walk fills two lists in a Collector, shaded faces and outline silhouettes, and
 * nothing reaches the draw list until it ends. Each list is then sorted by depth on its own,
 * silhouettes going first so that the model's faces paint over them.
 */
#include "engine/render3d/ModelDrawing.h"

#include <algorithm>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Outline3D.h"
#include "engine/render3d/Raycast.h"

namespace veyra {
namespace {

struct Face {
    float depth;
    std::shared_ptr<const Texture> texture;
    MeshVertex v[3];
};

struct Silhouette {
    glm::vec4 color;
    glm::vec2 offset;
};

// A picture set directly on the material wins over its texture key; with neither, the result is
// null and the face carries colour alone.
std::shared_ptr<const Texture> TextureOf(const Material& m) {
    if (m.image) return m.image;
    if (m.texture.empty()) return nullptr;
    return AssetManager::Current().LoadNow<Texture>(m.texture);
}

struct Collector {
    float alpha;
    std::vector<Face> faces;
    std::vector<Face> silhouettes;

    void Visit(GameObject* o, const Silhouette* outline) {
        if (!o->ActiveInHierarchy() || o->IsDestroying()) return;
        Silhouette own;
        // An enabled, visible outline replaces the inherited one for this object and its children;
        // otherwise the parent's carries on. `own` lives in this stack frame, which outlasts the
        // recursion that reads the pointer.
        if (auto* ol = o->GetComponent<Outline3D>(); ol && ol->Enabled() && ol->_outlineColor.a > 0.0f) {
            own = {ol->_outlineColor, ol->_outlineOffset};
            outline = &own;
        }
        for (auto* r : o->GetComponents<MeshRenderer>())
            if (r->Enabled()) Add(*r, outline);
        for (size_t i = 0; i < o->ChildCount(); ++i) Visit(o->Child(i), outline);
    }

    void Add(MeshRenderer& r, const Silhouette* outline) {
        auto mesh = r.GetMesh();
        if (!mesh) return;
        glm::mat4 m = r.transform().WorldMatrix();
        std::vector<glm::vec3> world(mesh->positions.size()), screen(mesh->positions.size());
        for (size_t i = 0; i < world.size(); ++i) {
            world[i] = glm::vec3(m * glm::vec4(mesh->positions[i], 1.0f));
            screen[i] = View3D::WorldToScreen(world[i]);
        }
        bool hasUv = mesh->uvs.size() == mesh->positions.size();
        for (size_t s = 0; s < mesh->subMeshes.size(); ++s) {
            const auto& material = r.SharedMaterial(s);
            if (!material) continue;
            glm::vec4 base = material->color;
            float a = base.a * alpha;
            auto texture = TextureOf(*material);
            const auto& idx = mesh->subMeshes[s].indices;
            for (size_t t = 0; t + 2 < idx.size(); t += 3) {
                uint32_t i0 = idx[t], i1 = idx[t + 1], i2 = idx[t + 2];
                glm::vec2 p0 = screen[i0], p1 = screen[i1], p2 = screen[i2];
                glm::vec2 e1 = p1 - p0, e2 = p2 - p0;
                // Screen y points up, so a counter-clockwise triangle faces the viewer: (0,0),
                // (10,0), (0,10) gives 100 and stays; swapping the last two gives -100 and is
                // dropped.
                if (e1.x * e2.y - e1.y * e2.x <= 0.0f) continue;  // turned away (or edge-on)
                float depth = (screen[i0].z + screen[i1].z + screen[i2].z) / 3.0f;
                if (outline) {
                    glm::vec4 c = outline->color;
                    c.a *= alpha;
                    Face f{depth, nullptr, {}};
                    f.v[0] = {p0 + outline->offset, c, {}};
                    f.v[1] = {p1 + outline->offset, c, {}};
                    f.v[2] = {p2 + outline->offset, c, {}};
                    silhouettes.push_back(f);
                }
                // Tested after the outline step, so a fully transparent material still yields its
                // silhouette.
                if (a <= 0.0f) continue;
                // The operands are in the reverse order of the screen test, because z grows away
                // from the viewer and the normal must point back toward it. A face square to the
                // view has normal (0,0,-1) and light of about 0.55 + 0.5 × 0.82 = 0.96.
                glm::vec3 n = glm::cross(world[i2] - world[i0], world[i1] - world[i0]);
                float len = glm::length(n);
                float light = ModelDrawing::kAmbient;
                if (len > 0.0f) light += ModelDrawing::kDiffuse * std::max(0.0f, glm::dot(n / len, ModelDrawing::kLightDirection));
                glm::vec4 c(glm::min(glm::vec3(base) * light, glm::vec3(1.0f)), a);
                Face f{depth, texture, {}};
                f.v[0] = {p0, c, hasUv ? mesh->uvs[i0] : glm::vec2(0.0f)};
                f.v[1] = {p1, c, hasUv ? mesh->uvs[i1] : glm::vec2(0.0f)};
                f.v[2] = {p2, c, hasUv ? mesh->uvs[i2] : glm::vec2(0.0f)};
                faces.push_back(std::move(f));
            }
        }
    }
};

void AddBackToFront(std::vector<Face>& faces, MeshDrawList& out) {
    // Stable, so faces of equal depth keep the order in which the walk found them.
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth > b.depth; });
    for (auto& f : faces) out.AddTriangle(f.texture, f.v[0], f.v[1], f.v[2]);
}

}  // namespace

void AddModelToDrawList(GameObject* root, float alpha, MeshDrawList& out) {
    if (!root || alpha <= 0.0f) return;
    Collector c{alpha, {}, {}};
    c.Visit(root, nullptr);
    AddBackToFront(c.silhouettes, out);
    AddBackToFront(c.faces, out);
}

}  // namespace veyra
