#pragma once
/// Letter-by-letter text: `StartAction` takes the text its text component shows, empties it
/// and shows it again one character at a time, `delay` seconds apart (complete after length
/// x `delay`). A character is a whole UTF-8 sequence, never half of one.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class SlowTextDisplay : public Component {
    VEYRA_COMPONENT(SlowTextDisplay)
public:
    /// The text shown (the one on this object when not set).
    Ref<Text> textComponent;
    std::string fullText;
    /// Seconds between two characters.
    float delay = 0.1f;
    /// What is shown so far.
    std::string currentText;

    /// Starts (or starts again) the letter-by-letter display.
    void StartAction();

    void Reflect(FieldVisitor& f) override;

private:
    Routine ShowText();
    RoutineId routine_{};
};

}  // namespace veyra::game
