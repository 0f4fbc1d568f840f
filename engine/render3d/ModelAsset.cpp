/*
 * Reads glTF files into model assets and supplies the Mesh helpers. LoadGltfFile parses the file,
 * picks the root nodes and walks them with a Converter, which reads geometry through
 * AccessorReader, builds materials and copies the decoded pictures. Meshes and pictures are cached
 * by index during a load so that nodes can share them, while materials are copied per node. Going
 * from right-handed to left-handed axes negates x, and positions, translations and rotations must
 * all follow that. RegisterModelLoader hands the loader and a size function to the asset manager.
 */
#include "engine/render3d/ModelAsset.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include "engine/log/Log.h"

namespace veyra {

// Starts from the first position instead of zero; otherwise a mesh lying between x 5 and 7 would
// report 0 as its minimum. Every stored position counts, even one that no triangle uses.
glm::vec3 Mesh::BoundsMin() const {
    if (positions.empty()) return glm::vec3(0.0f);
    glm::vec3 lo = positions[0];
    for (auto& p : positions) lo = glm::min(lo, p);
    return lo;
}

glm::vec3 Mesh::BoundsMax() const {
    if (positions.empty()) return glm::vec3(0.0f);
    glm::vec3 hi = positions[0];
    for (auto& p : positions) hi = glm::max(hi, p);
    return hi;
}

// Gives each of the six faces its own four vertices, because a corner needs different texture
// coordinates on each face it touches. One call adds 24 positions and 36 indices.
void Mesh::AddBox(glm::vec3 centre, glm::vec3 size, size_t subMesh) {
    // An index past the end appends a single sub-mesh: asking for 5 when there are 2 gives number
    // 2.
    if (subMesh >= subMeshes.size()) {
        subMeshes.emplace_back();
        subMesh = subMeshes.size() - 1;
    }
    // Earlier vertices may have no texture coordinates; zeros stand in for them so that the new
    // ones line up with their positions.
    if (uvs.size() != positions.size()) uvs.resize(positions.size(), glm::vec2(0.0f));
    auto& indices = subMeshes[subMesh].indices;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            // n points out of the face, while u and v run along it: for axis 1 they are z and x.
            n[axis] = sign;
            u[(axis + 1) % 3] = 1.0f;
            v[(axis + 2) % 3] = 1.0f;
            glm::vec3 c = centre + n * size * 0.5f, du = u * size * 0.5f, dv = v * size * 0.5f;
            glm::vec3 corners[4] = {c - du - dv, c + du - dv, c + du + dv, c - du + dv};
            const glm::vec2 st[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            auto base = static_cast<uint32_t>(positions.size());
            for (int k = 0; k < 4; ++k) {
                positions.push_back(corners[k]);
                uvs.push_back(st[k]);
            }
            // Front faces have cross(c - a, b - a) pointing out.
            bool flip = glm::dot(glm::cross(corners[2] - corners[0], corners[1] - corners[0]), n) < 0.0f;
            for (uint32_t t : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + t);
            // With positive sizes the corner order suits the faces of negative sign; on the others
            // both new triangles are turned over by swapping their last two corners.
            if (flip)
                for (size_t i = indices.size() - 6; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        }
}

namespace {

/// Component `c` of element `i` of an accessor, as a float (normalised integers scaled).
class AccessorReader {
public:
    // Every failed check leaves `accessor_` null, which Ok reports. The bytes are not copied, so
    // the model must outlive the reader.
    AccessorReader(const tinygltf::Model& model, int index) {
        if (index < 0 || index >= static_cast<int>(model.accessors.size())) return;
        accessor_ = &model.accessors[index];
        if (accessor_->bufferView < 0 || accessor_->bufferView >= static_cast<int>(model.bufferViews.size())) {
            accessor_ = nullptr;
            return;
        }
        const auto& view = model.bufferViews[accessor_->bufferView];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
            accessor_ = nullptr;
            return;
        }
        const auto& buffer = model.buffers[view.buffer].data;
        componentSize_ = tinygltf::GetComponentSizeInBytes(accessor_->componentType);
        components_ = tinygltf::GetNumComponentsInType(accessor_->type);
        if (componentSize_ <= 0 || components_ <= 0) {
            accessor_ = nullptr;
            return;
        }
        stride_ = accessor_->ByteStride(view);
        size_t start = view.byteOffset + accessor_->byteOffset;
        // The last element needs its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 16 end 44 bytes after the start, not 48. An accessor without elements needs
        // nothing.
        size_t need = accessor_->count == 0 ? 0 : start + stride_ * (accessor_->count - 1) + componentSize_ * components_;
        if (stride_ <= 0 || need > buffer.size() || view.byteOffset + view.byteLength > buffer.size()) {
            accessor_ = nullptr;
            return;
        }
        data_ = buffer.data() + start;
    }

    bool Ok() const { return accessor_ != nullptr; }
    size_t Count() const { return accessor_ ? accessor_->count : 0; }
    // Can be non-zero after a failed check, so test Ok first.
    int Components() const { return components_; }

    // Does not check its arguments: call it after Ok, with `i` below Count and `c` below
    // Components. A double holds any 32-bit index exactly, which a float cannot do above 16777216.
    double Get(size_t i, int c) const {
        const unsigned char* p = data_ + i * stride_ + c * componentSize_;
        bool norm = accessor_->normalized;
        switch (accessor_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                // Copied bytewise, since the element may not be aligned for its type.
                std::memcpy(&f, p, 4);
                return f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return norm ? *p / 255.0 : *p;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                return norm ? v / 65535.0 : v;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                return v;
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                int8_t v;
                std::memcpy(&v, p, 1);
                // -128 / 127 is just below -1, hence the clamp.
                return norm ? std::max(v / 127.0, -1.0) : v;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t v;
                std::memcpy(&v, p, 2);
                return norm ? std::max(v / 32767.0, -1.0) : v;
            }
            default: return 0.0;
        }
    }

private:
    const tinygltf::Accessor* accessor_ = nullptr;
    const unsigned char* data_ = nullptr;
    int componentSize_ = 0;
    int components_ = 0;
    int stride_ = 0;
};

// Carries one file through conversion. The maps are keyed by glTF index, and ReadMesh fills
// `meshes` and `meshMaterials` together.
struct Converter {
    /// Not const: each image's decoded bytes are let go once copied, so that a model's
    /// pictures are not held twice while it loads.
    tinygltf::Model& model;
    std::string file;
    // Keyed by image, not by texture, so two textures with one source share a picture. A null
    // entry marks an image that could not be used.
    std::map<int, std::shared_ptr<const Texture>> images;
    std::map<int, std::shared_ptr<const Mesh>> meshes;
    std::map<int, std::vector<std::shared_ptr<Material>>> meshMaterials;

