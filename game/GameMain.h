#pragma once

namespace veyra::game {

/// Registers every game component with the engine's registry (idempotent).
void RegisterGameComponents();

/// The game's entry point: parses the command line and runs.
int Main(int argc, char** argv);

}  // namespace veyra::game
