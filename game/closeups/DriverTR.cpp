/*
 * Gives the base swap each part's counterpart, or `Not` for other items; joining them also brings
 * the back button back and lists the result through an optional seam.
 */
#include "game/closeups/DriverTR.h"

#include "game/core/ItemSeams.h"

namespace veyra::game {

ItemType DriverTR::Partner() const {
    if (_itemType == ItemType::DriverHandleTR) return ItemType::DriverScrewTR;
    if (_itemType == ItemType::DriverScrewTR) return ItemType::DriverHandleTR;
    return ItemType::Not;
}

void DriverTR::Mix() {
    PictureSwap::Mix();
    if (_backButton) _backButton->SetActive(true);
}

void DriverTR::AfterChange() {
    if (GetItemSeams().barAddItem) GetItemSeams().barAddItem(ItemType::DriverTR, false);
}

}  // namespace veyra::game
