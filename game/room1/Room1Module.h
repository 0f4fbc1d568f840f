#pragma once

namespace veyra::game {

/// Registers the first room's view components.
void RegisterRoom1Components();

}  // namespace veyra::game