    std::shared_ptr<const Texture> Image(int textureIndex) {
        if (textureIndex < 0 || textureIndex >= static_cast<int>(model.textures.size())) return nullptr;
        int source = model.textures[textureIndex].source;
        // Needed for more than speed: the decoded bytes are released after the first copy, so an
        // image cannot be converted twice. A rejected image is found here too, which keeps its
        // warning to one.
        if (auto it = images.find(source); it != images.end()) return it->second;
        std::shared_ptr<Texture> texture;
        if (source >= 0 && source < static_cast<int>(model.images.size())) {
            const auto& img = model.images[source];
            int comps = img.component;
            if (img.width > 0 && img.height > 0 && (comps == 3 || comps == 4) && img.bits == 8 &&
                img.image.size() >= static_cast<size_t>(img.width) * img.height * comps) {
                texture = std::make_shared<Texture>(img.width, img.height);
                auto& px = texture->TopDownPixels();  // glTF images are stored top row first
                for (size_t i = 0; i < px.size(); ++i) {
                    const unsigned char* s = &img.image[i * comps];
                    px[i] = {s[0], s[1], s[2], comps == 4 ? s[3] : static_cast<uint8_t>(255)};
                }
                texture->key = file + "#" + img.name;
                // Writing through TopDownPixels does not raise the version, so it is done here.
                texture->Apply();
                // Swapping with an empty vector gives the memory back, which clear() need not do.
                // It must follow the copy loop, which reads these bytes.
                std::vector<unsigned char>().swap(model.images[source].image);
            } else {
                LogWarning(file + ": image " + std::to_string(source) + " is not 8-bit RGB(A); drawn untextured");
            }
        }
        images[source] = texture;
        return texture;
    }

    // Never returns null: a primitive without a valid material gets the default, opaque white with
    // no picture.
    std::shared_ptr<Material> MaterialFor(int index) {
        auto material = std::make_shared<Material>();
        if (index < 0 || index >= static_cast<int>(model.materials.size())) return material;
        const auto& m = model.materials[index];
        material->name = m.name;
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4) material->color = glm::vec4(f[0], f[1], f[2], f[3]);
        material->image = Image(m.pbrMetallicRoughness.baseColorTexture.index);
        return material;
    }

