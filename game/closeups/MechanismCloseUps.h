#pragma once
/// Close-ups that take an item after a step on the model itself.
///
/// - `Sharpener3d`: the crank and the broken pencil of the stage go in, in either order;
///   with both in, the model turns to the crank (`SpeakerLeverRotator`), whose full gauge
///   gives the sharpened pencil. "main" and "speaker_handle" take the selected item;
///   "sharpener_open" slides the shavings box.
/// - `Pouch3d`: "pouch_touch" zooms to the zip; the zip pull then opens it.
/// - `PictureStand`: the six catches turn once each, the cover comes off after the sixth,
///   and the paper goes into the frame (it shows on wall 4 too).

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Sharpener3d : public CloseUpClass {
    VEYRA_CLOSEUP(Sharpener3d, "18.08_Item")
public:
    Ref<GameObject> lever, leverParent, open, pencil;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    /// Only the stage's crank or broken pencil (the other stage's would be used up in its
    /// place).
    bool CanMix() override;
    void Mix() override;
    /// The model turns to the crank, and the crank comes on.
    void Rotate();
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

protected:
    void ShowParts() override;
    GameObject* RoomObject() const override;
    std::optional<BonusStageHook> BonusRoomObject() const override;

private:
    /// The bonus stage's items once the story is cleared, else the first room's.
    static ItemType Crank();
    static ItemType BrokenPencil();
    static ItemType SharpPencil();
    void RotateAfter(float seconds);
};

class Pouch3d : public CloseUpClass {
    VEYRA_CLOSEUP(Pouch3d, "18.24_Item")
public:
    Ref<GameObject> close, open, pencil, parts;
    float _time = 0.0f;
    bool _isSchedule = true;

    void Reflect(FieldVisitor& f) override;
    bool CanMix() override;
    void Mix() override;
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

protected:
    void ShowParts() override;
    bool TapsImage() const override { return false; }
    std::optional<BonusStageHook> BonusRoomObject() const override {
        return BonusStageHook{&BonusStageSeams::showWall5Pouch, "View13.pouch shown"};
    }
};

class PictureStand : public CloseUpClass {
    VEYRA_CLOSEUP(PictureStand, "18.19_Item")
public:
    /// Catches turned in this opening.
    int count = 0;
    Ref<GameObject> picture, lid, obj1, obj2, obj3, obj4, obj5, obj6;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    bool CanMix() override;
    void Mix() override;
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

protected:
    void ShowParts() override;
    bool TapsImage() const override { return false; }
    GameObject* RoomObject() const override { return RoomPicture("View4", "frame"); }

private:
    /// Turns the model to show the frame, then lets it turn about one axis ("frame77").
    void TurnToFrame(float seconds, bool turnsAgain);
};

}  // namespace veyra::game
