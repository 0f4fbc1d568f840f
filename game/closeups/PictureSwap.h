#pragma once
/// The picture close-ups that combine the selected item with the one they show in one step
/// and stay open on the result: the picture cross-fades at once, and the items change 0.5 s
/// later by a routine of the close-up (lost if it closes first, which its 1 s touch block
/// prevents).

#include <vector>

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class PictureSwap : public CloseUpClass {
public:
    bool CanMix() override;
    void Mix() override;

protected:
    /// The item that combines with the shown one, or `Not`.
    virtual ItemType Partner() const = 0;
    /// What goes into the combination, and what comes out.
    virtual std::vector<ItemType> Used() const { return {_itemType, Partner()}; }
    virtual ItemType Result() const = 0;
    /// After the items changed (0.5 s after `Mix`).
    virtual void AfterChange() {}
};

}  // namespace veyra::game
