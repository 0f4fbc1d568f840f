#include "engine/core/SceneLoader.h"

#include <set>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace veyra {
using nlohmann::json;
namespace {

struct PendingRef {
    Ref<GameObject> from;
    std::string path;  ///< empty: bind by convention to a descendant named `field`
    std::string field;
    std::string type;
    FieldVisitor::Binder bind;
    std::string where;
    Binding binding = Binding::Required;
};

struct BuildContext {
    std::string file;
    Scene* scene;
    std::vector<std::string>* errors;
    std::vector<PendingRef> refs;
    int templateDepth = 0;

    void Error(const std::string& where, const std::string& what) { errors->push_back(file + ": " + where + ": " + what); }
};

bool ReadVec(const json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

/// Reads the fields of one component from its JSON object.
class ReadVisitor final : public FieldVisitor {
public:
    ReadVisitor(const json& obj, BuildContext& ctx, GameObject* owner, std::string where)
        : obj_(obj), ctx_(ctx), owner_(owner), where_(std::move(where)) {}

    std::set<std::string> seen;

    void Field(const char* name, int& v) override {
        if (const json* j = Get(name)) {
            if (j->is_number_integer()) v = j->get<int>();
            else Wrong(name, "an integer");
        }
    }
    void Field(const char* name, float& v) override {
        if (const json* j = Get(name)) {
            if (j->is_number()) v = j->get<float>();
            else Wrong(name, "a number");
        }
    }
    void Field(const char* name, bool& v) override {
        if (const json* j = Get(name)) {
            if (j->is_boolean()) v = j->get<bool>();
            else Wrong(name, "true or false");
        }
    }
    void Field(const char* name, std::string& v) override {
        if (const json* j = Get(name)) {
            if (j->is_string()) v = j->get<std::string>();
            else Wrong(name, "a string");
        }
    }
    void Field(const char* name, glm::vec2& v) override { Vec(name, &v.x, 2); }
    void Field(const char* name, glm::vec3& v) override { Vec(name, &v.x, 3); }
    void Field(const char* name, glm::vec4& v) override {
        if (const json* j = Get(name))
            if (!SceneLoader::ParseColor(*j, v)) Wrong(name, "a colour (\"#rrggbb[aa]\" or [r, g, b, a])");
    }
    void Field(const char* name, std::vector<int>& v) override { List(name, v, "integers", [](const json& e) { return e.is_number_integer(); }); }
    void Field(const char* name, std::vector<float>& v) override { List(name, v, "numbers", [](const json& e) { return e.is_number(); }); }
    void Field(const char* name, std::vector<bool>& v) override {
        if (const json* j = Get(name)) {
            if (!j->is_array()) return Wrong(name, "a list of true/false");
            std::vector<bool> out;
            for (auto& e : *j) {
                if (!e.is_boolean()) return Wrong(name, "a list of true/false");
                out.push_back(e.get<bool>());
            }
            v = out;
        }
    }
    void Field(const char* name, std::vector<std::string>& v) override { List(name, v, "strings", [](const json& e) { return e.is_string(); }); }
    void Field(const char* name, std::vector<glm::vec2>& v) override { VecList(name, v, 2); }
    void Field(const char* name, std::vector<glm::vec3>& v) override { VecList(name, v, 3); }

protected:
    void Enum(const char* name, int& v, std::span<const EnumName> names) override {
        const json* j = Get(name);
        if (!j) return;
        if (j->is_string()) {
            const std::string text = j->get<std::string>();
            for (const EnumName& n : names)
                if (n.name == text) {
                    v = n.value;
                    return;
                }
            return ctx_.Error(where_ + ": field \"" + name + "\"", "unknown name \"" + text + "\"" + NameList(names));
        }
        // Numbers stay readable for files written before the names.
        if (j->is_number_integer()) {
            const int number = j->get<int>();
            for (const EnumName& n : names)
                if (n.value == number) {
                    v = number;
                    return;
                }
            return ctx_.Error(where_ + ": field \"" + name + "\"", "no name has the value " + std::to_string(number) + NameList(names));
        }
        Wrong(name, "a name" + NameList(names));
    }
    void Reference(const char* name, const char* type, Binder bind, Binding binding) override {
        seen.insert(name);
        auto it = obj_.find(name);
        if (it == obj_.end()) {
            ctx_.refs.push_back({owner_, "", name, type, std::move(bind), where_, binding});
            return;
        }
        if (it->is_null() || (it->is_string() && it->get<std::string>().empty())) return;
        if (!it->is_string()) return Wrong(name, std::string("a path to a ") + type);
        ctx_.refs.push_back({owner_, it->get<std::string>(), name, type, std::move(bind), where_, binding});
    }
    void ReferenceList(const char* name, const char* type, std::function<void(size_t)> resize,
                       std::function<bool(size_t, GameObject*)> bind) override {
        const json* j = Get(name);
        if (!j) return;
        if (!j->is_array()) return Wrong(name, std::string("a list of paths to ") + type);
        resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            const json& e = (*j)[i];
            if (e.is_null() || (e.is_string() && e.get<std::string>().empty())) continue;
            if (!e.is_string()) return Wrong(name, std::string("a list of paths to ") + type);
            ctx_.refs.push_back({owner_, e.get<std::string>(), std::string(name) + "[" + std::to_string(i) + "]", type,
                                 [bind, i](GameObject* o) { return bind(i, o); }, where_});
        }
    }

private:
    const json* Get(const char* name) {
        seen.insert(name);
        auto it = obj_.find(name);
        return it == obj_.end() ? nullptr : &*it;
    }
    /// " (one of A, B, C)" for short tables; long ones (item numbers) are not spelt out.
    static std::string NameList(std::span<const EnumName> names) {
        if (names.empty() || names.size() > 16) return "";
        std::string out = " (one of ";
        for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + std::string(names[i].name);
        return out + ")";
    }
    void Wrong(const char* name, const std::string& expected) {
        ctx_.Error(where_ + ": field \"" + name + "\"", "expected " + expected);
    }
    void Vec(const char* name, float* out, size_t n) {
        if (const json* j = Get(name)) {
            float tmp[4];
            if (ReadVec(*j, tmp, n)) std::copy(tmp, tmp + n, out);
            else Wrong(name, "a list of " + std::to_string(n) + " numbers");
        }
    }
    template <class T, class Pred>
    void List(const char* name, std::vector<T>& v, const char* what, Pred ok) {
        if (const json* j = Get(name)) {
            if (!j->is_array()) return Wrong(name, std::string("a list of ") + what);
            std::vector<T> out;
            for (auto& e : *j) {
                if (!ok(e)) return Wrong(name, std::string("a list of ") + what);
                out.push_back(e.get<T>());
            }
            v = std::move(out);
        }
    }
    template <class V>
    void VecList(const char* name, std::vector<V>& v, size_t n) {
        if (const json* j = Get(name)) {
            if (!j->is_array()) return Wrong(name, "a list of vectors");
            std::vector<V> out;
            for (auto& e : *j) {
                V value{};
                if (!ReadVec(e, &value.x, n)) return Wrong(name, "a list of vectors");
                out.push_back(value);
            }
            v = std::move(out);
        }
    }

    const json& obj_;
    BuildContext& ctx_;
    GameObject* owner_;
    std::string where_;
};

const std::set<std::string> kObjectKeys = {"name", "active", "tag", "transform", "template", "components", "children"};

void BuildObject(const json& j, GameObject* parent, BuildContext& ctx, const std::string& parentPath);

void ApplyObjectFields(const json& j, GameObject* o, BuildContext& ctx, const std::string& path) {
    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string()) o->tag = it->get<std::string>();
        else ctx.Error(path, "\"tag\" must be a string");
    }
    if (auto it = j.find("transform"); it != j.end()) {
        if (!it->is_object()) {
            ctx.Error(path, "\"transform\" must be an object");
        } else {
            for (auto& [k, v] : it->items()) {
                float f[3];
                if (!ReadVec(v, f, 3)) {
                    ctx.Error(path + ": transform \"" + k + "\"", "expected a list of 3 numbers");
                    continue;
                }
                glm::vec3 vec(f[0], f[1], f[2]);
                if (k == "position") o->transform().SetLocalPosition(vec);
                else if (k == "rotation") o->transform().SetLocalEulerAngles(vec);
                else if (k == "scale") o->transform().SetLocalScale(vec);
                else ctx.Error(path + ": transform \"" + k + "\"", "unknown key");
            }
        }
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Error(path, "\"components\" must be a list");
        } else {
            for (auto& cj : *it) {
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                    ctx.Error(path, "a component needs a \"type\"");
                    continue;
                }
                std::string type = cj["type"].get<std::string>();
                auto component = ComponentRegistry::Create(type);
                if (!component) {
                    ctx.Error(path, "unknown component type \"" + type + "\"");
                    continue;
                }
                std::string where = path + ": " + type;
                Component* c = o->AddComponent(std::move(component));
                ReadVisitor reader(cj, ctx, o, where);
                c->Reflect(reader);
                for (auto& [k, v] : cj.items()) {
                    if (k == "type") continue;
                    if (k == "enabled") {
                        if (v.is_boolean()) c->SetEnabled(v.get<bool>());
                        else ctx.Error(where + ": field \"enabled\"", "expected true or false");
                        continue;
                    }
                    if (!reader.seen.count(k)) ctx.Error(where + ": field \"" + k + "\"", "unknown field");
                }
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) ctx.Error(path, "\"children\" must be a list");
        else
            for (auto& child : *it) BuildObject(child, o, ctx, path);
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean()) o->SetActive(it->get<bool>());
        else ctx.Error(path, "\"active\" must be true or false");
    }
}

