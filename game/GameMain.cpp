#include "game/GameMain.h"

#include "engine/app/Runner.h"
#include "engine/core/Registry.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"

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

}  // namespace

void RegisterGameComponents() {
    // The persistent managers of "TitleScene".
    ComponentRegistry::Register<ConditionManager>();
    ComponentRegistry::Register<ItemManager>();
    ComponentRegistry::Register<BonusManager>();
    ComponentRegistry::Register<SoundManager>();
    ComponentRegistry::Register<ActionManager>();
}

int Main(int argc, char** argv) {
    AddComponentRegistration(&RegisterGameComponents);
    ConnectItemSeams();
    return RunFromCommandLine(argc, argv, "Sandbox");
}

}  // namespace veyra::game
