#pragma once
/// The notice shown the first time the bonus stage is entered. Until its pages are part of
/// the game it is a single panel: it fades in over 1 s, blocks touches for 2 s, records
/// `ShowBonusStageAlert` (2009) 1 s after it appears, and a tap closes it and shows the
/// scene's header and footer panels.

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class BonusStageAlert : public Component {
    VEYRA_COMPONENT(BonusStageAlert)
public:
    static constexpr const char* kTemplate = "BonusStageAlert";

    /// Loads the notice (template "BonusStageAlert") under the scene object "TopCanvas".
    static void Create();

    void OnCreated() override;
    /// The tap: panels shown, the notice gone.
    void Close();
};

}  // namespace veyra::game