void BuildObject(const json& j, GameObject* parent, BuildContext& ctx, const std::string& parentPath) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        ctx.Error(parentPath.empty() ? "(root)" : parentPath, "an object needs a \"name\"");
        return;
    }
    std::string name = j["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (auto& [k, v] : j.items())
        if (!kObjectKeys.count(k)) ctx.Error(path, "unknown key \"" + k + "\"");

    GameObject* o = nullptr;
    if (auto it = j.find("template"); it != j.end()) {
        if (!it->is_string()) {
            ctx.Error(path, "\"template\" must be a template key");
            return;
        }
        std::string error;
        auto asset = AssetManager::Current().LoadNow<TemplateAsset>(it->get<std::string>(), &error);
        if (!asset) {
            ctx.Error(path, "template \"" + it->get<std::string>() + "\": " + error);
            return;
        }
        if (ctx.templateDepth > 16 || !asset->doc.contains("objects") || !asset->doc["objects"].is_array() ||
            asset->doc["objects"].size() != 1) {
            ctx.Error(path, "template \"" + it->get<std::string>() + "\" must hold exactly one root object");
            return;
        }
        BuildContext inner{asset->file, ctx.scene, ctx.errors, {}, ctx.templateDepth + 1};
        size_t before = parent ? parent->ChildCount() : ctx.scene->RootCount();
        BuildObject(asset->doc["objects"][0], parent, inner, parentPath);
        for (auto& r : inner.refs) ctx.refs.push_back(std::move(r));
        size_t after = parent ? parent->ChildCount() : ctx.scene->RootCount();
        if (after == before) return;
        o = parent ? parent->Child(after - 1) : ctx.scene->Root(after - 1);
        o->name = name;
    } else {
        o = World::Current().CreateObject(name, parent, parent ? nullptr : ctx.scene);
    }
    ApplyObjectFields(j, o, ctx, path);
}

