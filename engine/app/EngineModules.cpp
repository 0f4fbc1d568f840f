// Registers the components of every engine module. Each module adds one line here.
#include "engine/core/Registry.h"

namespace veyra {

void RegisterTextModule();  // engine/text/TextRenderer.h
void RegisterRender3dComponents();  // engine/render3d/Render3dModule.h
void RegisterAudioComponents();  // engine/audio/Audio.h
void RegisterVideoComponents();  // engine/video/VideoPlayer.h
void RegisterUiComponents();  // engine/ui/UiModule.h
void RegisterSandboxComponents();  // engine/sandbox/SandboxDemo.h
void RegisterPhysics2dComponents();  // engine/physics2d/PhysicsWorld2D.h

void RegisterEngineModules() {
    RegisterTextModule();
    RegisterRender3dComponents();
    RegisterAudioComponents();
    RegisterVideoComponents();
    RegisterUiComponents();
    RegisterSandboxComponents();
    RegisterPhysics2dComponents();
    // One line per module, e.g. RegisterUiComponents();
}

}  // namespace veyra
