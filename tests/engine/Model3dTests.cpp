// The 3D layer: Euler angles, glTF models by key, drawing models on the CPU, colliders,
// rays and touches inside the interface, and Euler tweens.

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/MeshDrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/ModelAsset.h"
#include "engine/render3d/ModelDrawing.h"
#include "engine/render3d/Outline3D.h"
#include "engine/render3d/Raycast.h"
#include "engine/tween/TransformTweens.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

using test::MakeCanvas;
using test::MakeImage;

// Compares angles modulo 360 on each axis. `std::remainder` brings the difference into -180 to
// 180, so 359.9999 against 0 counts as -0.0001 and not as almost a full turn.
void ExpectEuler(glm::vec3 found, glm::vec3 want, float tolerance = 1e-3f) {
    for (int a = 0; a < 3; ++a)
        EXPECT_NEAR(std::remainder(found[a] - want[a], 360.0f), 0.0f, tolerance) << "axis " << a << ": found " << found[a];
}

// ---- Euler angles ----

TEST(Euler, QuaternionsDecomposeInTheOrderAnglesAreSetIn) {
    // x stays clear of 90 and -90 (359 is the same as -1), so each rotation has only one matching
    // triple with x in that range and the result can be compared axis by axis.
    const glm::vec3 cases[] = {{10, 20, 30}, {-30, 200, 45}, {80, -100, 170}, {0, 0, -36}, {359, 1, 181}};
    for (glm::vec3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
        glm::quat q = EulerToQuat(e);
        // y, then x, then z as applied to a vector: R = Ry Rx Rz.
        glm::vec3 v(0.3f, -0.5f, 0.8f);
        // The innermost product acts first: z, then x, then y. Swapping any two would give another
        // rotation for triples with several non-zero angles.
        glm::vec3 byAxes = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0)) *
                           (glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
                            (glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1)) * v));
        EXPECT_LT(glm::distance(q * v, byAxes), 1e-5f);
        Transform t(nullptr);
        // The rotation goes in as a quaternion, so the angles read back have to come from
        // decomposing it.
        t.SetLocalRotation(q);
        glm::vec3 back = t.LocalEulerAngles();
        for (int a = 0; a < 3; ++a) {
            EXPECT_GE(back[a], 0.0f);
            EXPECT_LT(back[a], 360.0f);
        }
        // Checks the orientation itself, which holds whichever triple was chosen; the next check
        // then asks for the same triple.
        EXPECT_LT(AngleBetween(EulerToQuat(back), q), 0.01f);
        ExpectEuler(back, e, 0.01f);
    }
}

TEST(Euler, AnglesReadBackAsSetInZeroTo360) {
    Transform t(nullptr);
    t.SetLocalEulerAngles({90, -180, 0});  // gimbal lock: many triples, the hint wins
    EXPECT_EQ(t.LocalEulerAngles(), glm::vec3(90, 180, 0));
    // Each angle is wrapped separately: -36 + 360 = 324, 720 - 720 = 0 and 370 - 360 = 10. The
    // comparison is exact, so no rounding from a trip through a quaternion may show.
    t.SetLocalEulerAngles({-36, 720, 370});
    EXPECT_EQ(t.LocalEulerAngles(), glm::vec3(324, 0, 10));
    // The viewer's memo target and the snapped pose differ by 0.7 degrees.
    EXPECT_NEAR(AngleBetween(EulerToQuat({90, -180, 0}), EulerToQuat({90.7f, 90, -90})), 0.7f, 0.01f);
    // A full turn about y ends in the same orientation, but half-angle formulas give it the
    // opposite sign. The angle between q and -q must therefore count as zero.
    EXPECT_NEAR(AngleBetween(EulerToQuat({10, 0, 0}), EulerToQuat({10, 360, 0})), 0.0f, 0.05f);
}

