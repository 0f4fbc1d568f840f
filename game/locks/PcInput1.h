#pragma once
/// The PC's word screen on wall 1. The typed text turns into capitals as it is typed; once
/// it is the PC's word (from the answer file) and the folded paper has been used, the screen
/// hands over to the PC view, whose opening completes the PC's flag.
///
/// No idle timer and no per-frame judgement: the text is judged each time it changes. Its
/// events do not pass through the fade-held tap handlers, so it takes input during a scene
/// fade.
///
/// @warning The first match arms the hand-over once: later changes are ignored until the
/// view is shown again (`Load`), so a text that leaves the word and comes back within the
/// 0.2 s before the hand-over cannot hand over twice.

#include <string>

#include "engine/core/GameObject.h"
#include "game/rooms/GameSprite.h"

namespace veyra {
class InputField;
class Player;
}  // namespace veyra

namespace veyra::game {

class PcInput1 : public GameSprite {
    VEYRA_COMPONENT(PcInput1)
public:
    static constexpr float kMatchDelay = 0.2f;
    static constexpr float kBlockSeconds = 3.0f;
    static constexpr float kCloseDelay = 1.0f;

    PcInput1();

    Ref<GameObject> image;
    /// The object holding the text field.
    Ref<GameObject> inputField;
    /// Shown exactly when the cleaner has been used.
    Ref<GameObject> clean;

    /// The word from the answer file; empty when its entry is bad (then nothing matches).
    const std::string& Word() const { return word_; }
    /// The match has armed the hand-over (until the next `Load`).
    bool Armed() const { return armed_; }

    void Reflect(FieldVisitor& f) override;
    /// Shows `clean` by the flags and empties the field (reported like any change).
    void Load() override;

protected:
    void OnStarted() override;

private:
    InputField* Field() const;
    void OnTextChanged(const std::string& text);
    void HandOver();

    std::string word_;
    bool armed_ = false;
};

/// `solve PcInput1`: types the word from the answer file into the field, as a player would.
void SolvePcInput1(Player& player, const std::string& lock);

}  // namespace veyra::game
