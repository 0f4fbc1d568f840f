#pragma once
/// The room navigation's components and the services it hands the item manager.

namespace veyra::game {

/// Registers every component of game/rooms (one line each in RoomsModule.cpp), hands the item manager the
/// bar, the toast, the pick-up's fade and picture, and makes "GameScene"'s manager reachable
/// through the game controller.
void RegisterRoomsComponents();

}  // namespace veyra::game
