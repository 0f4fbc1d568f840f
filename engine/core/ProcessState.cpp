/*
 * Keeps one list of named reset functions, filled by registration and run in order to restore
 * process-wide state.
 */
#include "engine/core/ProcessState.h"

#include <algorithm>
#include <string_view>

namespace veyra {
namespace {

struct Entry {
    const char* name;
    void (*reset)();
};

std::vector<Entry>& Entries() {
    // Built on first use, so static initializers in other source files can register in whatever
    // order they run.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool RegisterProcessReset(const char* name, void (*reset)()) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [name](const Entry& e) { return std::string_view(e.name) == name; });
    // A replaced reset keeps its original place in the order.
    if (it != entries.end()) it->reset = reset;
    else entries.push_back({name, reset});
    return true;
}

void ResetProcessState() {
    for (const Entry& e : Entries()) e.reset();
}

std::vector<std::string> ProcessStateNames() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.emplace_back(e.name);
    return names;
}

}  // namespace veyra
