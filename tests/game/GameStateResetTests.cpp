// The game's process-wide state (save store, seams, static flags, remembered managers)
// registers its resets with the engine's, and one reset clears them all.

#include <gtest/gtest.h>

#include <set>

#include "engine/app/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Files.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/TitleManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

// Checks that game state living outside the engine object is registered for reset and really
// cleared by it. The helper returns the registered names as a set, after comparing its size with
// the list's so that a name registered twice fails. One test looks for known names in it, the
// other dirties several states and resets them with a single call.
std::set<std::string> Registered() {
    const std::vector<std::string> names = ProcessStateNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a state registered twice";
    return {names.begin(), names.end()};
}

TEST(GameStateReset, GameStatesRegisterBesideTheEngines) {
    const std::set<std::string> names = Registered();
    for (const char* state : {"save_store", "item_seams", "touch_block_count", "fader", "title_flag", "input", "files"})
        EXPECT_TRUE(names.contains(state)) << state;
}

TEST(GameStateReset, OneResetClearsFlagsSeamsAndTheRememberedManager) {
    veyra::test::TempDir saves;
    // Each state is moved off its cleared value first, so the checks at the end can only pass
    // through the reset.
    Common::touchBlockCount = 2;
    FadeManager::isFading = true;
    TitleManager::flg = true;
    GetItemSeams().shortVibration = [] {};
    {
        // The engine ends with this block, before the reset; the static values outlive it.
        Engine engine;
        // Set before the manager exists, so files it keeps in the private folder land in the
        // temporary directory.
        SetPrivateFolder(saves.Path());
        GameObject::Create("ConditionManager")->AddComponent<ConditionManager>();
        ASSERT_NE(ConditionManager::instance(), nullptr);
    }
    EXPECT_TRUE(Registered().contains("singleton ConditionManager"));  // registered on first use

    ResetProcessState();
    EXPECT_EQ(Common::touchBlockCount, 0);
    EXPECT_FALSE(FadeManager::isFading);
    EXPECT_FALSE(TitleManager::flg);
    EXPECT_FALSE(GetItemSeams().shortVibration);
}

}  // namespace
}  // namespace veyra::game