TEST(Euler, WorldAnglesThroughARotatedParent) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    child->transform().SetLocalEulerAngles({0, 30, 0});
    // Both turns are about y, so they simply add up: 90 + 30 = 120.
    ExpectEuler(child->transform().EulerAngles(), {0, 120, 0});
    // Setting world angles has to take the parent's turn out first. Here that leaves a local
    // rotation of (20, 315, 0), since 45 - 90 = -45 about y.
    child->transform().SetEulerAngles({20, 45, 0});
    ExpectEuler(child->transform().EulerAngles(), {20, 45, 0});
    EXPECT_LT(AngleBetween(child->transform().Rotation(), EulerToQuat({20, 45, 0})), 0.01f);
    ExpectEuler(child->transform().LocalEulerAngles(), QuatToEuler(glm::inverse(EulerToQuat({0, 90, 0})) *
                                                                   EulerToQuat({20, 45, 0})));
}

// ---- models from glTF ----

std::string Base64(const std::string& bytes) {
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Packs three bytes into 24 bits and writes them as four 6-bit digits. Missing bytes at the
    // end count as zero and are marked with "=": one leftover byte gives two digits and "==", two
    // give three digits and "=".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to `uint8_t` matters where plain `char` is signed: a byte of 0x80 or more would
        // otherwise be sign-extended and overwrite the higher bits.
        uint32_t v = uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= uint8_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= uint8_t(bytes[i + 2]);
        out += t[(v >> 18) & 63];
        out += t[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? t[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? t[v & 63] : '=';
    }
    return out;
}

/// A glTF file with one node "tri" holding one triangle (1,0,0), (0,1,0), (0,0,1) in
/// glTF's right-handed axes, the node moved by (2, 0, 0) and turned 90 degrees about y.
std::string TriangleGltf(const std::string& nodeName = "tri", float alpha = 1.0f) {
    float pos[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    uint16_t idx[3] = {0, 1, 2};
    // The raw memory becomes the file's buffer: 9 floats take 36 bytes and 3 indices take 6. The
    // offsets and lengths in the document's buffer views must match this layout, 42 bytes in all.
    // glTF data is little-endian, so the copy counts on a little-endian host.
    std::string buffer(reinterpret_cast<const char*>(pos), sizeof pos);
    buffer.append(reinterpret_cast<const char*>(idx), sizeof idx);
    // Sine and cosine of 45 degrees, half the turn. glTF stores x, y, z, w, so (0, s, 0, s) is 90
    // degrees about y.
    float s = std::sqrt(0.5f);
    nlohmann::json doc = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"name", nodeName}, {"mesh", 0}, {"translation", {2, 0, 0}}, {"rotation", {0, s, 0, s}}}}},
        {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}, {"material", 0}}}}}}},
        {"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {1, 0.5, 0.25, alpha}}}}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", 3}, {"type", "VEC3"}, {"min", {0, 0, 0}}, {"max", {1, 1, 1}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
        {"bufferViews", {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}}, {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"buffers", {{{"byteLength", buffer.size()}, {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}}}};
    return doc.dump();
}

// Two asset roots, with `source` listed ahead of `generated`, so a file in the first hides one
// with the same path in the second. The manifest also lists "Gone", for which no file is written.
struct ModelFiles : testing::Test {
    test::TempDir source, generated;
    Engine engine;

    void SetUp() override {
        generated.Write("manifest.json", R"({"model": {"Tri": "models/Tri.gltf", "Gone": "models/Gone.gltf"}})");
        // The node name tells which root a model was loaded from.
        generated.Write("models/Tri.gltf", TriangleGltf("generated"));
        engine.assets().SetRoots({source.Path(), generated.Path()});
        engine.assets().LoadManifest();
    }
};

