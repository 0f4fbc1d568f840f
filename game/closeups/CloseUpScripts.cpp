/*
 * Lets a play script open a close-up by kind and enter a lock's answer the way a player would. The
 * solver reads the lock's row from the answer file, finds the lock component on the open close-up,
 * and turns the difference between shown and wanted values into taps on the model's parts.
 */
#include "game/closeups/CloseUpScripts.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/EnumNames.h"
#include "game/closeups/CloseupLockBase.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/locks/LockAnswers.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {
namespace {

using json = nlohmann::json;

/// The lock's row of the answer file's close-up section, or null.
std::optional<json> Row(const std::string& lock) {
    auto asset = AssetManager::Current().LoadNow<TextAsset>(LockAnswers::kAssetKey);
    if (!asset) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends as no row.
    json doc = json::parse(asset->text, nullptr, false);
    const json* rows =
        doc.is_object() && doc.contains(GameController::GAME_SCENE1) ? &doc[GameController::GAME_SCENE1] : nullptr;
    // Each contains test must precede its lookup: indexing a const json object with a missing key
    // is undefined.
    if (!rows || !rows->contains("closeups") || !(*rows)["closeups"].contains(lock)) return std::nullopt;
    return (*rows)["closeups"][lock];
}

/// Presses that take a dial from `from` to `to`.
int Presses(DialStep step, int from, int to) {
    // Wraps the difference into a count that is never negative, since % keeps the sign in C++.
    // UpTwo from 8 to 2: -6 / 2 = -3, plus 5 gives 2 presses (0, 2). Down from 0 to 2: -2 plus 3
    // gives 1 press. Up from 7 to 2: -5 plus 10 gives 5.
    switch (step) {
        case DialStep::UpTwo:
            return ((to - from) / 2 % 5 + 5) % 5;
        case DialStep::Down:
            return ((from - to) % 3 + 3) % 3;
        case DialStep::Up:
            break;
    }
    return ((to - from) % 10 + 10) % 10;
}

}  // namespace

void SolveCloseUpLock(Player& player, const std::string& lock) {
    std::optional<json> row = Row(lock);
    if (!row || !row->contains("inputs")) throw PlayError("expected a close-up lock " + lock + ", found none");
    ItemManager* items = ItemManager::instance();
    GameObject* open = items ? items->_itemSprite.Get() : nullptr;
    CloseupLockBase* base = nullptr;
    if (open)
        for (auto& c : open->Components())
            if (c->TypeName() == lock) base = dynamic_cast<CloseupLockBase*>(c.get());
    if (!base)
        throw PlayError("expected the close-up " + lock + " open, found " + (open ? open->name : std::string("none")));
    const std::vector<int> answer = (*row)["answer"].get<std::vector<int>>();
    const std::vector<std::string> inputs = (*row)["inputs"].get<std::vector<std::string>>();
    // Stops at the shorter of the two lists. Each place's count comes from what the lock shows
    // when its turn comes, so a dial already right gets no tap.
    for (size_t i = 0; i < inputs.size() && i < answer.size(); ++i) {
        const int presses = Presses(base->Settings().step, base->Entry().at(i), answer[i]);
        // By its path in the close-up: the room behind may hold a picture of the same name
        // (the shelf's books behind the padlock's "book" dials).
        GameObject* part = open->FindDescendant(inputs[i]);
        const std::string path = part ? part->Path() : inputs[i];
        for (int p = 0; p < presses; ++p) {
            // Waits before each tap, so that a press is not made while the previous one is still
            // playing out.
            player.UntilIdle();
            player.Tap(path);
            player.Advance(0.12);
        }
    }
}

void RegisterCloseUpScripts() {
    Script::AddCommand({
        .name = "closeup",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "closeup KIND",
        .description = "opens the close-up of an item or furniture kind (ItemType name) through the router",
        .check = [](const std::vector<std::string>& a) -> std::string {
            // Not is refused along with unknown names. The run step dereferences the same lookup
            // untested and relies on this check having passed.
            auto type = EnumFromName<ItemType>(a[0]);
            return type && *type != ItemType::Not ? "" : "no item or close-up kind named " + a[0];
        },
        .run = [](Player&,
                  const std::vector<std::string>& a) { CloseUpRouter::ShowItemSprite(*EnumFromName<ItemType>(a[0])); },
    });
}

}  // namespace veyra::game