    // `index` must be valid; Node checks it. The usable primitives are joined into one mesh, each
    // as a sub-mesh whose place matches its entry in the material list. A skipped primitive adds
    // to neither.
    void ReadMesh(int index) {
        if (meshes.count(index)) return;
        auto mesh = std::make_shared<Mesh>();
        std::vector<std::shared_ptr<Material>> materials;
        const auto& gm = model.meshes[index];
        for (const auto& prim : gm.primitives) {
            if (prim.mode != TINYGLTF_MODE_TRIANGLES) {
                LogWarning(file + ": mesh \"" + gm.name + "\" has a primitive that is not a triangle list; skipped");
                continue;
            }
            auto pos = prim.attributes.find("POSITION");
            if (pos == prim.attributes.end()) continue;
            AccessorReader positions(model, pos->second);
            if (!positions.Ok() || positions.Components() != 3) {
                LogWarning(file + ": mesh \"" + gm.name + "\" has unreadable positions; skipped");
                continue;
            }
            // Indices in the file count from the primitive's own first vertex, so this is added to
            // them: index 2 of a primitive that starts at vertex 100 becomes 102.
            uint32_t base = static_cast<uint32_t>(mesh->positions.size());
            for (size_t i = 0; i < positions.Count(); ++i)  // right-handed to left-handed
                mesh->positions.emplace_back(-positions.Get(i, 0), positions.Get(i, 1), positions.Get(i, 2));
            auto uv = prim.attributes.find("TEXCOORD_0");
            AccessorReader uvs(model, uv == prim.attributes.end() ? -1 : uv->second);
            bool hasUv = uvs.Ok() && uvs.Components() == 2 && uvs.Count() == positions.Count();
            // Keeps `uvs` either empty or as long as `positions`. If a first primitive of 4
            // vertices has no coordinates and a second of 3 has them, 4 zeros go in ahead of the
            // 3.
            if (hasUv || !mesh->uvs.empty()) mesh->uvs.resize(base, glm::vec2(0.0f));
            if (hasUv)
                for (size_t i = 0; i < uvs.Count(); ++i) mesh->uvs.emplace_back(uvs.Get(i, 0), uvs.Get(i, 1));
            else if (!mesh->uvs.empty())
                mesh->uvs.resize(mesh->positions.size(), glm::vec2(0.0f));

            SubMesh sub;
            if (prim.indices >= 0) {
                AccessorReader idx(model, prim.indices);
                if (!idx.Ok() || idx.Components() != 1) {
                    LogWarning(file + ": mesh \"" + gm.name + "\" has unreadable indices; skipped");
                    // Takes back the vertices just added, so that a skipped primitive leaves
                    // nothing behind and the next one starts at the same base.
                    mesh->positions.resize(base);
                    if (!mesh->uvs.empty()) mesh->uvs.resize(base);
                    continue;
                }
                for (size_t i = 0; i < idx.Count(); ++i) sub.indices.push_back(base + static_cast<uint32_t>(idx.Get(i, 0)));
            } else {
                // Without an index list, every three vertices in a row form a triangle.
                for (size_t i = 0; i < positions.Count(); ++i) sub.indices.push_back(base + static_cast<uint32_t>(i));
            }
            // Drops a trailing partial triangle: 8 indices become 6.
            sub.indices.resize(sub.indices.size() / 3 * 3);
            std::erase_if(sub.indices, [&](uint32_t v) { return v >= mesh->positions.size(); });
            sub.indices.resize(sub.indices.size() / 3 * 3);
            for (size_t t = 0; t + 2 < sub.indices.size(); t += 3) std::swap(sub.indices[t + 1], sub.indices[t + 2]);
            mesh->subMeshes.push_back(std::move(sub));
            materials.push_back(MaterialFor(prim.material));
        }
        // Stored even when no primitive was usable, so a node can have a mesh without positions.
        meshes[index] = mesh;
        meshMaterials[index] = std::move(materials);
    }

    // Converts one node and, by recursion, its children. `index` must be valid, which both callers
    // check. Nodes that name the same mesh share its geometry.
    ModelNode Node(int index, int depth) {
        const auto& n = model.nodes[index];
        ModelNode out;
        out.name = n.name.empty() ? "node" + std::to_string(index) : n.name;
        glm::vec3 t(0.0f), s(1.0f);
        glm::quat r(1.0f, 0.0f, 0.0f, 0.0f);
        if (n.matrix.size() == 16) {
            glm::mat4 m;
            // Both sides are column-major: element 12 goes to m[3][0], the x translation.
            for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(n.matrix[i]);
            glm::vec3 skew;
            glm::vec4 perspective;
            // Skew and perspective are dropped, since a node keeps just position, rotation and
            // scale.
            glm::decompose(m, s, r, t, skew, perspective);
        } else {
            if (n.translation.size() == 3) t = glm::vec3(n.translation[0], n.translation[1], n.translation[2]);
            if (n.rotation.size() == 4)  // glTF stores x, y, z, w
                r = glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                              static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
            if (n.scale.size() == 3) s = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
        }
        out.position = {-t.x, t.y, t.z};
        // Mirroring x keeps the turn about x and reverses those about y and z. The constructor
        // takes w first.
        out.rotation = glm::quat(r.w, r.x, -r.y, -r.z);
        out.scale = s;
        if (n.mesh >= 0 && n.mesh < static_cast<int>(model.meshes.size())) {
            ReadMesh(n.mesh);
            out.mesh = meshes[n.mesh];
            // Each node gets its own copies, so that one node's fade leaves the others.
            for (auto& m : meshMaterials[n.mesh]) out.materials.push_back(std::make_shared<Material>(*m));
        }
        // Bounds the depth, as a child list that leads back to an ancestor would otherwise recurse
        // without end. A node at depth 64 is kept without its children.
        if (depth < 64)
            for (int c : n.children)
                if (c >= 0 && c < static_cast<int>(model.nodes.size())) out.children.push_back(Node(c, depth + 1));
        return out;
    }
};

}  // namespace

