#pragma once
/// The flashlight: its cover comes off through the viewer's "light_touch" row, and the
/// remote's battery pack put in lights it (`LightOff1` and the pack become `LightOn1`; in
/// the bonus stage it lights but no item changes). Opened lit, it shows the lit lamp.

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Light3D : public CloseUpClass {
    VEYRA_CLOSEUP(Light3D, "Light3dPrefab")
public:
    Ref<GameObject> lid, battery, off, on, Open;

    bool CanMix() override;
    /// The pack goes in; the cover back on at 1.2 s, the lamp lit at 1.5 s.
    void Mix() override;
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;
    void Reflect(FieldVisitor& f) override;

protected:
    void ShowParts() override;
};

}  // namespace veyra::game
