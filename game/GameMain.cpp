#include "game/GameMain.h"

#include "engine/app/Runner.h"
#include "engine/core/Registry.h"

namespace veyra::game {

void RegisterGameComponents() {}

int Main(int argc, char** argv) {
    AddComponentRegistration(&RegisterGameComponents);
    return RunFromCommandLine(argc, argv, "Sandbox");
}

}  // namespace veyra::game