GameObject* ResolvePath(GameObject* from, const std::string& path, Scene& scene, std::string& error) {
    if (path.starts_with("/")) {
        std::string rest = path.substr(1);
        size_t slash = rest.find('/');
        std::string head = rest.substr(0, slash);
        GameObject* root = nullptr;
        int matches = 0;
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (scene.Root(i)->name == head) {
                if (!root) root = scene.Root(i);
                ++matches;
            }
        if (matches != 1) {
            error = matches == 0 ? "no root object \"" + head + "\"" : "path is ambiguous at root \"" + head + "\"";
            return nullptr;
        }
        return slash == std::string::npos ? root : root->FindPath(rest.substr(slash + 1), &error);
    }
    GameObject* current = from;
    std::string rest = path;
    while (rest.starts_with("../") || rest == "..") {
        current = current->Parent();
        if (!current) {
            error = "\"..\" goes above the root";
            return nullptr;
        }
        rest = rest.size() > 2 ? rest.substr(3) : "";
    }
    if (rest.empty() || rest == ".") return current;
    return current->FindPath(rest, &error);
}

bool ResolveRefs(BuildContext& ctx) {
    size_t before = ctx.errors->size();
    for (auto& r : ctx.refs) {
        GameObject* from = r.from.Get();
        if (!from) continue;
        if (r.path.empty()) {
            if (GameObject* o = from->FindDescendant(r.field)) r.bind(o);
            continue;
        }
        std::string error;
        GameObject* target = ResolvePath(from, r.path, *ctx.scene, error);
        if (!target) {
            ctx.Error(r.where + ": field \"" + r.field + "\"", "reference \"" + r.path + "\" does not resolve: " + error);
        } else if (!r.bind(target)) {
            ctx.Error(r.where + ": field \"" + r.field + "\"",
                      "\"" + r.path + "\" has no " + r.type + " component");
        }
    }
    return ctx.errors->size() == before;
}

}  // namespace

