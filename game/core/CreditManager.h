#pragma once
/// The credits screen ("CreditScene"): its one button returns to the title.
///
/// No scene change of the game leads here; start the game with `--scene CreditScene` to
/// see it. The component sits on the scene's "Canvas"; `_touchBlock` and `_backButton`
/// bind to the descendants of those names.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class CreditManager : public Component {
    VEYRA_COMPONENT(CreditManager)
public:
    Ref<GameObject> _touchBlock;
    /// The button that calls `Touch` (scene files carry no click bindings, so it is wired
    /// here at creation).
    Ref<GameObject> _backButton;

    /// Blocks touches and goes back to "TitleScene" through the fader (2 s).
    void Touch();

    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(_touchBlock));
        f.Field(VEYRA_FIELD(_backButton));
    }
    void OnCreated() override;
};

}  // namespace veyra::game
