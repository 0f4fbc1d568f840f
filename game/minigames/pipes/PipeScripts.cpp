/*
 * Solves the water pipe game on show by tapping its tiles, so the normal tap handling and win test
 * run as they do for a player. Solve walks the board in reading order, asks TurnsToSolve how many
 * quarter turns each tile lacks, and lets TapTimes make them one at a time.
 */
#include "game/minigames/pipes/PipeScripts.h"

#include <set>

#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/minigames/pipes/Pipe.h"
#include "game/minigames/pipes/WaterPipeGame.h"

namespace veyra::game {
namespace {

/// Quarter turns that bring `pipe` to its solved openings (0 when it is there or locked).
int TurnsToSolve(const Pipe& pipe) {
    // Works on a copy, so counting the turns leaves the tile itself alone. A tile now open at the
    // top whose goal is the left side needs 3; a straight needs at most 1.
    std::vector<Pipe::Direction> open = pipe.connections;
    const std::set<Pipe::Direction> goal(pipe.defaultConnections.begin(), pipe.defaultConnections.end());
    for (int t = 0; t < 4; ++t) {
        if (std::set<Pipe::Direction>(open.begin(), open.end()) == goal) return t;
        for (Pipe::Direction& d : open) d = Pipe::Turned(d);
    }
    return 0;
}

void TapTimes(Player& player, const std::string& path, int times) {
    for (int i = 0; i < times; ++i) {
        player.Tap(path);
        // Waits a little longer than one turn, so each turn has ended before the next tap arrives.
        player.Advance(Pipe::kTurnSeconds + 0.05);
    }
}

void Solve(Player& player, const std::vector<std::string>& args) {
    GameObject* view = player.Find(args[0]);
    WaterPipeGame* game = view ? view->GetComponent<WaterPipeGame>() : nullptr;
    if (!game) throw PlayError("pipes-solve: " + args[0] + " is no water pipe game");
    if (!game->_stage || game->pipes.empty()) throw PlayError("pipes-solve: no level is on the board");
    const int n = game->Size();
    std::string first;
    int taps = 0;
    for (int k = 0; k < n * n; ++k) {
        Pipe* pipe = game->pipes[k % n][k / n].Get();
        if (!pipe || !pipe->HasOpenings()) continue;
        const std::string path = pipe->gameObject()->Path();
        auto* image = pipe->gameObject()->GetComponent<Image>();
        // Remembers the first tile that can receive taps, for the full turn at the end; four
        // quarter turns bring it back to where it was.
        if (first.empty() && image && image->raycastTarget) first = path;
        const int t = TurnsToSolve(*pipe);
        TapTimes(player, path, t);
        taps += t;
    }
    // A layout that came out solved is only recognised after a turn: a full turn of one tile.
    if (taps == 0 && !first.empty()) TapTimes(player, first, 4);
}

}  // namespace

void RegisterPipeScripts() {
    Script::AddCommand({
        .name = "pipes-solve",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "pipes-solve VIEW",
        .description = "turns every tile of the water pipe game VIEW, by taps, to the level's solved layout",
        .check = {},
        .run = Solve,
    });
}

}  // namespace veyra::game
