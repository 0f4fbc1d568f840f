#pragma once
/// The stapler: the staples go in and it becomes the loaded stapler. A tap with nothing
/// fitting selected says it is empty, until it is loaded.

#include "game/closeups/PictureSwap.h"

namespace veyra::game {

class Stapler : public PictureSwap {
    VEYRA_CLOSEUP(Stapler, "StaplerPrefab")
protected:
    ItemType Partner() const override {
        return _itemType == ItemType::Stapler1 ? ItemType::StaplerCore1 : ItemType::Not;
    }
    ItemType Result() const override { return ItemType::StaplerSet1; }
    void OnImageTapped() override;
};

}  // namespace veyra::game
