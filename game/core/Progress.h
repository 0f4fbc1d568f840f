#pragma once
/// What the player has done so far, read from the item and condition managers of the loaded
/// scene. Every query answers "no" (or `ItemType::Not`) when its manager is not there, so
/// room views and close-ups can ask from tests and test scenes that leave managers out.

#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"

namespace veyra::game {

/// The item selected in the bar.
ItemType SelectedItem();
bool IsGot(ItemType type);
bool IsUsed(ItemType type);
bool IsComplete(ConditionType type);

}  // namespace veyra::game
