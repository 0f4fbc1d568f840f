#include "game/closeups/BarItemCloseUps.h"

#include "game/core/Common.h"

namespace veyra::game {

void Cleaner3d::OnStarted() {
    CloseUpClass::OnStarted();
    // The cleaner listens twice on its model; neither listener takes anything.
    if (!_image) return;
    Ref<Cleaner3d> self(this);
    Common::AddEventTrigger(_image.Get(), [self] {
        if (self) self->OnImageTapped();
    });
}

}  // namespace veyra::game
