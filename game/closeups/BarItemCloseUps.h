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

#include <string>

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Cleaner3d : public CloseUpClass {
    VEYRA_CLOSEUP(Cleaner3d, "18.18_Item")
public:
    void OnStarted() override;
};

class Lipstick : public CloseUpClass {
    VEYRA_CLOSEUP(Lipstick, "LipStickPrefab")
public:
    /// The opened lipstick (a second model) and the cap on the closed one.
    Ref<GameObject> open, lid;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

protected:
    void ShowParts() override;
    void OnImageTapped() override;
};

class MusicNote : public CloseUpClass {
    VEYRA_CLOSEUP(MusicNote, "MusicNotePrefab")
public:
    /// The large face of the sheet.
    Ref<GameObject> big;

    void Reflect(FieldVisitor& f) override;

protected:
    void OnImageTapped() override;
};

class Picture : public CloseUpClass {
    VEYRA_CLOSEUP(Picture, "PicturePrefab")
public:
    /// The faces after `_image`, in turn.
    Ref<GameObject> image1, image2, image3;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
};

class StudentCard3d : public CloseUpClass {
    VEYRA_CLOSEUP(StudentCard3d, "18.17_Item")
public:
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;
};

class Memo3d : public CloseUpClass {
    VEYRA_CLOSEUP(Memo3d, "18.15_Item")
public:
    /// The strip along the top of the sheet.
    Ref<GameObject> obj;

    void Reflect(FieldVisitor& f) override;

protected:
    void ShowParts() override;
};

}  // namespace veyra::game
