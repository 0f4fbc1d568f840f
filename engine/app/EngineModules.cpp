// Registers the components of every engine module. Each module adds one line here.
#include "engine/core/Registry.h"

namespace veyra {

void RegisterTextModule();  // engine/text/TextRenderer.h

void RegisterEngineModules() {
    RegisterTextModule();
}

}  // namespace veyra
