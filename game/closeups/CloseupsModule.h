#pragma once
/// The components of `game/closeups/`: one line each in CloseupsModule.cpp.

namespace veyra::game {

void RegisterCloseupsComponents();

}  // namespace veyra::game