TEST_F(ModelFiles, RightHandedFilesLoadInGameAxes) {
    std::string error;
    auto model = engine.assets().LoadNow<ModelAsset>("Tri", &error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->roots.size(), 1u);
    const ModelNode& n = model->roots[0];
    EXPECT_EQ(n.name, "generated");
    EXPECT_EQ(n.position, glm::vec3(-2, 0, 0));  // x negated
    float s = std::sqrt(0.5f);
    EXPECT_NEAR(n.rotation.y, -s, 1e-6f);  // (x, -y, -z, w)
    EXPECT_NEAR(n.rotation.w, s, 1e-6f);
    ASSERT_TRUE(n.mesh);
    // Points are mirrored in x like the node's position, so (1, 0, 0) becomes (-1, 0, 0).
    EXPECT_EQ(n.mesh->positions[0], glm::vec3(-1, 0, 0));
    // Mirroring turns a triangle inside out. Swapping the last two indices restores which side is
    // the front; without it, culling would drop the wrong faces.
    EXPECT_EQ(n.mesh->subMeshes[0].indices, (std::vector<uint32_t>{0, 2, 1}));  // winding reversed
    ASSERT_EQ(n.materials.size(), 1u);
    EXPECT_EQ(n.materials[0]->color, glm::vec4(1, 0.5f, 0.25f, 1));
    // Mirroring a rotation keeps it a rotation of the mirrored points.
    glm::vec3 p(0.2f, 0.4f, 0.9f);
    // The glm constructor takes w first, so this is the same turn that the file writes as (0, s,
    // 0, s).
    glm::quat gltf(s, 0, s, 0);
    glm::vec3 turned = gltf * p;
    // Mirroring a point and then applying the loaded rotation must give the same result as
    // applying the file's rotation and then mirroring.
    EXPECT_LT(glm::distance(n.rotation * glm::vec3(-p.x, p.y, p.z), glm::vec3(-turned.x, turned.y, turned.z)), 1e-5f);
}

TEST_F(ModelFiles, MissingFileFailsAndLeavesTheObjectEmpty) {
    std::string error;
    // The key is in the manifest but the file is absent. The error has to name the path, so that
    // the reader can tell which file is needed.
    EXPECT_FALSE(engine.assets().LoadNow<ModelAsset>("Gone", &error));
    EXPECT_NE(error.find("models/Gone.gltf"), std::string::npos) << error;
    generated.Write("models/Broken.gltf", "{ not json");
    // Malformed JSON must come back as a plain false from the loader and not as an exception.
    EXPECT_FALSE(LoadGltfFile(generated.Path() / "models/Broken.gltf", error));

    LogCapture log;
    TemplateAsset t;
    t.doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"objects": [{"name": "M", "model": "Gone"}]})"));
    GameObject* o = SceneLoader::Instantiate(t, nullptr);
    // A listed model without a file still yields its object, with no children and a log entry. A
    // key that is not in the manifest, tried further down, makes the whole instantiation fail.
    ASSERT_TRUE(o);  // missing art never takes the scene down
    EXPECT_EQ(o->ChildCount(), 0u);
    EXPECT_TRUE(log.Contains("Gone"));

    t.doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"objects": [{"name": "M", "model": "Unlisted"}]})"));
    EXPECT_FALSE(SceneLoader::Instantiate(t, nullptr));  // an unlisted key is a content fault
    EXPECT_TRUE(log.Contains("no model \"Unlisted\" in the manifest"));
}

