/*
 * Creates the follow invitation from its template and, once started, shows it, records that and
 * wires taps on its picture and close button.
 */
#include "game/core/LineAt.h"

#include "engine/core/BindWeak.h"
#include "engine/platform/Device.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/Links.h"

namespace veyra::game {

void LineAt::Create() { CreateFrom(kTemplate); }

void LineAt::Reflect(FieldVisitor& f) {
    ReflectPopup(f);
    f.Field(VEYRA_FIELD(lineAtImage));
}

void LineAt::OnStarted() {
    Show();
    // Stored on showing, not on a tap, so closing the pop-up unopened counts too.
    DataManager::SetInt("Line", 1);
    Common::AddEventTrigger(lineAtImage.Get(), [] { Device::OpenUrl(Links::messagingAccount); });
    // The template's close button.
    Common::AddEventTrigger(_backButton.Get(), BindWeak(this, &LineAt::TouchClose));
}

}  // namespace veyra::game
