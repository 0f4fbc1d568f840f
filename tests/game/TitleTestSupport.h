#pragma once
// The real title and clear scenes on a headless engine: interface, headless sound and
// device, every game component, a fresh save folder and a forced system language.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/FakeMixer.h"
#include "engine/automation/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/GameMain.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/TitleManager.h"
#include "support/TempDir.h"

namespace veyra::game::test {

class TitleFixture : public ::testing::Test {
protected:
    TitleFixture() {
        SetPrivateFolder(saves.Path());
        device = &Device::UseHeadless();
        InstallUi(engine);
        InstallAudio(engine, true);
        mixer = static_cast<FakeMixer*>(&Mixer::Current());
        RegisterGameComponents();
    }
    ~TitleFixture() override { player.reset(); }

    /// Loads `scene` in the language `lang`; `beforeStart` runs once the managers are awake
    /// and before any first frame (to set flags the scene reads at its start). The first room
    /// opens as for a returning player, without its controls overlay, unless `firstVisit`.
    void Open(const std::string& scene, const std::string& lang = "en", const std::function<void()>& beforeStart = {}) {
        Device::SetSystemLanguageOverride(lang);
        ASSERT_TRUE(engine.scenes().LoadSceneNow(scene));
        player.emplace(engine);
        if (!firstVisit && (scene == "GameScene" || scene == "RoomBench")) SetFlag(ConditionType::Opening1);
        if (beforeStart) beforeStart();
        engine.Frames(1);
    }
    Player& Play() { return *player; }

    static ConditionManager& Conditions() { return *ConditionManager::instance(); }
    static bool Flag(ConditionType type) { return Conditions().IsComplate(type); }
    static void SetFlag(ConditionType type) { Conditions().ComplateCondition(type); }
    static void FindAllBonusObjects() {
        BonusManager* bonus = BonusManager::instance();
        bonus->_isGetFlgs.assign(bonus->_itemNum, true);
    }
    static TitleManager& Title() { return *World::Current().FindFirst<TitleManager>(); }
    std::string ActiveScene() const { return SceneManager::Current().ActiveSceneName(); }

    /// The first room opens as on a first visit (see `Open`).
    bool firstVisit = false;
    veyra::test::TempDir saves;
    Engine engine;
    LogCapture log;
    HeadlessDevice* device = nullptr;
    FakeMixer* mixer = nullptr;
    std::optional<Player> player;
};

}  // namespace veyra::game::test