TEST_F(ModelFiles, RealFileWinsAndTemplateChildrenExtendItsNodes) {
    // Same relative path as the generated file, but in the first root, so this one is loaded. Its
    // node is named "lid" to match a child in the template below.
    source.Write("models/Tri.gltf", TriangleGltf("lid", 0.5f));
    TemplateAsset t;
    t.doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"objects": [{"name": "Box", "model": "Tri", "children": [
        {"name": "lid", "transform": {"scale": [2, 2, 2]}, "components": [{"type": "BoxCollider"}]},
        {"name": "extra"}]}]})"));
    GameObject* box = SceneLoader::Instantiate(t, nullptr);
    ASSERT_TRUE(box);
    // Children are matched by name: "lid" is merged into the model's node and "extra" has no
    // counterpart, which makes two objects and not three.
    ASSERT_EQ(box->ChildCount(), 2u);  // the node, extended, and the new child
    GameObject* lid = box->FindChild("lid");
    ASSERT_TRUE(lid);
    EXPECT_EQ(lid->transform().LocalPosition(), glm::vec3(-2, 0, 0));  // the node's own place
    EXPECT_EQ(lid->transform().LocalScale(), glm::vec3(2));            // the template's addition
    ASSERT_TRUE(lid->GetComponent<MeshRenderer>());
    // The alpha of 0.5 was given only to the file in `source`, which confirms where the material
    // came from.
    EXPECT_EQ(lid->GetComponent<MeshRenderer>()->SharedMaterial(0)->color.a, 0.5f);
    // A collider without a size fits the mesh: x from -1 to 0, y and z from 0 to 1.
    auto* collider = lid->GetComponent<BoxCollider>();
    ASSERT_TRUE(collider);
    // The middle of the mesh bounds in local units: (-1 + 0) / 2 = -0.5 for x and (0 + 1) / 2 =
    // 0.5 for y and z. The node's scale of 2 is not part of these values, so the size stays 1.
    EXPECT_EQ(collider->EffectiveCenter(), glm::vec3(-0.5f, 0.5f, 0.5f));
    EXPECT_EQ(collider->EffectiveSize(), glm::vec3(1.0f));
    EXPECT_EQ(box->GetComponent<Model>()->_model, "Tri");
}

TEST(GeneratedModels, TheSandboxPlaceholderHasItsPartsAndFaceText) {
    Engine engine;  // the real manifest and the build's generated folder
    std::string error;
    auto model = engine.assets().LoadNow<ModelAsset>("SandboxModel", &error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->roots.size(), 1u);
    const ModelNode& body = model->roots[0];
    EXPECT_EQ(body.name, "body");
    std::vector<std::string> children;
    for (auto& c : body.children) children.push_back(c.name);
    // The order matters as well as the names, because the dial is looked up by index further down.
    EXPECT_EQ(children, (std::vector<std::string>{"lid", "dial", "knob"}));
    // The box: five plain faces and the front with its text, each with its own material.
    ASSERT_EQ(body.materials.size(), 2u);
    EXPECT_FALSE(body.materials[0]->image);
    ASSERT_TRUE(body.materials[1]->image);
    EXPECT_EQ(body.materials[1]->image->Width(), 256);
    // Six faces of two triangles each, counted over both submeshes.
    EXPECT_EQ(body.mesh->TriangleCount(), 12u);
    // In game axes again: the front face (text) faces the viewer, at z = -0.03.
    for (uint32_t i : body.mesh->subMeshes[1].indices) EXPECT_NEAR(body.mesh->positions[i].z, -0.03f, 1e-6f);
    EXPECT_NEAR(body.children[1].position.x, 0.034f, 1e-6f);  // the dial sits right of centre
}

// ---- drawing ----

/// A cube of side 1 about the origin.
std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddBox(glm::vec3(0.0f), glm::vec3(1.0f));
    return mesh;
}

// The mesh has side 1, so the scale is the cube's size and `position` is its centre. The mesh goes
// on before the collider, which gets no size of its own and so fits the mesh.
GameObject* MakeCube(const std::string& name, GameObject* parent, glm::vec3 position, float size,
                     glm::vec4 colour = glm::vec4(1.0f)) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(glm::vec3(size));
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(Cube());
    r->SetSharedMaterials({std::make_shared<Material>(Material{"m", colour, {}, nullptr})});
    o->AddComponent<BoxCollider>();
    return o;
}

