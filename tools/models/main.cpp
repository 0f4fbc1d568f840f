// Writes a placeholder glTF model for every description given:
//   veyra_models <output folder> <fonts manifest> <description.json>...
//
// A description is in game axes (left-handed: x right, y up, z away from the viewer):
//   {"key": "SandboxModel",
//    "parts": [{"name": "body", "shape": "box", "size": [0.1, 0.06, 0.04],
//               "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//               "color": "#c04040", "alpha": 1.0,
//               "text": "A", "textColor": "#ffffff", "font": "NotoSansJP-VariableFont_wght",
//               "textRow": 0.5, "textSize": 0.6, "textBold": false,
//               "children": [...]}]}
// Shapes: "box" (size x, y, z), "cylinder" and "prism" (n "sides", default 16 and 3, a
// "radius" and a "height" along "axis" x, y or z), "quad" (size x, y, facing the viewer),
// "none" (a group). Face text goes on a box's or quad's front (-z) face, or on a
// cylinder's or prism's end cap (-z for axis z, else the + end), drawn in one of the
// project's fonts (keys of assets/manifest/fonts.json). A list of texts ("text": ["I", "II"])
// goes in equal columns across the face, in a row "textRow" of the face's height from its
// top (default 0.5), at most "textSize" of that height high (default 0.6).
//
// Output: <key>.gltf (geometry in a data URI) and <key>_<n>.png for face text, converted
// once to glTF's right-handed axes (x negated, winding reversed, rotations as
// (x, -y, -z, w)). Files are rewritten only when their bytes change.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "tools/WriteIfChanged.h"

namespace fs = std::filesystem;
using nlohmann::json;

using veyra::tools::WriteIfChanged;

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};


