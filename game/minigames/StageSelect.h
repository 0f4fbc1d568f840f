#pragma once
/// The game menu of "MiniGameScene", the bottom of its view stack: seven labelled buttons,
/// each opening one game behind a 2 s black fade. A button whose game the scene does not
/// hold yet only logs.

#include <vector>

#include "engine/core/Registry.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

class StageSelect : public GameSprite {
    VEYRA_COMPONENT(StageSelect)
public:
    static constexpr int kButtons = 7;
    /// The label of button i is sentence 104 + i.
    static constexpr int kFirstLabel = 104;
    static constexpr float kFadeSeconds = 2.0f;

    /// The game buttons in menu order.
    std::vector<Ref<GameObject>> buttonList;

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(buttonList)); }
    /// Labels the buttons; unlike other views the menu stays shown.
    void OnCreated() override;
    /// Wires the buttons, then loads.
    void OnStarted() override;
    /// Button `index`: the black fade, and behind it the game's view pushed.
    void PushButton(int index);
};

}  // namespace veyra::game
