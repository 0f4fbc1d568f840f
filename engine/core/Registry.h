#pragma once
/// The component registry and serialised fields.
///
/// Each component class declares the fields scene files may set, in one `Reflect`:
///
///     void Reflect(FieldVisitor& f) override {
///         f.Field("_duration", duration);
///         f.Field("desk", desk);          // Ref<GameObject> or Ref<SomeComponent>
///     }
///
/// A reference is written in a scene file as a path relative to the component's object
/// ("View1/desk"), or from the scene root with a leading "/". A reference field that the
/// file does not give binds by convention to the first descendant named like the field
/// (breadth first), and stays null when there is none.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"

namespace veyra {

using Color = glm::vec4;

/// Visits a component's declared fields (to read them from a file, list them, ...).
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, glm::vec2& value) = 0;
    virtual void Field(const char* name, glm::vec3& value) = 0;
    virtual void Field(const char* name, glm::vec4& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<bool>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<glm::vec2>& value) = 0;
    virtual void Field(const char* name, std::vector<glm::vec3>& value) = 0;

    /// A text field that names an asset of `kind` by key (a picture, font, clip, template …).
    /// Readers treat it as a string; the asset lint checks the key is in the manifest.
    virtual void AssetKey(const char* name, std::string& key, AssetKind kind) {
        (void)kind;
        Field(name, key);
    }

    /// Enumerations are stored as their integer value.
    template <class E>
        requires std::is_enum_v<E>
    void Field(const char* name, E& value) {
        int v = static_cast<int>(value);
        Field(name, v);
        value = static_cast<E>(v);
    }

    /// Binds a resolved object into a reference; false when the object lacks the type.
    using Binder = std::function<bool(GameObject*)>;

    template <class T>
    void Field(const char* name, Ref<T>& ref) {
        Reference(name, TypeLabel<T>(), [&ref](GameObject* o) { return Bind(o, ref); });
    }
    template <class T>
    void Field(const char* name, std::vector<Ref<T>>& refs) {
        ReferenceList(
            name, TypeLabel<T>(), [&refs](size_t n) { refs.assign(n, Ref<T>()); },
            [&refs](size_t i, GameObject* o) { return Bind(o, refs[i]); });
    }

protected:
    virtual void Reference(const char* name, const char* type, Binder bind) = 0;
    virtual void ReferenceList(const char* name, const char* type, std::function<void(size_t)> resize,
                               std::function<bool(size_t, GameObject*)> bind) = 0;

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
