#pragma once
/// The wallet: a first tap shows it large (`big`); the zipper pull used on the large wallet
/// zips it open, the close-up closes itself and the wallet and pull become the student card.

#include "game/closeups/CloseUpClass.h"

namespace veyra::game {

class Wallet3d : public CloseUpClass {
    VEYRA_CLOSEUP(Wallet3d, "WalletPrefab")
public:
    Ref<GameObject> big, zipper, Open;
    /// Set by the first `Mix`: a second one does nothing.
    bool flg = false;

    bool CanMix() override;
    void Mix() override;
    void Reflect(FieldVisitor& f) override;

protected:
    void OnImageTapped() override;
};

}  // namespace veyra::game
