#include "game/GameMain.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runner.h"
#include "engine/automation/Automation.h"
#include "engine/core/Registry.h"
#include "game/bonus/BonusModule.h"
#include "game/closeups/CloseupsModule.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/CoreModule.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/LocalPushTest.h"
#include "game/core/PlayScripts.h"
#include "game/core/SoundManager.h"
#include "game/core/TitleManager.h"
#include "game/core/VibrationManager.h"
#include "game/locks/LocksModule.h"
#include "game/minigames/MiniGamesModule.h"
#include "game/room1/Room1Module.h"
#include "game/rooms/RoomsModule.h"

namespace veyra::game {

namespace {

/// Hands the item manager the services that exist so far; the others follow as they come.
void ConnectItemSeams() {
    ItemSeams& seams = GetItemSeams();
    seams.playSe = [](const std::string& clip, float volume) {
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(clip, volume);
    };
    seams.shortVibration = [] { VibrationManager::ShortVibration(); };
}

/// What scripts read with `expect save KEY VALUE`: the stored text, or for "KEY[i]" the
/// i-th flag of a stored flag list ("true"/"false").
std::optional<std::string> ReadSaveForScripts(const std::string& key) {
    static const std::string absent = std::string(1, '\x01') + "absent";
    std::string name = key;
    int index = -1;
    if (size_t open = key.find('['); open != std::string::npos && key.back() == ']') {
        name = key.substr(0, open);
        try {
            index = std::stoi(key.substr(open + 1, key.size() - open - 2));
        } catch (...) {
            return std::nullopt;
        }
    }
    if (name.empty() || DataManager::GetString(name, absent) == absent) return std::nullopt;
    if (index < 0) return DataManager::GetString(name, "");
    std::vector<bool> flags = DataManager::GetList(name, {});
    if (index >= static_cast<int>(flags.size())) return std::nullopt;
    return flags[index] ? "true" : "false";
}

/// The game's part of start-up: automation hooks, and the notification scheduler's check
/// once the title scene's objects are made.
void BeforeFirstScene(Engine&) {
    Automation::SetSaveReader(&ReadSaveForScripts);
    Automation::AddBusyCheck([] { return Common::touchBlockCount > 0; });
    LocalPushTest::InstallStartupCheck();
}

}  // namespace

void RegisterGameComponents() {
    // One line per game folder, as the engine lists its modules.
    RegisterCoreComponents();
    RegisterRoomsComponents();
    RegisterLocksComponents();
    RegisterRoom1Components();
    RegisterMiniGameComponents();
    RegisterCloseupsComponents();
    RegisterBonusComponents();
}

int Main(int argc, char** argv) {
    AddComponentRegistration(&RegisterGameComponents);
    ConnectItemSeams();
    RegisterPlayScripts();  // before the command line, so that --help lists them
    return RunFromCommandLine(argc, argv, "TitleScene",
                              {.beforeFirstScene = &BeforeFirstScene, .applyProgress = &ApplyProgressFile});
}

}  // namespace veyra::game
