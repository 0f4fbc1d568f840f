#pragma once
/// The water pipe game's script command: `pipes-solve VIEW` turns every tile of the level on
/// show, by real taps, until it matches the level's solved layout.

namespace veyra::game {

void RegisterPipeScripts();

}  // namespace veyra::game
