/*
 * Runs the bonus-stage hooks through one shared table that is built on first use. Each call looks
 * its entry up at that moment, so an entry filled later takes effect from the next call on.
 */
#include "game/closeups/BonusStageSeams.h"

#include "engine/log/Log.h"

namespace veyra::game {
namespace {

void NotBuilt(const std::string& what) {
    Log("bonus stage: " + what + " not built yet");
}

}  // namespace

BonusStageSeams& GetBonusStageSeams() {
    static BonusStageSeams seams;
    return seams;
}

void BonusStage::Call(std::function<void()> BonusStageSeams::*hook, const std::string& what) {
    const std::function<void()>& entry = GetBonusStageSeams().*hook;
    if (entry)
        entry();
    else
        NotBuilt(what);
}

void BonusStage::SetBookShelf7Key(bool shown) {
    const auto& entry = GetBonusStageSeams().setBookShelf7Key;
    if (entry)
        entry(shown);
    else
        NotBuilt(std::string("BookShelf7.key ") + (shown ? "shown" : "hidden"));
}

}  // namespace veyra::game
