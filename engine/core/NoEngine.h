#pragma once
/// The failure of an engine service asked for while no engine runs.

#include <stdexcept>
#include <string>

namespace veyra {

/// Thrown by the `Current()` accessors of the world, the routine scheduler, the asset
/// manager and the scene manager when no `Engine` exists: there is no stand-in to fall back
/// on, so a caller that runs outside an engine is a fault to fix, not to hide.
struct NoEngineError : std::logic_error {
    explicit NoEngineError(const std::string& accessor)
        : std::logic_error(accessor + ": no engine runs (make an Engine first)") {}
};

}  // namespace veyra
