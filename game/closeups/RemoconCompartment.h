#pragma once
/// The bonus stage's two picture remotes: a tap on the closed remote powers it on when
/// `ReadyToPower` says so, else opens its battery compartment `open` (shown in place of
/// `_image`); a tap on the open compartment runs `OnOpenTapped`.

#include <functional>

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class RemoconCompartment : public CloseUpClass {
public:
    Ref<GameObject> open, battery1, battery2;

    virtual void StartAction() = 0;
    void Reflect(FieldVisitor& f) override;

protected:
    /// The two batteries shown.
    bool BothIn() const;
    bool IsOpen() const;
    virtual bool ReadyToPower() const = 0;
    /// By default: `Mix` when `CanMix`.
    virtual void OnOpenTapped();
    void ShowParts() override;
    void OnImageTapped() override;
    /// The compartment closes `seconds` from now (a routine of the close-up).
    void CloseCompartmentIn(float seconds);
    /// Power on: blocked and hidden for `block` s, "リモコン"; 1 s later the close-up closes,
    /// `then` runs, and a 2 s black fade calls `atBlack`.
    static void PowerOn(float block, std::function<void()> then, std::function<void()> atBlack);
};

}  // namespace veyra::game
