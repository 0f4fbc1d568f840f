// Registers the components of every engine module. Each module adds one line here.
#include "engine/core/Registry.h"

namespace veyra {

void RegisterEngineModules() {
    // One line per module, e.g. RegisterUiComponents();
}

}  // namespace veyra