// Returns null with `error` set when the file cannot be read. A file without usable nodes still
// gives an asset, with no roots. The parsed model is gone on return, so whatever the asset needs
// is copied out of it.
std::shared_ptr<ModelAsset> LoadGltfFile(const std::filesystem::path& path, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string err, warn;
    std::string ext = path.extension().string();
    // Lets ".GLB" count as binary too; any other extension is read as JSON text. The unsigned char
    // parameter matters, because tolower is undefined for negative values other than EOF.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    bool ok = ext == ".glb" ? loader.LoadBinaryFromFile(&model, &err, &warn, path.string())
                            : loader.LoadASCIIFromFile(&model, &err, &warn, path.string());
    if (!warn.empty()) LogWarning(path.string() + ": " + warn);
    if (!ok) {
        error = err.empty() ? "cannot read " + path.string() : err;
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>();
    asset->file = path.string();
    Converter converter{model, path.filename().string(), {}, {}, {}};
    std::vector<int> roots;
    // A negative defaultScene means the file names none, and the first scene is taken. An index
    // past the last scene leads to the search for parentless nodes below.
    int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (scene < static_cast<int>(model.scenes.size())) {
        roots = model.scenes[scene].nodes;
    } else {  // no scene: every node that is nobody's child
        // If node 0 lists 1 and 2 as children, those two are marked and 0 becomes the root.
        std::vector<bool> child(model.nodes.size(), false);
        for (auto& n : model.nodes)
            for (int c : n.children)
                if (c >= 0 && c < static_cast<int>(child.size())) child[c] = true;
        for (size_t i = 0; i < child.size(); ++i)
            if (!child[i]) roots.push_back(static_cast<int>(i));
    }
    for (int r : roots)
        if (r >= 0 && r < static_cast<int>(model.nodes.size())) asset->roots.push_back(converter.Node(r, 0));
    return asset;
}

namespace {
/// Pixel bytes of the pictures that came with the model (each counted once).
size_t ImageBytes(const ModelAsset& asset) {
    // Nodes have separate materials that can point to one picture, so pictures are told apart by
    // address.
    std::set<const Texture*> seen;
    size_t bytes = 0;
    std::vector<const ModelNode*> open;
    for (const ModelNode& root : asset.roots) open.push_back(&root);
    while (!open.empty()) {
        const ModelNode* node = open.back();
        open.pop_back();
        // A 1024 x 1024 picture adds 4194304 bytes, at 4 per pixel. Geometry is not counted.
        for (const auto& material : node->materials)
            if (material && material->image && seen.insert(material->image.get()).second)
                bytes += static_cast<size_t>(material->image->Width()) * material->image->Height() * sizeof(Rgba);
        for (const ModelNode& child : node->children) open.push_back(&child);
    }
    return bytes;
}
}  // namespace

void RegisterModelLoader() {
    // The objects made from a model share its meshes and pictures, so an unheld model only
    // needs keeping while it may be asked for again soon.
    AssetManager::Current().SetRetention(AssetKind::Model, kModelBudgetBytes, [](const void* asset) {
        // The asset arrives as an untyped pointer; the cast holds because the loader registered
        // below for the same kind returns a ModelAsset.
        return ImageBytes(*static_cast<const ModelAsset*>(asset));
    });
    AssetManager::Current().RegisterLoader(
        AssetKind::Model,
        [](const ManifestEntry& entry, const std::filesystem::path& path, std::string& error) -> std::shared_ptr<void> {
            // Caught here so that the message can name the manifest entry and its key, which
            // LoadGltfFile does not know.
            if (path.empty()) {
                error = "no file \"" + entry.file + "\" for model \"" + entry.key + "\"";
                return nullptr;
            }
            return LoadGltfFile(path, error);
        });
}

}  // namespace veyra
