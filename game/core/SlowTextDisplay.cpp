/*
 * Types a text out by writing ever longer prefixes of a captured string into the label; the
 * capture has to come before the routine starts, because the routine's first write empties that
 * label.
 */
#include "game/core/SlowTextDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace veyra::game {

void SlowTextDisplay::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(textComponent), Binding::Optional);
    f.Field(VEYRA_FIELD(delay));
}

void SlowTextDisplay::StartAction() {
    if (!textComponent) textComponent = gameObject()->GetComponent<Text>();
    Text* text = textComponent.Get();
    if (!text) return;
    fullText = text->text;
    StopRoutine(routine_);
    routine_ = StartRoutine(ShowText());
}

Routine SlowTextDisplay::ShowText() {
    size_t shown = 0;
    while (true) {
        currentText = fullText.substr(0, shown);
        if (Text* text = textComponent.Get()) text->text = currentText;
        co_await WaitSeconds(delay);
        // Tested after the wait, so the full text gets its delay too: "abc" is written as "", "a",
        // "ab", "abc" with four waits.
        if (shown >= fullText.size()) break;
        // On to the end of the next character (continuation bytes are 10xxxxxx).
        ++shown;
        while (shown < fullText.size() && (static_cast<unsigned char>(fullText[shown]) & 0xC0) == 0x80) ++shown;
    }
}

}  // namespace veyra::game
