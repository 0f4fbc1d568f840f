#pragma once
/// Play-script commands of the close-ups: `closeup KIND` opens a close-up through the router
/// as a room view or the bar would, and `solve` enters a close-up lock's answer on its model.

#include <string>

namespace veyra {
class Player;
}

namespace veyra::game {

/// Adds `closeup KIND`.
void RegisterCloseUpScripts();
/// Enters the answer of the open close-up `lock` by tapping its input parts (as the answer
/// file lists them) as often as each needs from what it shows now.
/// @warning Throws `PlayError` when that close-up is not the open one.
void SolveCloseUpLock(Player& player, const std::string& lock);

}  // namespace veyra::game
