/*
 * Sets up the shared suitcase so that the bonus alone decides whether its inside shows, and tells
 * the bonus stage when the close-up is destroyed.
 */
#include "game/closeups/Suitcase3d2.h"

#include "game/closeups/BonusStageSeams.h"
#include "game/closeups/HandOverLocks.h"
#include "game/core/BonusManager.h"

namespace veyra::game {

Suitcase3d2::Suitcase3d2()
    : SuitcaseBase({"Suitcase3d2", Suitcase3d2Lock(), ItemType::Not,
                    static_cast<int>(BonusManager::BonusType::Suitcase), "suitcase2_", "suitcase_input2_", ""}) {}

void Suitcase3d2::OnDestroy() {
    SuitcaseBase::OnDestroy();
    BonusStage::Call(&BonusStageSeams::showLockerView6Suitcase, "LockerView6.suitcase shown");
}

}  // namespace veyra::game
