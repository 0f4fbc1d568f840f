/*
 * Answers whether the game is idle and reads its saved values, from one process-wide set of hooks
 * that the game fills. `IsIdle` combines the engine's own signals with the registered checks, and
 * `ReadSave` passes the key to the installed reader. `Clear` empties the hooks and the script
 * extensions together, and also runs as this module's process reset.
 */
#include "engine/automation/Automation.h"

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Script.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"

namespace veyra {
namespace {
struct Hooks {
    std::vector<std::pair<int, Automation::BusyCheck>> busy;
    int nextId = 1;
    Automation::SaveReader saveReader;
};
// Built on first use, so hooks can be added during static initialisation.
Hooks& H() {
    static Hooks h;
    return h;
}
}  // namespace

int Automation::AddBusyCheck(BusyCheck check) {
    int id = H().nextId++;
    H().busy.emplace_back(id, std::move(check));
    return id;
}

void Automation::RemoveBusyCheck(int id) {
    std::erase_if(H().busy, [id](const auto& entry) { return entry.first == id; });
}

void Automation::SetSaveReader(SaveReader reader) {
    H().saveReader = std::move(reader);
}
bool Automation::HasSaveReader() {
    return static_cast<bool>(H().saveReader);
}

std::optional<std::string> Automation::ReadSave(const std::string& key) {
    if (!H().saveReader) return std::nullopt;
    return H().saveReader(key);
}

bool Automation::IsIdle(std::string* why) {
    std::vector<std::string> busy;
    // Without an engine the registered checks alone decide.
    if (Engine::Exists()) {
        Engine& engine = Engine::Current();
        if (engine.routines().AnyBlocking()) busy.push_back("a blocking routine is running");
        if (engine.scenes().IsLoading()) busy.push_back("a scene is loading");
        if (engine.assets().PendingCount() > 0) busy.push_back("asset loads are pending");
    }
    int games = 0;
    const auto checks = H().busy;  // a check may add or remove checks
    for (const auto& [id, check] : checks)
        if (check && check()) ++games;
    if (games > 0) busy.push_back(std::to_string(games) + " busy check(s) of the game say busy");
    // Reasons are joined with commas, as in "a scene is loading, asset loads are pending"; when
    // idle the string ends up empty.
    if (why) {
        why->clear();
        for (const auto& b : busy) *why += (why->empty() ? "" : ", ") + b;
    }
    return busy.empty();
}

void Automation::Clear() {
    // Numbering restarts at 1 too, so ids given out earlier no longer count.
    H() = Hooks{};
    Script::ClearExtensions();
}

VEYRA_PROCESS_RESET(automation) { Automation::Clear(); }

}  // namespace veyra
