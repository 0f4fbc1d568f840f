/*
 * Loads the lock's answer row by name while the close-up is being built; a row that doesn't load
 * gives the lock an empty answer.
 */
#include "game/closeups/HandOverLock.h"

#include "game/closeups/CloseupAnswers.h"

namespace veyra::game {
namespace {

std::vector<int> AnswerOf(const char* lock, const LockSettings& settings) {
    std::optional<LockAnswer> row = CloseupAnswers::Load(lock, settings);
    return row ? row->values : std::vector<int>{};
}

}  // namespace

HandOverLock::HandOverLock(const char* lock, LockSettings settings)
    : CloseupLockBase(*this, settings, AnswerOf(lock, settings)) {}

}  // namespace veyra::game