TEST(ModelDrawList, CullsShadesSortsAndBatchesWithoutARenderer) {
    Engine engine;
    GameObject* model = GameObject::Create("model");
    // The group alpha of 0.5 passed below multiplies the material's 0.5, which gives the 0.25
    // checked on the vertices.
    GameObject* cube = MakeCube("cube", model, {100, 100, 0}, 50, {1, 0, 0, 0.5f});
    MeshDrawList list;
    AddModelToDrawList(model, 0.5f, list);
    // Face on, only the front face shows: two triangles, one flat-colour run.
    ASSERT_EQ(list.TriangleCount(), 2u);
    ASSERT_EQ(list.Runs().size(), 1u);
    const MeshVertex& v = list.Runs()[0].vertices[0];
    // The front face's normal points along -z, so its dot product with the light direction is just
    // `-kLightDirection.z`. Light from behind is cut off at zero, and the sum is capped at 1 where
    // it is compared.
    float light = ModelDrawing::kAmbient + ModelDrawing::kDiffuse * std::max(0.0f, -ModelDrawing::kLightDirection.z);
    EXPECT_NEAR(v.color.r, std::min(light, 1.0f), 1e-4f);
    EXPECT_EQ(v.color.g, 0.0f);
    EXPECT_NEAR(v.color.a, 0.25f, 1e-6f);  // material alpha x group alpha
    // Each vertex is a corner of a square of side 50 around (100, 100), so it lies 25 * sqrt(2) =
    // 35.36 from the centre.
    for (auto& p : list.Runs()[0].vertices) EXPECT_NEAR(glm::distance(p.position, glm::vec2(100, 100)), 35.36f, 0.01f);

    // Turned, three faces show, farthest first; the silhouette comes before all of them.
    cube->transform().SetLocalEulerAngles({30, 40, 0});
    auto* outline = cube->AddComponent<Outline3D>();
    // Adding a model appends to the list, so it is emptied before each new measurement.
    list.Clear();
    AddModelToDrawList(model, 1.0f, list);
    // Untextured both; the opaque silhouette and the half-transparent faces in runs of their own.
    ASSERT_EQ(list.Runs().size(), 2u);
    const auto& outlineRun = list.Runs()[0];
    const auto& faceRun = list.Runs()[1];
    EXPECT_TRUE(outlineRun.opaque);
    EXPECT_FALSE(faceRun.opaque);
    // Three visible faces, two triangles each, three vertices per triangle: 18 vertices, with none
    // shared through an index list.
    ASSERT_EQ(outlineRun.vertices.size(), 3u * 6);  // three faces
    ASSERT_EQ(faceRun.vertices.size(), 3u * 6);
    for (auto& v : outlineRun.vertices) EXPECT_EQ(v.color, outline->_outlineColor);
    // The same triangle, shifted.
    EXPECT_EQ(outlineRun.vertices[0].position, faceRun.vertices[0].position + outline->_outlineOffset);
}

TEST(ModelDrawList, FacesComeBackToFrontAcrossParts) {
    Engine engine;
    GameObject* model = GameObject::Create("model");
    // The near cube is created first on purpose: creation order would draw it first, so only
    // sorting by depth can put the far one ahead. Smaller z is nearer to the viewer.
    MakeCube("near", model, {0, 0, -100}, 10, {0, 1, 0, 1});
    MakeCube("far", model, {0, 0, 100}, 10, {0, 0, 1, 1});
    MeshDrawList list;
    AddModelToDrawList(model, 1.0f, list);
    const auto& v = list.Runs()[0].vertices;
    // Two front faces of six vertices each. Both cubes are opaque and untextured, so they share a
    // run even though their colours differ.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_GT(v[0].color.b, 0.0f);   // far first
    EXPECT_GT(v[11].color.g, 0.0f);  // near last
    // A switched-off part and a zero alpha draw nothing.
    model->FindChild("far")->SetActive(false);
    list.Clear();
    AddModelToDrawList(model, 1.0f, list);
    // Only the front face of the near cube is left.
    EXPECT_EQ(list.TriangleCount(), 2u);
    list.Clear();
    AddModelToDrawList(model, 0.0f, list);
    EXPECT_TRUE(list.Empty());
}

