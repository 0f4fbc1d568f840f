#pragma once
/// The interface module's registration.

namespace veyra {

/// Registers every interface and drawing component with its scene-file fields, and the
/// picture loader on the current asset manager.
void RegisterUiComponents();

}  // namespace veyra
