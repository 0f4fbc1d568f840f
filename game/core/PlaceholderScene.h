#pragma once
/// Stands in for a play scene that is not built yet: shows the scene's name and wires the
/// `_backToTitle` button to go back to "TitleScene" through the fader.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace veyra::game {

class PlaceholderScene : public Component {
    VEYRA_COMPONENT(PlaceholderScene)
public:
    static constexpr float kBackInterval = 2.0f;

    /// Shows the active scene's name.
    Ref<Text> _sceneName;
    Ref<GameObject> _backToTitle;

    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(_sceneName));
        f.Field(VEYRA_FIELD(_backToTitle));
    }
    /// Wires the button at once, so a tap in the very first frame already counts.
    void OnCreated() override;
};

}  // namespace veyra::game
