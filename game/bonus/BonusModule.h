#pragma once

namespace veyra::game {

/// Registers the bonus stage's components.
void RegisterBonusComponents();

}  // namespace veyra::game
