#pragma once
/// The mini games' registration.

namespace veyra::game {

/// Registers the mini-game views and pieces, and the level-file expanders.
void RegisterMiniGameComponents();

}  // namespace veyra::game
