#pragma once

#include <functional>
#include <string>
#include <vector>

namespace veyra {
class Player;
}

namespace veyra::game {

/// Registers the code locks' components and the script command `solve`.
void RegisterLocksComponents();

/// Another kind of lock that `solve LOCK` enters: the close-up locks add theirs by class
/// name. The solver taps the lock's controls as a player would, or throws a PlayError.
using LockSolver = std::function<void(Player& player, const std::string& lock)>;
void AddLockSolver(const std::string& lock, LockSolver solver);

}  // namespace veyra::game