bool SceneLoader::ParseColor(const json& value, glm::vec4& out) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned parts[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
            try {
                parts[i] = static_cast<unsigned>(std::stoul(s.substr(1 + i * 2, 2), nullptr, 16));
            } catch (...) {
                return false;
            }
        }
        out = glm::vec4(parts[0], parts[1], parts[2], parts[3]) / 255.0f;
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        float f[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            f[i] = value[i].get<float>();
        }
        out = glm::vec4(f[0], f[1], f[2], f[3]);
        return true;
    }
    return false;
}

bool SceneLoader::Build(const json& doc, const std::string& file, Scene& scene, std::vector<std::string>& errors) {
    size_t before = errors.size();
    BuildContext ctx{file, &scene, &errors, {}, 0};
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.Error("(file)", "expected {\"objects\": [...]}");
        return false;
    }
    for (auto& [k, v] : doc.items())
        if (k != "objects") ctx.Error("(file)", "unknown key \"" + k + "\"");
    for (auto& o : doc["objects"]) BuildObject(o, nullptr, ctx, "");
    ResolveRefs(ctx);
    return errors.size() == before;
}

GameObject* SceneLoader::Instantiate(const TreeAsset& asset, GameObject* parent) {
    World& world = World::Current();
    auto staged = world.NewStagedScene("(template)");
    std::vector<std::string> errors;
    if (!Build(asset.doc, asset.file, *staged, errors)) {
        for (auto& e : errors) LogError(e);
        world.DiscardScene(std::move(staged));
        return nullptr;
    }
    return world.AdoptStaged(std::move(staged), parent);
}

GameObject* SceneLoader::Instantiate(const std::string& templateKey, GameObject* parent) {
    std::string error;
    auto asset = AssetManager::Current().LoadNow<TemplateAsset>(templateKey, &error);
    if (!asset) {
        LogError("Failed to load template \"" + templateKey + "\": " + error);
        return nullptr;
    }
    return Instantiate(*asset, parent);
}

std::unique_ptr<Scene> SceneLoader::BuildScene(const std::string& name, std::vector<std::string>& errors) {
    std::string error;
    auto asset = AssetManager::Current().LoadNow<SceneAsset>(name, &error);
    if (!asset) {
        errors.push_back("scene \"" + name + "\": " + error);
        return nullptr;
    }
    World& world = World::Current();
    auto staged = world.NewStagedScene(name);
    if (!Build(asset->doc, asset->file, *staged, errors)) {
        world.DiscardScene(std::move(staged));
        return nullptr;
    }
    return staged;
}

}  // namespace veyra
