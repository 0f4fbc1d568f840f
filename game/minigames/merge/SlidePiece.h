#pragma once
/// One numbered block of the merge puzzle. Its number is the text of its child "text"; a
/// block whose text is "0" is a fixed block that never moves, merges or gets a number.
///
/// Its home is the resting place in the level's local space; the board keeps blocks on
/// its grid of six columns and rows 100 apart (see MergePuzzle.h).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Graphic.h"

namespace veyra::game {

class MergePuzzle;

class SlidePiece : public Component {
    VEYRA_COMPONENT(SlidePiece)
public:
    /// The finger holds the block.
    bool isDragging = false;
    /// The block has merged away and is being destroyed.
    bool broken = false;

    /// The number on the block; 0 for a fixed block or a missing label.
    int Number() const;
    /// Writes the number to the label and colours the block by it.
    void SetNumber(int n);
    bool IsFixed() const { return Number() == 0; }

    /// The colour of a block numbered `n`, by `n mod 10`; opaque black outside 0..9 (a
    /// negative number).
    static Color ColorOf(int n);

    void Reflect(FieldVisitor& f) override;
};

}  // namespace veyra::game
