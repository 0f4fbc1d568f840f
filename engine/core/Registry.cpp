/*
 * Maps component type names to factories and keeps a separate list of functions that fill the map.
 * RegisterEngineComponents runs the engine modules' registration and then those functions, after
 * which Create can build components by name.
 */
#include "engine/core/Registry.h"

#include <map>

#include "engine/core/ProcessState.h"

namespace veyra {
namespace {
// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> fns;
    return fns;
}
}  // namespace

// Registering a name again replaces its factory, so repeated registration leaves no duplicates.
void ComponentRegistry::Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

void AddComponentRegistration(void (*fn)()) {
    // A function already in the list is not added again, so it runs once per pass.
    for (auto* existing : Registrations())
        if (existing == fn) return;
    Registrations().push_back(fn);
}

void RegisterEngineModules();  // engine/app/EngineModules.cpp

void RegisterEngineComponents() {
    RegisterEngineModules();
    for (auto* fn : Registrations()) fn();
}

/// No components and no extra registration functions; an engine registers its own again
/// when it is made.
VEYRA_PROCESS_RESET(registry) {
    Factories().clear();
    Registrations().clear();
}

}  // namespace veyra