TEST(ModelDrawList, ModelDrawsAtItsPlaceInTheInterfaceOrder) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("canvas");
    // The model has no position of its own, so its origin falls on the canvas centre and the cube
    // covers 50 pixels to each side of it.
    glm::vec2 c(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    MakeImage("back", canvas, c.x - 100, c.y - 100, 200, 200, Color(0, 0, 1, 1));
    GameObject* model = GameObject::Create("model", canvas);
    MakeCube("cube", model, {0, 0, 0}, 100, {1, 0, 0, 1});
    GameObject* front = MakeImage("front", canvas, c.x, c.y - 100, 100, 200, Color(0, 1, 0, 1));
    Texture frame = Renderer::RenderOffscreen(Screen::Width(), Screen::Height());
    // Samples the row through the centre. An offset of -30 is inside the cube and left of the
    // front picture, 30 is inside both, and -80 is outside the cube but still on the back picture,
    // which reaches to -100.
    auto at = [&](float dx) { return frame.GetPixel(static_cast<int>(c.x + dx), static_cast<int>(c.y)); };
    EXPECT_GT(at(-30).r, 200);  // the cube over the picture behind it
    EXPECT_EQ(at(-30).b, 0);
    EXPECT_GT(at(30).g, 200);   // the picture after it covers it
    EXPECT_GT(at(-80).b, 200);  // beside the cube, the back picture
    front->SetActive(false);
    // The texture is a picture of one moment, so the change only shows after rendering again.
    frame = Renderer::RenderOffscreen(Screen::Width(), Screen::Height());
    EXPECT_GT(at(30).r, 200);
}

// ---- rays and touches ----

TEST(Rays, NearestAllAndGivenColliders) {
    Engine engine;
    GameObject* model = GameObject::Create("model");
    GameObject* a = MakeCube("a", model, {0, 0, 10}, 4);
    GameObject* b = MakeCube("b", model, {1, 0, -10}, 4);
    MakeCube("aside", model, {50, 0, 0}, 4);
    // The ray runs along z through (0.5, 0.5). It passes through a (x from -2 to 2) and b (x from
    // -1 to 3), and misses the cube around x = 50.
    Ray ray = View3D::ScreenRay({0.5f, 0.5f});
    RaycastHit hit;
    ASSERT_TRUE(Physics3D::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject.Get(), b);
    // b is centred at z = -10 with half a side of 2, so the ray enters it at -12.
    EXPECT_NEAR(hit.point.z, -12.0f, 1e-3f);
    auto all = Physics3D::RaycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject.Get(), a);
    // With a list given, only those colliders are tested: b is nearer but left out, and the null
    // entry is skipped.
    auto only = Physics3D::RaycastAll(ray, {a->GetComponent<BoxCollider>(), nullptr});
    ASSERT_EQ(only.size(), 1u);
    EXPECT_EQ(only[0].gameObject.Get(), a);
    // Off, turned, resized.
    b->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics3D::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject.Get(), a);
    a->transform().SetLocalEulerAngles({0, 0, 45});
    // Without the turn, a would end at x = 2 and the ray would miss it. b reaches x = 3 and would
    // be hit here as well, so this check relies on its collider being off.
    EXPECT_TRUE(Physics3D::Raycast(View3D::ScreenRay({2.7f, 0}), hit));  // the turned corner reaches 2.83
    // The collider's size is in local units: 0.1 at a scale of 4 is 0.4 across, so even its turned
    // corner stays far short of 2.7.
    a->GetComponent<BoxCollider>()->_size = {0.1f, 0.1f, 0.1f};
    EXPECT_FALSE(Physics3D::Raycast(View3D::ScreenRay({2.7f, 0}), hit));
    // World and screen points meet at a depth.
    EXPECT_EQ(View3D::ScreenToWorld({12, 34, 5}), glm::vec3(12, 34, 5));
    EXPECT_EQ(View3D::WorldToScreen({12, 34, 5}), glm::vec3(12, 34, 5));
}

