/*
 * Turns a JSON document into a tree of game objects in two passes. BuildObject walks the JSON
 * recursively, creating objects, adding components and reading their fields, while references are
 * only queued as paths in BuildContext::refs. ResolveRefs then binds the queue once the whole tree
 * stands, so a path may name an object that comes later in the file. A template is built in place
 * with a context of its own, and the instance's keys and overrides are then laid over the result.
 * Problems are collected as text and building goes on, so one run can report many; hitting a bound
 * stops it. Instantiate and BuildScene build into a staged scene, which is handed on if Build
 * succeeds and discarded if not.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace veyra {
using nlohmann::json;
namespace {

// A reference field read from JSON whose target may not exist yet. ReadVisitor::Queue makes it and
// ResolveRefs calls `bind` with the object found. An override can remove it before that through
// DropRefs, which is why it remembers its component and member.
struct PendingRef {
    // The object that holds the field. Relative paths and the search by name both start here.
    Ref<GameObject> from;
    std::string path;  ///< empty: bind by convention to a descendant named `field`
    std::string field;
    std::string type;
    FieldVisitor::Binder bind;
    std::string where;
    Binding binding = Binding::Required;
    std::string file;            ///< the file that declared (or last overrode) it
    const Component* component;  ///< whose field it is, while the tree is being built
    std::string member;          ///< the declared field ("buttons" for "buttons[2]")
};

/// Bounds of one built tree, whatever its files say: a tree past them is refused whole.
constexpr int kMaxNesting = 128;        ///< objects inside objects, across templates
// BuildObject counts before it compares, so the 20000th object is still made and the 20001st stops
// the build.
constexpr int kMaxObjects = 20000;      ///< objects in one tree, templates expanded
// BuildObject raises the depth for each template file it enters, whether the template is used at
// the root of another or at a child. With the outermost file at depth 0, sixteen nested templates
// are allowed and the seventeenth stops the build.
constexpr int kMaxTemplateNesting = 16; ///< templates whose root is another template

/// What the files of one build share: the bounds so far and the templates being expanded.
struct BuildLimits {
    // Counted over the whole build, since the contexts of nested templates point to the same
    // BuildLimits.
    int objects = 0;
    bool stopped = false;                ///< a bound was hit: nothing more is built or reported
    // Works as a stack: BuildObject pushes a template's file before building it and pops it
    // afterwards. A file met again while it is still on the stack is a cycle, whereas the same
    // template used twice side by side is not.
    std::vector<std::string> files;      ///< the files being built, outermost first
};

// The state for one file. A nested template gets a new context with its own file name, refs and
// modelNodes, but shares the scene, the error list and the limits; BuildObject merges the refs and
// nodes back afterwards. It is filled by position in BuildObject and Build, so a member added or
// moved here must be matched in both places.
struct BuildContext {
    std::string file;
    Scene* scene;
    std::vector<std::string>* errors;
    std::vector<PendingRef> refs;
    int templateDepth = 0;
    BuildLimits* limits = nullptr;
    int depth = 0;  ///< nesting of the object being built
    // A child entry with the name of one of these nodes extends the node instead of making a
    // second object. Objects made in other ways are not in the set, so ordinary siblings may share
    // a name.
    std::set<const GameObject*> modelNodes;  ///< objects made from a model's nodes

    // Errors accumulate in the caller's list. Adding one doesn't stop the build, but Build reports
    // failure if its list has grown.
    void Error(const std::string& where, const std::string& what) { errors->push_back(file + ": " + where + ": " + what); }
    /// Forgets what earlier files said about a field that a later one gives again.
    void DropRefs(const Component* component, const std::string& member) {
        // Matches on `member`, not `field`: giving "buttons" again must remove "buttons[0]",
        // "buttons[1]" and the rest together.
        std::erase_if(refs, [&](const PendingRef& r) { return r.component == component && r.member == member; });
    }
    /// Reports a bound that makes the whole tree unbuildable, once, and stops the build.
    void Stop(const std::string& where, const std::string& what) {
        // The recursion is still unwinding after the first bound is hit, and this keeps further
        // bounds from being reported on the way out.
        if (limits->stopped) return;
        Error(where, what);
        limits->stopped = true;
    }
};

// Accepts an array of exactly `n` numbers, whole or fractional. On false, `out` may already hold
// the first few values, so callers read into a temporary and drop it on failure.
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
    /// `overriding`: the object overrides a template's component, so fields it leaves out
    /// keep what the template made of them (references included).
    ReadVisitor(const json& obj, BuildContext& ctx, GameObject* owner, const Component* component, std::string where,
                bool overriding = false)
        : obj_(obj), ctx_(ctx), owner_(owner), component_(component), where_(std::move(where)), overriding_(overriding) {}

    // The names Reflect asked for, whether or not the JSON has them. ReadComponent reports a key
    // that is not in here as unknown.
    std::set<std::string> seen;

    // A key that is missing leaves `v` alone, so it keeps the component's default or, in an
    // override, the template's value. The scalar overloads below work the same way. The check is
    // on the JSON type: 3 is accepted here but 3.0 is not.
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
    // ReadVec fills the vector through a pointer to its first component, so `n` must match the
    // vector's size.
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
    // Accepts a name from the table or an integer equal to one of its values; any other input is
    // reported and leaves `v` unchanged. With a table of A = 0 and B = 5, both "B" and 5 give 5,
    // while 3 is an error.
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
    // A key that is left out queues an empty path, which ResolveRefs takes as a search by field
    // name; in an override it queues nothing, so the template's reference stands. A path replaces
    // whatever was queued before. Null or "" means deliberately none: nothing is queued and
    // nothing is reported as unbound.
    void Reference(const char* name, const char* type, Binder bind, Binding binding) override {
        seen.insert(name);
        auto it = obj_.find(name);
        if (it == obj_.end()) {
            if (!overriding_) Queue("", name, name, type, std::move(bind), binding);
            return;
        }
        // Must come before the test for null, so that an override with null removes the reference
        // the template queued rather than leaving it to be bound.
        ctx_.DropRefs(component_, name);
        if (it->is_null() || (it->is_string() && it->get<std::string>().empty())) return;
        if (!it->is_string()) return Wrong(name, std::string("a path to a ") + type);
        Queue(it->get<std::string>(), name, name, type, std::move(bind), binding);
    }
    // Sizes the list now and binds its elements later by index. Empty entries keep their place:
    // ["A", null, "B"] gives three slots, of which 0 and 2 are queued. A list that is left out is
    // not searched for by name, unlike a single reference.
    void ReferenceList(const char* name, const char* type, std::function<void(size_t)> resize,
                       std::function<bool(size_t, GameObject*)> bind) override {
        const json* j = Get(name);
        if (!j) return;
        if (!j->is_array()) return Wrong(name, std::string("a list of paths to ") + type);
        ctx_.DropRefs(component_, name);
        resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            const json& e = (*j)[i];
            if (e.is_null() || (e.is_string() && e.get<std::string>().empty())) continue;
            if (!e.is_string()) return Wrong(name, std::string("a list of paths to ") + type);
            // The binder carries its own index, because ResolveRefs knows nothing of lists. The
            // path is never empty here, so the binding kind passed has no effect: ResolveRefs
            // looks at it only for searches by name.
            Queue(e.get<std::string>(), std::string(name) + "[" + std::to_string(i) + "]", name, type,
                  [bind, i](GameObject* o) { return bind(i, o); }, Binding::Required);
        }
    }

private:
    void Queue(std::string path, std::string field, const char* member, const char* type, Binder bind,
               Binding binding) {
        // Stores the file being read now. After an override, a message about the field therefore
        // names the instance's file and not the template's.
        ctx_.refs.push_back({owner_, std::move(path), std::move(field), type, std::move(bind), where_, binding,
                             ctx_.file, component_, member});
    }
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
    // Reads into a temporary, so a bad list leaves the field as it was. `n` may be at most 4, the
    // size of that buffer.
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
            // Filled apart and moved into place at the end, so one wrong element leaves the whole
            // field unchanged. A valid list replaces the old one; it is not appended to it.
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

    // Held by reference, like the context, so a reader must not outlive either. ReadComponent
    // creates one for a single component and drops it on return.
    const json& obj_;
    BuildContext& ctx_;
    GameObject* owner_;
    const Component* component_;
    std::string where_;
    bool overriding_;
};

// The keys BuildObject accepts on an object. A new key must be added here as well as handled, or
// files that use it fail with "unknown key".
const std::set<std::string> kObjectKeys = {"name",     "active",    "tag",        "transform", "template",
                                           "overrides", "components", "children", "model"};

// A static inside a function exists from its first use, so an expander can be set before this
// file's own globals are initialised. It is empty until SetModelExpander is called.
SceneLoader::ModelExpander& Expander() {
    static SceneLoader::ModelExpander expander;
    return expander;
}

// Declared ahead because ApplyObjectFields calls it for children while BuildObject itself calls
// ApplyObjectFields. The default for `rename` can stand only here.
void BuildObject(const json& j, GameObject* parent, BuildContext& ctx, const std::string& parentPath,
                 const std::string* rename = nullptr);

void ApplyTag(const json& j, GameObject* o, BuildContext& ctx, const std::string& path) {
    if (j.is_string()) o->tag = j.get<std::string>();
    else ctx.Error(path, "\"tag\" must be a string");
}

void ApplyActive(const json& j, GameObject* o, BuildContext& ctx, const std::string& path) {
    if (j.is_boolean()) o->SetActive(j.get<bool>());
    else ctx.Error(path, "\"active\" must be true or false");
}

// Keys are applied one by one: those left out keep their present value, which matters when an
// override changes only the position, and a bad one is reported while the others still apply.
void ApplyTransform(const json& j, GameObject* o, BuildContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.Error(path, "\"transform\" must be an object");
    for (auto& [k, v] : j.items()) {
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

/// Reads `cj` into component `c`: every key must be one of its fields, "enabled", or
/// (`skip`) the key that named it.
void ReadComponent(const json& cj, Component* c, GameObject* o, BuildContext& ctx, const std::string& where,
                   bool overriding, const char* skip) {
    ReadVisitor reader(cj, ctx, o, c, where, overriding);
    // Has to run before the loop below, since this call fills `seen`. It also means the fields are
    // set before "enabled" is applied.
    c->Reflect(reader);
    for (auto& [k, v] : cj.items()) {
        // An entry of "components" carries a "type" key that is no field. Overrides pass null, as
        // there the type name is the key outside the object.
        if (skip && k == skip) continue;
        if (k == "enabled") {
            if (v.is_boolean()) c->SetEnabled(v.get<bool>());
            else ctx.Error(where + ": field \"enabled\"", "expected true or false");
            continue;
        }
        if (!reader.seen.count(k)) ctx.Error(where + ": field \"" + k + "\"", "unknown field");
    }
}

// Runs on new objects, on model nodes and on the result of a template. For a template instance,
// "components" and "children" add to what the template made; existing components are changed
// through "overrides". The order matters: the model comes first so that "children" can extend its
// nodes, and "active" comes last, when the subtree is complete.
void ApplyObjectFields(const json& j, GameObject* o, BuildContext& ctx, const std::string& path) {
    if (auto it = j.find("model"); it != j.end()) {
        std::vector<GameObject*> made;
        std::string error;
        if (!it->is_string()) ctx.Error(path, "\"model\" must be a model key");
        else if (!Expander()) ctx.Error(path, "models are not available");
        else if (!Expander()(o, it->get<std::string>(), made, error))
            ctx.Error(path, "model \"" + it->get<std::string>() + "\": " + error);
        // Recorded before "children" is read, because BuildObject looks there to decide between
        // extending a node and creating an object.
        ctx.modelNodes.insert(made.begin(), made.end());
    }
    if (auto it = j.find("tag"); it != j.end()) ApplyTag(*it, o, ctx, path);
    if (auto it = j.find("transform"); it != j.end()) ApplyTransform(*it, o, ctx, path);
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
                // The component is attached first and read in place, so the queued references hold
                // the address of the component that stays on the object, which DropRefs later
                // compares.
                Component* c = o->AddComponent(std::move(component));
                ReadComponent(cj, c, o, ctx, path + ": " + type, false, "type");
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx.Error(path, "\"children\" must be a list");
        } else if (!it->empty()) {
            // Root objects are at depth 0. An object at depth 127 may have children; those are at
            // depth 128 and may not have any themselves. An empty list is no nesting and passes.
            if (ctx.depth >= kMaxNesting)
                return ctx.Stop(path, "objects nest deeper than " + std::to_string(kMaxNesting));
            ++ctx.depth;
            // A child that fails is reported and its siblings are still built. A stop leaves the
            // loop instead, and the depth is still restored below.
            for (auto& child : *it) {
                if (ctx.limits->stopped) break;
                BuildObject(child, o, ctx, path);
            }
            --ctx.depth;
        }
    }
    if (auto it = j.find("active"); it != j.end()) ApplyActive(*it, o, ctx, path);
}

/// Applies an instance's "overrides" to the tree its template built:
///
///     "overrides": {"": {"active": false},
///                   "Panel/Title": {"Text": {"text": "Room 2"}, "active": true}}
///
/// Keys are paths below the instance ("" or "." for the instance itself); each value may set
/// "active", "tag", "transform", and the fields of one component per type name.
void ApplyOverrides(const json& overrides, GameObject* root, BuildContext& ctx, const std::string& path) {
    if (!overrides.is_object()) return ctx.Error(path, "\"overrides\" must map paths to changes");
    for (auto& [target, changes] : overrides.items()) {
        std::string where = target.empty() || target == "." ? path : path + "/" + target;
        std::string error;
        // Looks in the finished tree, so a target can also be a child that the instance itself
        // added or an object inside a nested template.
        GameObject* o = target.empty() || target == "." ? root : root->FindPath(target, &error);
        if (!o) {
            ctx.Error(path + ": override \"" + target + "\"", "no such object in the template: " + error);
            continue;
        }
        if (!changes.is_object()) {
            ctx.Error(where, "an override must be an object");
            continue;
        }
        // The json type walks its keys in sorted order, not in the order of the file, so "active"
        // would otherwise come before "tag" and "transform". Keeping a pointer to it puts it last
        // whatever the order.
        const json* active = nullptr;
        for (auto& [key, value] : changes.items()) {
            if (key == "active") {
                active = &value;  // last, as in a scene object, so fields reach a live tree at once
            } else if (key == "tag") {
                ApplyTag(value, o, ctx, where);
            } else if (key == "transform") {
                ApplyTransform(value, o, ctx, where);
            } else {
                // A type name must pick out exactly one component. If an object has two of type
                // "Text", the key "Text" is refused with a count of 2 instead of changing the
                // first.
                std::vector<Component*> matches;
                for (auto& c : o->Components())
                    if (key == c->TypeName()) matches.push_back(c.get());
                if (matches.size() != 1) {
                    ctx.Error(where, matches.empty() ? "no component \"" + key + "\" to override"
                                                     : "override \"" + key + "\" is ambiguous: " +
                                                           std::to_string(matches.size()) + " such components");
                    continue;
                }
                if (!value.is_object()) {
                    ctx.Error(where + ": " + key, "an override must be an object of fields");
                    continue;
                }
                // Reads as an override: fields left out keep their values and their queued
                // references. A "type" key gets no exemption here and must be a real field.
                ReadComponent(value, matches[0], o, ctx, where + ": " + key, true, nullptr);
            }
        }
        if (active) ApplyActive(*active, o, ctx, where);
    }
}

// Builds one object with everything below it, by one of three ways: from a template, by extending
// a model's node, or by creating it. The object's own keys are applied afterwards in all three. It
// returns nothing; a failure is in the error list and the object may be absent. `rename` gives a
// template's root the name of its instance.
void BuildObject(const json& j, GameObject* parent, BuildContext& ctx, const std::string& parentPath,
                 const std::string* rename) {
    if (ctx.limits->stopped) return;
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        ctx.Error(parentPath.empty() ? "(root)" : parentPath, "an object needs a \"name\"");
        return;
    }
    std::string name = rename ? *rename : j["name"].get<std::string>();
    // Used in messages, as in "Panel/Title", and handed down as the prefix for children.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (auto& [k, v] : j.items())
        if (!kObjectKeys.count(k)) ctx.Error(path, "unknown key \"" + k + "\"");

    GameObject* o = nullptr;
    const auto templateKey = j.find("template");
    if (templateKey != j.end()) {
        if (!templateKey->is_string()) {
            ctx.Error(path, "\"template\" must be a template key");
            return;
        }
        const std::string key = templateKey->get<std::string>();
        if (ctx.templateDepth >= kMaxTemplateNesting)
            return ctx.Stop(path, "templates nest deeper than " + std::to_string(kMaxTemplateNesting));
        std::string error;
        auto asset = AssetManager::Current().LoadNow<TemplateAsset>(key, &error);
        if (!asset) {
            ctx.Error(path, "template \"" + key + "\": " + error);
            return;
        }
        std::vector<std::string>& chain = ctx.limits->files;
        // Compares the file against those still being built. If A uses B and B uses A, the stack
        // is [A, B] when A turns up again, and the message reads "A -> B -> A".
        if (auto first = std::find(chain.begin(), chain.end(), asset->file); first != chain.end()) {
            std::string cycle;
            for (auto f = first; f != chain.end(); ++f) cycle += std::filesystem::path(*f).filename().string() + " -> ";
            return ctx.Stop(path, "template \"" + key + "\" uses itself (" + cycle +
                                      std::filesystem::path(asset->file).filename().string() + ")");
        }
        // Refers into `asset`, which therefore has to stay in scope until the recursive build
        // below is done.
        const nlohmann::json& doc = *asset->doc;
        if (!doc.contains("objects") || !doc["objects"].is_array() || doc["objects"].size() != 1) {
            ctx.Error(path, "template \"" + key + "\" must hold exactly one root object");
            return;
        }
        // The depths carry on from the outer context, so nesting is measured across files. The
        // node set starts empty, which means the template's root is always a new object and never
        // extends a node of `parent`; the count below depends on that.
        BuildContext inner{asset->file, ctx.scene, ctx.errors, {}, ctx.templateDepth + 1, ctx.limits, ctx.depth, {}};
        // BuildObject gives no result, so the number of siblings before and after tells whether
        // the template's root was made. If it was, it is the last one.
        size_t before = parent ? parent->ChildCount() : ctx.scene->RootCount();
        chain.push_back(asset->file);
        // The instance's name replaces the one in the template, though the template's root must
        // still have a valid "name". The parent path is passed on so that messages show where the
        // instance sits.
        BuildObject(doc["objects"][0], parent, inner, parentPath, &name);
        chain.pop_back();
        // Has to happen before the instance's keys and overrides are applied: DropRefs searches
        // only the outer context, and a template reference left in `inner` could not be replaced.
        // Each one keeps the file name of the template it came from.
        for (auto& r : inner.refs) ctx.refs.push_back(std::move(r));
        size_t after = parent ? parent->ChildCount() : ctx.scene->RootCount();
        if (after == before) return;
        o = parent ? parent->Child(after - 1) : ctx.scene->Root(after - 1);
        // Lets the instance's "children" extend nodes of a model that the template itself brought
        // in.
        ctx.modelNodes.insert(inner.modelNodes.begin(), inner.modelNodes.end());
    } else if (GameObject* node = parent ? parent->FindChild(name) : nullptr; node && ctx.modelNodes.count(node)) {
        o = node;  // extends the model's node of that name
    } else {
        if (++ctx.limits->objects > kMaxObjects)
            return ctx.Stop(path, "the tree holds more than " + std::to_string(kMaxObjects) + " objects");
        // The scene is given only for a root; a child is placed by its parent.
        o = World::Current().CreateObject(name, parent, parent ? nullptr : ctx.scene);
    }
    ApplyObjectFields(j, o, ctx, path);
    // Comes after the object's own keys, so where both set the same thing on the instance, such as
    // "tag", the override wins.
    if (auto it = j.find("overrides"); it != j.end()) {
        if (templateKey == j.end()) ctx.Error(path, "\"overrides\" change a template: give a \"template\"");
        else ApplyOverrides(*it, o, ctx, path);
    }
}

// A path with a leading "/" starts at a root of `scene`, any other at `from`. The scene is the one
// being built, so for a tree made by Instantiate "/Canvas" is sought among the staged roots and
// not in the active scene.
GameObject* ResolvePath(GameObject* from, const std::string& path, Scene& scene, std::string& error) {
    if (path.starts_with("/")) {
        std::string rest = path.substr(1);
        size_t slash = rest.find('/');
        // For "/Canvas/Panel/Title" the head is "Canvas" and FindPath gets "Panel/Title". Without
        // a second slash the head is the whole rest and the root itself is the answer.
        std::string head = rest.substr(0, slash);
        GameObject* root = nullptr;
        int matches = 0;
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (scene.Root(i)->name == head) {
                if (!root) root = scene.Root(i);
                ++matches;
            }
        // Two roots of the same name are an error rather than a silent choice of the first.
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
        // Cuts off one "../" for each step up: "../../Door" becomes "../Door", then "Door". A bare
        // ".." leaves nothing, and the object reached so far is returned.
        rest = rest.size() > 2 ? rest.substr(3) : "";
    }
    if (rest.empty() || rest == ".") return current;
    return current->FindPath(rest, &error);
}

/// Every descendant of `from` named `name`, nearest first.
std::vector<GameObject*> DescendantsNamed(GameObject* from, const std::string& name) {
    // Searches level by level without counting `from` itself. It gathers all matches instead of
    // stopping at the first, because ResolveRefs must know whether a name is shared.
    std::vector<GameObject*> found;
    std::vector<GameObject*> level{from};
    while (!level.empty()) {
        std::vector<GameObject*> next;
        for (GameObject* o : level)
            for (size_t i = 0; i < o->ChildCount(); ++i) {
                GameObject* child = o->Child(i);
                // Skips the whole subtree, as the object's children are not queued for the next
                // level either.
                if (child->IsDestroying()) continue;
                if (child->name == name) found.push_back(child);
                next.push_back(child);
            }
        level.swap(next);
    }
    return found;
}

/// Binds every pending reference. Paths that don't resolve and names that several
/// descendants share are errors; required references left unbound go to `unbound`.
bool ResolveRefs(BuildContext& ctx, std::vector<std::string>& unbound) {
    // The two lists differ in weight: what goes to `errors` makes the build fail, while `unbound`
    // only collects fields that found no partner by name.
    size_t before = ctx.errors->size();
    for (auto& r : ctx.refs) {
        GameObject* from = r.from.Get();
        // The owner is gone, so there is no field left to bind.
        if (!from) continue;
        const std::string where = r.file + ": " + r.where + ": field \"" + r.field + "\"";
        // Search by name: a field "title" without a path binds to the one descendant called
        // "title". Several are an error even for an optional field. None, or one that lacks the
        // component, is noted for a required field and passed over in silence for others.
        if (r.path.empty()) {
            std::vector<GameObject*> named = DescendantsNamed(from, r.field);
            if (named.size() > 1) {
                ctx.errors->push_back(where + ": " + std::to_string(named.size()) + " descendants are named \"" +
                                      r.field + "\"; give the path");
            } else if (named.empty()) {
                if (r.binding == Binding::Required)
                    unbound.push_back(where + ": unbound: no path given and no descendant named \"" + r.field + "\"");
            } else if (!r.bind(named[0]) && r.binding == Binding::Required) {
                unbound.push_back(where + ": unbound: descendant \"" + named[0]->Path() + "\" has no " + r.type +
                                  " component");
            }
            continue;
        }
        std::string error;
        GameObject* target = ResolvePath(from, r.path, *ctx.scene, error);
        // A path that was written out has to work: a missing target or component is an error here
        // whatever the binding kind.
        if (!target) {
            ctx.errors->push_back(where + ": reference \"" + r.path + "\" does not resolve: " + error);
        } else if (!r.bind(target)) {
            ctx.errors->push_back(where + ": \"" + r.path + "\" has no " + r.type + " component");
        }
    }
    return ctx.errors->size() == before;
}

}  // namespace

// Replaces the expander for all later builds. Until one is set, an object with a "model" key is
// reported as an error.
void SceneLoader::SetModelExpander(ModelExpander expander) { Expander() = std::move(expander); }

// Accepts "#rrggbb", "#rrggbbaa", or a list of 3 or 4 numbers; alpha is opaque if left out. `out`
// is written only on success. "#ff8000" gives the parts 255, 128, 0 and 255, which become about
// (1, 0.5, 0, 1).
bool SceneLoader::ParseColor(const json& value, glm::vec4& out) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned parts[4] = {0, 0, 0, 255};
        // Three pairs for a string of 7 characters, four for 9. Pair i starts at 1 + 2i, just past
        // the "#".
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
        // Numbers in a list are taken as they are, neither divided by 255 nor clamped, so full
        // intensity is 1 and not 255.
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

// Returns true if it added nothing to `errors`; entries from earlier calls don't count. Unbound
// fields never cause failure: they go to `unbound` if given and to the log as warnings otherwise.
// After a failure the scene may hold part of the tree, and it is for the caller to discard it.
bool SceneLoader::Build(const json& doc, const std::string& file, Scene& scene, std::vector<std::string>& errors,
                        std::vector<std::string>* unbound) {
    size_t before = errors.size();
    BuildLimits limits;
    // The outermost file is on the stack too, so a template that leads back to it is caught as a
    // cycle.
    limits.files.push_back(file);
    BuildContext ctx{file, &scene, &errors, {}, 0, &limits, 0, {}};
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.Error("(file)", "expected {\"objects\": [...]}");
        return false;
    }
    for (auto& [k, v] : doc.items())
        if (k != "objects") ctx.Error("(file)", "unknown key \"" + k + "\"");
    for (auto& o : doc["objects"]) BuildObject(o, nullptr, ctx, "");
    // With the tree cut short, references to objects that were never reached would add misleading
    // errors, so none are resolved.
    if (limits.stopped) return false;
    std::vector<std::string> missing;
    // Runs after the last root is built, so references between roots work in either direction.
    ResolveRefs(ctx, missing);
    if (unbound) unbound->insert(unbound->end(), missing.begin(), missing.end());
    else
        for (auto& m : missing) LogWarning(m);
    return errors.size() == before;
}

// Builds the tree apart from the live objects and hands it over in one step, so a failed build
// leaves nothing under `parent`. Errors go to the log and the caller sees just null.
GameObject* SceneLoader::Instantiate(const TreeAsset& asset, GameObject* parent) {
    World& world = World::Current();
    auto staged = world.NewStagedScene("(template)");
    std::vector<std::string> errors;
    if (!Build(*asset.doc, asset.file, *staged, errors)) {
        for (auto& e : errors) LogError(e);
        world.DiscardScene(std::move(staged));
        return nullptr;
    }
    return world.AdoptStaged(std::move(staged), parent);
}

// Loads the template by key and leaves the rest to the overload above. Null means that loading or
// building failed, and the reason has been logged.
GameObject* SceneLoader::Instantiate(const std::string& templateKey, GameObject* parent) {
    std::string error;
    auto asset = AssetManager::Current().LoadNow<TemplateAsset>(templateKey, &error);
    if (!asset) {
        LogError("Failed to load template \"" + templateKey + "\": " + error);
        return nullptr;
    }
    return Instantiate(*asset, parent);
}

// Unlike Instantiate, it gives errors back to the caller instead of logging them, though unbound
// fields are still logged by Build. The caller owns the scene returned; nothing here activates it
// or makes it current.
std::unique_ptr<Scene> SceneLoader::BuildScene(const std::string& name, std::vector<std::string>& errors) {
    std::string error;
    auto asset = AssetManager::Current().LoadNow<SceneAsset>(name, &error);
    if (!asset) {
        errors.push_back("scene \"" + name + "\": " + error);
        return nullptr;
    }
    World& world = World::Current();
    auto staged = world.NewStagedScene(name);
    if (!Build(*asset->doc, asset->file, *staged, errors)) {
        world.DiscardScene(std::move(staged));
        return nullptr;
    }
    return staged;
}

}  // namespace veyra
