#pragma once
/// The tutorial's screwdriver parts: either part's close-up takes the other and shows the
/// assembled screwdriver, which it lists in the bar itself (the bar's own re-listing after
/// a change leaves out item numbers from 1152 on).

#include "game/closeups/PictureSwap.h"

namespace veyra::game {

class DriverTR : public PictureSwap {
    VEYRA_CLOSEUP(DriverTR, "DriverTR")
public:
    void Mix() override;

protected:
    ItemType Partner() const override;
    std::vector<ItemType> Used() const override { return {ItemType::DriverScrewTR, ItemType::DriverHandleTR}; }
    ItemType Result() const override { return ItemType::DriverTR; }
    void AfterChange() override;
};

}  // namespace veyra::game