std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("can't read " + path.string());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Base64(const std::string& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += table[(v >> s) & 63];
    }
    if (i + 1 == bytes.size()) {
        uint32_t v = uint8_t(bytes[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

glm::vec4 ParseColour(const json& part, const char* key, glm::vec4 fallback) {
    auto it = part.find(key);
    if (it == part.end()) return fallback;
    std::string s = it->get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw Failure(std::string("bad colour in \"") + key + "\": " + s);
    glm::vec4 c(0, 0, 0, 1);
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) c[i] = std::stoul(s.substr(1 + i * 2, 2), nullptr, 16) / 255.0f;
    return c;
}

glm::vec3 Vec3(const json& part, const char* key, glm::vec3 fallback) {
    auto it = part.find(key);
    if (it == part.end()) return fallback;
    if (!it->is_array() || it->size() != 3) throw Failure(std::string("\"") + key + "\" needs 3 numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

glm::quat EulerToQuat(glm::vec3 degrees) {  // the game's order: R = Ry Rx Rz
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

/// Triangles of one material, in game axes.
struct Surface {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    int material = 0;

    /// Adds a convex polygon (corners in order), wound to face away from `inside`.
    void Polygon(const std::vector<glm::vec3>& p, const std::vector<glm::vec2>& uv, glm::vec3 inside) {
        for (size_t i = 1; i + 1 < p.size(); ++i) {
            glm::vec3 a = p[0], b = p[i], c = p[i + 1];
            glm::vec2 ta = uv[0], tb = uv[i], tc = uv[i + 1];
            glm::vec3 outward = glm::cross(c - a, b - a);  // the game's front-face normal
            if (glm::dot(outward, (a + b + c) / 3.0f - inside) < 0) {
                std::swap(b, c);
                std::swap(tb, tc);
            }
            positions.insert(positions.end(), {a, b, c});
            uvs.insert(uvs.end(), {ta, tb, tc});
        }
    }
};

class Writer {
public:
    Writer(fs::path out, json fonts) : out_(std::move(out)), fonts_(std::move(fonts)) {}

    void Write(const json& desc, const std::string& source) {
        key_ = desc.at("key").get<std::string>();
        if (key_.empty() || key_.find('/') != std::string::npos || key_.find("..") != std::string::npos)
            throw Failure("bad key \"" + key_ + "\"");
        doc_ = json::object();
        doc_["asset"] = {{"version", "2.0"}, {"generator", "veyra_models from " + source}};
        for (const char* k : {"nodes", "meshes", "materials", "accessors", "bufferViews", "images", "textures"})
            doc_[k] = json::array();
        buffer_.clear();
        images_ = 0;
        json roots = json::array();
        for (auto& part : desc.at("parts")) roots.push_back(Part(part));
        doc_["scenes"] = json::array({{{"nodes", roots}}});
        doc_["scene"] = 0;
        doc_["samplers"] = json::array({{{"wrapS", 33071}, {"wrapT", 33071}}});
        doc_["buffers"] = json::array(
            {{{"byteLength", buffer_.size()}, {"uri", "data:application/octet-stream;base64," + Base64(buffer_)}}});
        if (doc_["images"].empty()) {
            doc_.erase("images");
            doc_.erase("textures");
            doc_.erase("samplers");
        }
        if (!WriteIfChanged(out_ / (key_ + ".gltf"), doc_.dump(1) + "\n")) throw Failure("can't write " + key_ + ".gltf");
    }

private:
    int Part(const json& part) {
        json node;
        node["name"] = part.at("name").get<std::string>();
        glm::vec3 p = Vec3(part, "position", glm::vec3(0));
        glm::quat q = EulerToQuat(Vec3(part, "rotation", glm::vec3(0)));
        glm::vec3 s = Vec3(part, "scale", glm::vec3(1));
        node["translation"] = {-p.x, p.y, p.z};
        node["rotation"] = {q.x, -q.y, -q.z, q.w};
        node["scale"] = {s.x, s.y, s.z};
        std::string shape = part.value("shape", "none");
        if (shape != "none") node["mesh"] = Mesh(part, shape);
        json children = json::array();
        for (auto& c : part.value("children", json::array())) children.push_back(Part(c));
        if (!children.empty()) node["children"] = children;
        doc_["nodes"].push_back(node);
        return static_cast<int>(doc_["nodes"].size()) - 1;
    }

    int Mesh(const json& part, const std::string& shape) {
        glm::vec4 colour = ParseColour(part, "color", glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        colour.a *= part.value("alpha", 1.0f);
        // One text, or a list shown in equal columns across the face.
        std::string text;
        if (part.contains("text") && part["text"].is_array()) {
            if (part["text"].empty()) throw Failure("\"text\" lists nothing");
            for (const json& cell : part["text"]) text += cell.get<std::string>() + "\n";
        } else {
            text = part.value("text", "");
        }
        Surface plain, face;
        glm::vec2 faceSize(1.0f);
        if (shape == "box" || shape == "quad") {
            glm::vec3 size = shape == "quad" ? glm::vec3(Vec3(part, "size", glm::vec3(0.1f, 0.1f, 0)).x,
                                                         Vec3(part, "size", glm::vec3(0.1f, 0.1f, 0)).y, 0.0f)
                                             : Vec3(part, "size", glm::vec3(0.1f));
            glm::vec3 h = size * 0.5f;
            const std::vector<glm::vec2> uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            // The front face (-z), corners bottom-left, bottom-right, top-right, top-left.
            std::vector<glm::vec3> front = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}};
            (text.empty() ? plain : face).Polygon(front, uv, glm::vec3(0, 0, 1));
            faceSize = {size.x, size.y};
            if (shape == "box") {
                plain.Polygon({{h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}}, uv, glm::vec3(0));
                plain.Polygon({{-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}}, uv, glm::vec3(0));
                plain.Polygon({{h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}}, uv, glm::vec3(0));
                plain.Polygon({{-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}}, uv, glm::vec3(0));
                plain.Polygon({{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}}, uv, glm::vec3(0));
            }
        } else if (shape == "cylinder" || shape == "prism") {
            int sides = part.value("sides", shape == "prism" ? 3 : 16);
            if (sides < 3 || sides > 256) throw Failure("\"sides\" must be 3 to 256");
            float r = part.value("radius", 0.05f), hh = part.value("height", 0.1f) * 0.5f;
            std::string axis = part.value("axis", "y");
            // Build along y, then turn onto the axis.
            auto place = [&](glm::vec3 v) {
                if (axis == "z") return glm::vec3(v.x, v.z, v.y);
                if (axis == "x") return glm::vec3(v.y, v.x, v.z);
                return v;
            };
            // Each cap is an inner polygon and a ring around it rather than one fan: the CPU
            // drawing sorts triangles by their centres, and a fan's long triangles would be
            // drawn over small parts that sit on the cap.
            constexpr float kInner = 0.4f;
            std::vector<glm::vec3> top, bottom, innerTop, innerBottom;
            std::vector<glm::vec2> topUv, bottomUv, innerTopUv, innerBottomUv;
            for (int i = 0; i < sides; ++i) {
                float a = 2.0f * 3.14159265f * i / sides + 3.14159265f / 2;
                glm::vec2 c(std::cos(a), std::sin(a));
                for (float k : {1.0f, kInner}) {
                    (k == 1.0f ? top : innerTop).push_back(place({k * r * c.x, hh, k * r * c.y}));
                    (k == 1.0f ? bottom : innerBottom).push_back(place({k * r * c.x, -hh, k * r * c.y}));
                    (k == 1.0f ? topUv : innerTopUv).push_back({0.5f + 0.5f * k * c.x, 0.5f - 0.5f * k * c.y});
                    // Seen from its own side each cap shows its texture upright: the -z cap of
                    // axis z with up = +y, the + end of the others with up = +z (away).
                    (k == 1.0f ? bottomUv : innerBottomUv)
                        .push_back(
                            {0.5f + 0.5f * k * c.x, axis == "z" ? 0.5f - 0.5f * k * c.y : 0.5f + 0.5f * k * c.y});
                }
            }
            for (int i = 0; i < sides; ++i) {
                int j = (i + 1) % sides;
                plain.Polygon({bottom[i], bottom[j], top[j], top[i]}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, glm::vec3(0));
            }
            // The capped end that shows text: -z for axis z, else the + end.
            bool textOnBottom = axis == "z";
            auto cap = [&](Surface& s, const std::vector<glm::vec3>& outer, const std::vector<glm::vec2>& outerUv,
                           const std::vector<glm::vec3>& inner, const std::vector<glm::vec2>& innerUv) {
                s.Polygon(inner, innerUv, glm::vec3(0));
                for (int i = 0; i < sides; ++i) {
                    int j = (i + 1) % sides;
                    s.Polygon({outer[i], outer[j], inner[j], inner[i]},
                              {outerUv[i], outerUv[j], innerUv[j], innerUv[i]}, glm::vec3(0));
                }
            };
            cap(text.empty() || textOnBottom ? plain : face, top, topUv, innerTop, innerTopUv);
            cap(text.empty() || !textOnBottom ? plain : face, bottom, bottomUv, innerBottom, innerBottomUv);
            faceSize = glm::vec2(2 * r);
        } else {
            throw Failure("unknown shape \"" + shape + "\"");
        }
        json primitives = json::array();
        if (!plain.positions.empty()) primitives.push_back(Primitive(plain, Material(colour, -1)));
        if (!face.positions.empty()) {
            int image = TextImage(part, text, colour, faceSize);
            primitives.push_back(Primitive(face, Material(glm::vec4(1, 1, 1, colour.a), image)));
        }
        doc_["meshes"].push_back({{"name", part.at("name")}, {"primitives", primitives}});
        return static_cast<int>(doc_["meshes"].size()) - 1;
    }

    int Material(glm::vec4 colour, int texture) {
        json pbr = {{"baseColorFactor", {colour.r, colour.g, colour.b, colour.a}}, {"metallicFactor", 0.0},
                    {"roughnessFactor", 1.0}};
        if (texture >= 0) pbr["baseColorTexture"] = {{"index", texture}};
        json m = {{"pbrMetallicRoughness", pbr}};
        if (colour.a < 1.0f) m["alphaMode"] = "BLEND";
        doc_["materials"].push_back(m);
        return static_cast<int>(doc_["materials"].size()) - 1;
    }

    template <class T>
    int View(const std::vector<T>& data, int target) {
        while (buffer_.size() % 4) buffer_.push_back('\0');
        size_t offset = buffer_.size();
        buffer_.append(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(T));
        doc_["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", data.size() * sizeof(T)},
                                       {"target", target}});
        return static_cast<int>(doc_["bufferViews"].size()) - 1;
    }

    json Primitive(const Surface& s, int material) {
        // To glTF's right-handed axes: x negated, winding reversed.
        std::vector<float> pos, uv;
        std::vector<uint32_t> idx;
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (size_t t = 0; t < s.positions.size(); t += 3)
            for (size_t k : {t, t + 2, t + 1}) {
                glm::vec3 p(-s.positions[k].x, s.positions[k].y, s.positions[k].z);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                pos.insert(pos.end(), {p.x, p.y, p.z});
                uv.insert(uv.end(), {s.uvs[k].x, s.uvs[k].y});
                idx.push_back(static_cast<uint32_t>(idx.size()));
            }
        auto& acc = doc_["accessors"];
        int n = static_cast<int>(idx.size());
        acc.push_back({{"bufferView", View(pos, 34962)}, {"componentType", 5126}, {"count", n}, {"type", "VEC3"},
                       {"min", {lo.x, lo.y, lo.z}}, {"max", {hi.x, hi.y, hi.z}}});
        acc.push_back({{"bufferView", View(uv, 34962)}, {"componentType", 5126}, {"count", n}, {"type", "VEC2"}});
        acc.push_back({{"bufferView", View(idx, 34963)}, {"componentType", 5125}, {"count", n}, {"type", "SCALAR"}});
        int a = static_cast<int>(acc.size());
        return {{"attributes", {{"POSITION", a - 3}, {"TEXCOORD_0", a - 2}}}, {"indices", a - 1}, {"material", material}};
    }

    TTF_Font* Font(const std::string& key, int size) {
        auto it = fonts_.find(key);
        if (it == fonts_.end()) throw Failure("unknown font \"" + key + "\"");
        std::string file = it->value("system", it->value("file", ""));
        int face = it->value("face", 0);
        TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, face);
        if (!font) throw Failure("can't open font " + file + ": " + TTF_GetError());
        return font;
    }

    /// The face's picture: `text` centred, or, when the part's "text" is a list, each entry
    /// centred in its own column of equal width, in a row whose centre is "textRow" of the
    /// face's height from its top (default 0.5), at most "textSize" of it high (default 0.6).
    int TextImage(const json& part, const std::string& text, glm::vec4 colour, glm::vec2 faceSize) {
        const bool columns = part.contains("text") && part["text"].is_array();
        int w = columns ? 512 : 256;
        int h = std::clamp(static_cast<int>(std::lround(w * faceSize.y / std::max(faceSize.x, 1e-6f))), 32,
                           columns ? 1024 : 512);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw Failure(SDL_GetError());
        auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, byte(colour.r), byte(colour.g), byte(colour.b), 255));
        glm::vec4 ink = ParseColour(part, "textColor", glm::vec4(1));
        std::vector<std::string> cells;
        if (columns)
            for (const json& cell : part["text"]) cells.push_back(cell.get<std::string>());
        else
            cells.push_back(text);
        const float cellW = static_cast<float>(w) / cells.size();
        const float rowY = h * part.value("textRow", 0.5f);
        const float cellH = h * std::clamp(part.value("textSize", 0.6f), 0.01f, 1.0f);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].empty()) continue;
            // A column's text is as high as the row lets it be, then fitted to the column.
            const float cap = columns ? cellH : std::min(cellH, cellW * 1.6f / cells[i].size());
            int size = std::max(8, static_cast<int>(cap));
            TTF_Font* font = Font(part.value("font", "NotoSansJP-VariableFont_wght"), size);
            if (part.value("textBold", false)) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font, cells[i].c_str(), {byte(ink.r), byte(ink.g), byte(ink.b), 255});
            TTF_CloseFont(font);
            if (!glyphs) continue;
            // Shrink to fit the cell, keeping the text's aspect.
            // Columns keep a clear gap between neighbours.
            float fit = std::min(
                {1.0f, (cellW * (columns ? 0.7f : 0.9f)) / glyphs->w, (columns ? cellH : h * 0.9f) / glyphs->h});
            SDL_Rect dst{0, 0, static_cast<int>(glyphs->w * fit), static_cast<int>(glyphs->h * fit)};
            dst.x = static_cast<int>(cellW * (i + 0.5f) - dst.w / 2.0f);
            dst.y = static_cast<int>(rowY - dst.h / 2.0f);
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(glyphs, nullptr, surface, &dst);
            SDL_FreeSurface(glyphs);
        }
        std::string name = key_ + "_" + std::to_string(images_++) + ".png";
        fs::path tmp = out_ / (name + ".tmp");
        bool ok = IMG_SavePNG(surface, tmp.string().c_str()) == 0;
        SDL_FreeSurface(surface);
        if (!ok) throw Failure("can't write " + name + ": " + IMG_GetError());
        std::string bytes = ReadFile(tmp);
        fs::remove(tmp);
        if (!WriteIfChanged(out_ / name, bytes)) throw Failure("can't write " + name);
        doc_["images"].push_back({{"uri", name}});
        doc_["textures"].push_back({{"source", static_cast<int>(doc_["images"].size()) - 1}, {"sampler", 0}});
        return static_cast<int>(doc_["textures"].size()) - 1;
    }

    fs::path out_;
    json fonts_;
    std::string key_;
    json doc_;
    std::string buffer_;
    int images_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: veyra_models <output folder> <fonts manifest> <description.json>...\n";
        return 2;
    }
    if (TTF_Init() != 0) {
        std::cerr << "veyra_models: " << TTF_GetError() << "\n";
        return 1;
    }
    int failures = 0;
    try {
        fs::create_directories(argv[1]);
        json fonts = json::parse(ReadFile(argv[2])).at("font");
        Writer writer(argv[1], fonts);
        for (int a = 3; a < argc; ++a) {
            try {
                writer.Write(json::parse(ReadFile(argv[a])), fs::path(argv[a]).filename().string());
            } catch (const std::exception& e) {
                std::cerr << "veyra_models: " << argv[a] << ": " << e.what() << "\n";
                ++failures;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "veyra_models: " << e.what() << "\n";
        ++failures;
    }
    TTF_Quit();
    return failures ? 1 : 0;
}
