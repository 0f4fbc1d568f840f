/*
 * Lets other code read the tutorial's step counter without holding a reference to its panel.
 */
#include "game/rooms/TutorialSentence.h"

#include "engine/core/World.h"

namespace veyra::game {

std::optional<int> TutorialSentence::Step() {
    const TutorialSentence* panel = World::Current().FindFirst<TutorialSentence>(true);
    if (!panel) return std::nullopt;
    return panel->_count;
}

}  // namespace veyra::game
