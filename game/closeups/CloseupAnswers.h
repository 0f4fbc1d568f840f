#pragma once
/// The answers of the close-up locks: rows of the "closeups" section of the level's answer
/// file, in the shape of the room locks' rows (`answer`, `clue`). The lock, the clue art and
/// the tests read the same row:
///
///     std::optional<LockAnswer> a = CloseupAnswers::Load("PenCase3d", PenCase3dLock());
///     if (!a) { /* logged; the lock never opens */ }

#include <optional>
#include <string>
#include <vector>

#include "game/closeups/CloseupLockBase.h"
#include "game/locks/LockAnswers.h"

namespace veyra::game {

class CloseupAnswers {
public:
    /// The scene whose section holds the first room's close-up locks.
    static constexpr const char* kScene = "GameScene";

    /// What is wrong with `answer` for a lock with `settings` ("" when it fits): its length,
    /// a value the entry cannot take, or an answer equal to the rest entry.
    static std::string Check(const LockSettings& settings, const std::vector<int>& answer);

    /// The checked row of `lock`. A missing file, section or row, or one that does not fit,
    /// is logged and answers nothing.
    static std::optional<LockAnswer> Load(const std::string& lock, const LockSettings& settings,
                                          const std::string& scene = kScene);
};

}  // namespace veyra::game
