#pragma once
/// The component registry and serialised fields.
///
/// Each component class declares the fields scene files may set, in one `Reflect`, naming
/// each member once: `VEYRA_FIELD(member)` passes the member's name and the member itself.
///
///     void Reflect(FieldVisitor& f) override {
///         f.Field(VEYRA_FIELD(_duration));
///         f.Field(VEYRA_FIELD(desk));                       // Ref<GameObject> or Ref<SomeComponent>
///         f.Field(VEYRA_FIELD(_hint), Binding::Optional);   // may stay unbound
///         f.AssetKey(VEYRA_FIELD(_picture), AssetKind::Picture);
///         f.Field(VEYRA_FIELD(_itemType));                  // an enumeration, written by name
///     }
///
/// The member's name is the name scene files use, so members that scene files set carry
/// exactly that name (`_itemType`, `desk`).
///
/// A reference is written in a scene file as a path relative to the component's object
/// ("View1/desk"), or from the scene root with a leading "/". A reference field that the
/// file does not give binds by convention to the descendant named like the field (breadth
/// first); two such descendants are an error. A required reference that stays unbound is
/// reported when the scene loads (file, object path, field), and the asset lint fails on
/// it; mark a reference that may stay unbound `Binding::Optional`. A file that gives the
/// reference as null or "" leaves it unbound on purpose.
///
/// Enumerations are written by the names their `EnumNames` table gives (EnumNames.h).

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"

/// Expands to the member's name and the member: `f.Field(VEYRA_FIELD(speed))`.
#define VEYRA_FIELD(member) #member, member

namespace veyra {

using Color = glm::vec4;

/// Whether a reference must be bound once its scene has loaded.
enum class Binding { Required, Optional };

/// Visits a component's declared fields (to read them from a file, list them, ...).
///
/// Every overload does nothing but call `Named` by default, so a visitor overrides only
/// the kinds it cares about (a visitor that lists names overrides `Named` alone).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, int&) { Named(name); }
    virtual void Field(const char* name, float&) { Named(name); }
    virtual void Field(const char* name, bool&) { Named(name); }
    virtual void Field(const char* name, std::string&) { Named(name); }
    virtual void Field(const char* name, glm::vec2&) { Named(name); }
    virtual void Field(const char* name, glm::vec3&) { Named(name); }
    virtual void Field(const char* name, glm::vec4&) { Named(name); }
    virtual void Field(const char* name, std::vector<int>&) { Named(name); }
    virtual void Field(const char* name, std::vector<float>&) { Named(name); }
    virtual void Field(const char* name, std::vector<bool>&) { Named(name); }
    virtual void Field(const char* name, std::vector<std::string>&) { Named(name); }
    virtual void Field(const char* name, std::vector<glm::vec2>&) { Named(name); }
    virtual void Field(const char* name, std::vector<glm::vec3>&) { Named(name); }

    /// A text field that names an asset of `kind` by key (a picture, font, clip, template …).
    /// Readers treat it as a string; the asset lint checks the key is in the manifest.
    virtual void AssetKey(const char* name, std::string& key, AssetKind kind) {
        (void)kind;
        Field(name, key);
    }

    /// An enumeration, read and written by the names of its `EnumNames` table.
    template <class E>
        requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        static_assert(NamedEnum<E>, "declare EnumNames(E) beside the enumeration (engine/core/EnumNames.h)");
        int v = static_cast<int>(value);
        Enum(name, v, EnumNames(E{}));
        value = static_cast<E>(v);
    }

    /// Binds a resolved object into a reference; false when the object lacks the type.
    using Binder = std::function<bool(GameObject*)>;

    template <class T>
    void Field(const char* name, Ref<T>& ref, Binding binding = Binding::Required) {
        Reference(name, TypeLabel<T>(), [&ref](GameObject* o) { return Bind(o, ref); }, binding);
    }
    template <class T>
    void Field(const char* name, std::vector<Ref<T>>& refs) {
        ReferenceList(
            name, TypeLabel<T>(), [&refs](size_t n) { refs.assign(n, Ref<T>()); },
            [&refs](size_t i, GameObject* o) { return Bind(o, refs[i]); });
    }

protected:
    /// Called by every default overload with the field's name.
    virtual void Named(const char* name) { (void)name; }
    /// An enumeration's value as its integer, with the table of its names.
    virtual void Enum(const char* name, int& value, std::span<const EnumName> names) {
        (void)names;
        Field(name, value);
    }
    virtual void Reference(const char* name, const char* type, Binder bind, Binding binding) {
        (void)type, (void)bind, (void)binding;
        Named(name);
    }
    virtual void ReferenceList(const char* name, const char* type, std::function<void(size_t)> resize,
                               std::function<bool(size_t, GameObject*)> bind) {
        (void)type, (void)resize, (void)bind;
        Named(name);
    }

private:
    template <class T>
    static const char* TypeLabel() {
        if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
        else return T::kTypeName;
    }
    template <class T>
    static bool Bind(GameObject* o, Ref<T>& ref) {
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = o;
            return true;
        } else {
            T* c = o ? o->GetComponent<T>() : nullptr;
            ref = c;
            return c != nullptr;
        }
    }
};

/// Maps type names to factories.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

/// Registers the engine's own components (idempotent).
void RegisterEngineComponents();
/// Adds a function that registers more components; `RegisterEngineComponents` runs them.
void AddComponentRegistration(void (*fn)());

}  // namespace veyra
