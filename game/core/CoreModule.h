#pragma once
/// The components of `game/core/`: one line each in CoreModule.cpp.

namespace veyra::game {

/// Registers every component of this folder and hands the item manager its touch block.
void RegisterCoreComponents();

}  // namespace veyra::game