/// Records its hooks and pointer events into a shared list.
struct Recorder : Component, PointerHandler {
    // Borrowed, not owned. It must be set before the first event arrives, and the list has to
    // outlive the component's use of it.
    std::vector<std::string>* out = nullptr;
    std::string tag;
    void OnTouchDown() override { out->push_back(tag + " touch down"); }
    void OnTouchUp() override { out->push_back(tag + " touch up"); }
    bool HandlesPointerEvent(PointerEventType t) const override {
        return t == PointerEventType::PointerClick || t == PointerEventType::PointerDown ||
               t == PointerEventType::PointerUp;
    }
    void OnPointerEvent(PointerEventType t, PointerEventData& d) override {
        // Indexed by the enum's value, so click, down and up have to be 0, 1 and 2 in that order.
        // `HandlesPointerEvent` accepts just these three, which keeps the index in range.
        const char* names[] = {"click", "down", "up"};
        // Logs the name of the object first hit, not of the receiver, so an event that bubbled up
        // still shows where it started.
        out->push_back(tag + " " + names[static_cast<int>(t)] + " " + d.pointerPressRaycast.name);
    }
};

TEST(Rays, CollidersTakeTheirModelsPlaceInTheHitTest) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("canvas");
    glm::vec2 c(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    MakeImage("back", canvas, 0, 0, 2000, 3000);
    GameObject* model = GameObject::Create("model", canvas);
    GameObject* part = MakeCube("part", model, {0, 0, 0}, 100);
    // Covers y from 25 to 55 and z from -75 to -45. A point 40 above the centre therefore hits
    // both cubes, the lid first.
    GameObject* lid = MakeCube("lid", model, {0, 40, -60}, 30);  // nearer, over the part's top
    // Starts 20 to the right of the centre and comes after the model in the canvas, so it covers
    // the part at an offset of 30 but not at 0 or -30.
    GameObject* block = MakeImage("block", canvas, c.x + 20, c.y - 50, 100, 100);

    std::vector<std::string> names;
    for (auto& h : RaycastAll(c + glm::vec2(0, 40))) names.push_back(h.name);
    EXPECT_EQ(names, (std::vector<std::string>{"lid", "part", "back"}));
    EXPECT_EQ(RaycastAll(c + glm::vec2(30, 0)).front().name, "block");  // in front of the model
    EXPECT_TRUE(IsBlockedAt(part, c + glm::vec2(30, 0)));
    EXPECT_EQ(*ScreenCenterOf(lid), c + glm::vec2(0, 40));

    std::vector<std::string> events;
    auto* onPart = part->AddComponent<Recorder>();
    onPart->out = &events;
    onPart->tag = "part";
    auto* onModel = model->AddComponent<Recorder>();
    onModel->out = &events;
    onModel->tag = "model";
    // A tap on the part: its hooks, the model's events bubbled up.
    ui.Pointer(c + glm::vec2(-30, 0), true);
    ui.Pointer(c + glm::vec2(-30, 0), false);
    // The part handles the pointer events itself, so they stop there and the model's recorder logs
    // nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"part touch down", "part down part", "part touch up", "part up part",
                                                "part click part"}));
    // With the part's recorder off, pointer events go on to the nearest parent that handles them.
    // The touch hooks do not climb, so no "touch" entries appear for the model.
    onPart->SetEnabled(false);
    events.clear();
    ui.Pointer(c + glm::vec2(-30, 0), true);
    ui.Pointer(c + glm::vec2(-30, 0), false);
    EXPECT_EQ(events, (std::vector<std::string>{"model down part", "model up part", "model click part"}));
    // Behind the block, the part gets nothing.
    events.clear();
    ui.Pointer(c + glm::vec2(30, 0), true);
    ui.Pointer(c + glm::vec2(30, 0), false);
    // The block has no handler, yet it still takes the hit: the event goes up its own parents and
    // never through to the model behind it.
    EXPECT_TRUE(events.empty());
    block->SetActive(false);
    EXPECT_EQ(RaycastAll(c + glm::vec2(30, 0)).front().name, "part");
}

