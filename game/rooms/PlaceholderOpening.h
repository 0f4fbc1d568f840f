#pragma once
/// Stands in for a stage's story opening until the openings are part of the game: shown by
/// the scene manager on a first visit, a tap ends it at once, as the opening's own end
/// would: its music (when set), the panels (when set), its flag recorded, itself destroyed.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/core/ConditionType.h"

namespace veyra::game {

class PlaceholderOpening : public Component {
    VEYRA_COMPONENT(PlaceholderOpening)
public:
    /// The flag recorded at the end.
    ConditionType _flag = ConditionType::Opening2;
    /// Music started at the end, or none.
    std::string _music;
    /// The scene's header and footer panels are shown at the end.
    bool _showPanels = false;

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void End();
};

}  // namespace veyra::game
