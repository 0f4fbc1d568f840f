#pragma once
/// Item numbers and close-up kinds.

#include <span>
#include <string>

#include "engine/core/EnumNames.h"
#include "game/core/ItemTypes.gen.h"

namespace veyra::game {

/// Values below 127 name the furniture and models that open as close-ups from the rooms
/// (`Not` and `MedicalChest` share 0); values from 1001 name the items that can be got.
/// Got and used flags exist for every number from 1001 to 1315; the bonus objects 1201 to
/// 1210 fall inside that range but are kept by the bonus manager.
/// The names and numbers are the rows of tools/data/items.tsv: a new item is one row.
enum class ItemType : int {
#define VEYRA_ITEM_TYPE_ENUMERATOR(name, number) name = number,
    VEYRA_ITEM_TYPES(VEYRA_ITEM_TYPE_ENUMERATOR)
#undef VEYRA_ITEM_TYPE_ENUMERATOR
};

/// The enumerator's name ("Chalk1"), or the number in decimal for a value without one.
std::string ItemTypeName(ItemType type);
/// The names scene files write for item numbers ("Chalk1").
std::span<const EnumName> EnumNames(ItemType);

}  // namespace veyra::game