TEST(Rays, TouchUpGoesToThePressedPartWhereverTheFingerEnds) {
    test::UiEngine ui;
    GameObject* canvas = MakeCanvas("canvas");
    glm::vec2 c(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    GameObject* model = GameObject::Create("model", canvas);
    GameObject* part = MakeCube("part", model, {0, 0, 0}, 100);
    std::vector<std::string> events;
    auto* r = part->AddComponent<Recorder>();
    r->out = &events;
    r->tag = "part";
    ui.Pointer(c, true);
    ui.Pointer(c + glm::vec2(300, 300), true);
    ui.Pointer(c + glm::vec2(300, 300), false);
    // Both the touch hook and the pointer-up go to the object that was pressed, even 300 pixels
    // away from it. There is no click, because the release was not over the part.
    EXPECT_EQ(events, (std::vector<std::string>{"part touch down", "part down part", "part touch up", "part up part"}));
}

// ---- Euler tweens ----

TEST(EulerTweens, LandExactlyTheShortOrTheLongWay) {
    Engine engine;
    GameObject* o = GameObject::Create("o");
    struct Case {
        const char* what;
        glm::vec3 from;
        // A function and not a ready tween, because the tween has to be created after the starting
        // angles have been set.
        std::function<Tween()> start;
        glm::vec3 end;
        glm::vec3 halfway;
    };
    // Worked values: 10 - 36 = -26 is 334, with the halfway mark at -8, or 352. From 350 to 10 the
    // short way is +20, so halfway is 360, or 0. From 10 to -180, which is 180, the short way is
    // +170, so halfway is 95. The last case really turns 540 degrees: halfway is 270 and the end
    // is 180.
    const Case cases[] = {
        {"additive -36 through 0", {10, 0, 0}, [&] { return tweens::LocalRotateBy(o, {-36, 0, 0}, 1.0f); }, {334, 0, 0}, {352, 0, 0}},
        {"additive +36 from 350", {0, 350, 0}, [&] { return tweens::LocalRotateBy(o, {0, 36, 0}, 1.0f); }, {0, 26, 0}, {0, 8, 0}},
        {"rotate to, the short way", {0, 0, 350}, [&] { return tweens::LocalRotate(o, {0, 0, 10}, 1.0f); }, {0, 0, 10}, {0, 0, 0}},
        {"rotate to, each axis", {90, 10, 0}, [&] { return tweens::LocalRotate(o, {90, -180, 0}, 1.0f); }, {90, 180, 0}, {90, 95, 0}},
        {"rotate beyond 360", {0, 0, 0}, [&] { return tweens::LocalRotate(o, {0, 0, 540}, 1.0f, tweens::RotateMode::FastBeyond360); }, {0, 0, 180}, {0, 0, 270}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        o->transform().SetLocalEulerAngles(c.from);
        // Linear easing makes half the time equal half the angle, which the halfway values depend
        // on.
        c.start().SetEase(Ease::Linear);
        engine.Advance(0.5);
        ExpectEuler(o->transform().LocalEulerAngles(), c.halfway, 0.01f);
        // Runs well past the one-second length, so the tween has finished. The end is compared
        // exactly, since it must land on the target and not on an accumulated sum.
        engine.Advance(1.0);
        EXPECT_EQ(o->transform().LocalEulerAngles(), c.end);
    }
}

TEST(EulerTweens, ZeroLengthAppliesBeforeTheNextFrameAndOnlyOnce) {
    Engine engine;
    GameObject* o = GameObject::Create("o");
    o->transform().SetLocalEulerAngles({0, 0, 10});
    tweens::LocalRotateBy(o, {0, 0, -36}, 0.0f);
    EXPECT_EQ(o->transform().LocalEulerAngles(), glm::vec3(0, 0, 334));
    // A second application of the -36 would give 298, so an unchanged 334 shows that the finished
    // tween does not act again in later frames.
    engine.Frames(2);
    EXPECT_EQ(o->transform().LocalEulerAngles(), glm::vec3(0, 0, 334));
    tweens::LocalRotate(o, {15, 180, 0}, 0.0f);
    EXPECT_EQ(o->transform().LocalEulerAngles(), glm::vec3(15, 180, 0));
}

}  // namespace
}  // namespace veyra
