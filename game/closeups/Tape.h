#pragma once
/// The tape dispenser: the roll of tape goes in and it becomes the loaded dispenser.

#include "game/closeups/PictureSwap.h"

namespace veyra::game {

class Tape : public PictureSwap {
    VEYRA_CLOSEUP(Tape, "TapePrefab")
protected:
    ItemType Partner() const override { return _itemType == ItemType::TapeBody1 ? ItemType::Tape1 : ItemType::Not; }
    ItemType Result() const override { return ItemType::TapeSet1; }
};

}  // namespace veyra::game
