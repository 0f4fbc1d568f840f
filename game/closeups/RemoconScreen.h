#pragma once
/// The bonus stage's screen remote: its compartment opens on a tap and takes the two
/// batteries one at a time (`BatterySet2`); then a tap powers it on (`ScreenUp5`, the
/// blackboard screen rolls up). Once the screen is up the open compartment trades the remote
/// for its battery pair.

#include "game/closeups/RemoconCompartment.h"

namespace veyra::game {

class RemoconScreen : public RemoconCompartment {
    VEYRA_CLOSEUP(RemoconScreen, "RemoconScreenPrefab")
public:
    Ref<GameObject> battery_set;

    bool CanMix() override;
    void Mix() override;
    void StartAction() override;
    void Reflect(FieldVisitor& f) override;

protected:
    bool ReadyToPower() const override;
    void ShowParts() override;
    void OnOpenTapped() override;
};

}  // namespace veyra::game
