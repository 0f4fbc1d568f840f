#pragma once
/// The jewellery box on the first room's desk: the heart key opens its lid, a tap on the
/// body then opens its door, and its drawers slide on taps; a three-dial lock, set by the
/// box's own controls and shown in three labels, slides drawer 1 out once the fan has run
/// (`InputFan4`). It completes no flag of its own: every opening starts closed and armed.

#include "engine/ui/Text.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/CloseupLockBase.h"

namespace veyra::game {

class JewelryBox : public CloseUpClass, public CloseupLockBase {
    VEYRA_CLOSEUP(JewelryBox, "18.12_Item")
public:
    /// The model's scale at the dial zoom, where the back button zooms out instead.
    static constexpr float kDialZoomScale = 4444.0f;

    JewelryBox();

    bool openFlg = false;  ///< the lid is open
    bool flg = false;      ///< the door is open
    Ref<GameObject> rotate, rotate2, open1, open2, key_bronze, key, tape, parts, lipstick, lid;
    Ref<Text> text1, text2, text3;

    bool CanMix() override;
    /// The heart key: fades in, turns, fades out; the box zooms out and the lid opens.
    void Mix() override;
    void TouchClose() override;
    void Open();
    void OpenDoor();
    void Open1();
    void Open2();
    void Close1();
    void Close2();

    /// The viewer's rows: the body, the keyhole, the drawers, the dial rings and the two
    /// things inside.
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

    void Reflect(FieldVisitor& f) override;
    void Update() override;

protected:
    void ShowParts() override;
    GameObject* RoomObject() const override;
    void StartOpening() override;
    void OnDialChanged(int index, int value) override;

private:
    void MoveDrawer(GameObject* drawer, float z);
};

/// One of the box's dial controls: a tap steps dial `_index` (0 to 2).
class JewelryBoxDial : public Component {
    VEYRA_COMPONENT(JewelryBoxDial)
public:
    int _index = 0;
    Ref<JewelryBox> _box;

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

private:
    void Press();
};

}  // namespace veyra::game
