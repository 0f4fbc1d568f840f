#pragma once
/// The bonus stage's air-con remote: its compartment opens on a tap and takes the battery
/// pair at once; then a tap powers it on, which uses the remote up and starts the air-con.

#include "game/closeups/RemoconCompartment.h"

namespace veyra::game {

class RemoconAircon : public RemoconCompartment {
    VEYRA_CLOSEUP(RemoconAircon, "RemoconAirconPrefab")
public:
    bool CanMix() override;
    void Mix() override;
    void StartAction() override;

protected:
    bool ReadyToPower() const override { return BothIn(); }
    void ShowParts() override;
};

}  // namespace veyra::game
