/*
 * A tap mixes when it can; otherwise only the unloaded stapler answers, with the message for
 * empty.
 */
#include "game/closeups/Stapler.h"

#include "game/closeups/CloseUpSteps.h"

namespace veyra::game {
namespace {
constexpr int kEmptyStapler = 124;  // sentence Message3
}

void Stapler::OnImageTapped() {
    if (CanMix())
        Mix();
    else if (_itemType == ItemType::Stapler1)
        ShowMessage(gameObject(), kEmptyStapler);
}

}  // namespace veyra::game
