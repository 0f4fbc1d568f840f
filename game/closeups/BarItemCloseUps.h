#pragma once
/// Close-ups of items the player holds, opened from their bar slot: none of them takes an
/// item (a dropped item goes back to its slot), and none has a room picture to show again.
///
/// - `Cleaner3d`: the dirty cleaner; taps change nothing.
/// - `Lipstick`: closed (1024, with its cap) or open (1025, without); a tap on the lipstick
///   swaps in the open model, and the viewer's "lipstick_lid" row takes the cap off.
/// - `MusicNote`: a tap on the sheet shows its large face `big`, once.
/// - `Picture`: the photo's four faces, one after the other on each tap.
/// - `StudentCard3d`: the viewer's "card_touch" row zooms the card.
/// - `Memo3d`: its strip `obj` sits at y -0.015 from the start.

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Cleaner3d : public CloseUpClass {
    VEYRA_CLOSEUP(Cleaner3d, "18.18_Item")
public:
    void OnStarted() override;
};

}  // namespace veyra::game
