#pragma once

namespace veyra::game {

/// Registers the code locks' components and the script command `solve`.
void RegisterLocksComponents();

}  // namespace veyra::game
