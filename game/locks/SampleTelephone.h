#pragma once
/// A telephone panel that scene data may place: a tap on the closed phone (`touch`) shows
/// its keypad (`phone`, keys "0" to "11", "10" the star and "11" the hash key). Each key
/// goes on the display (`telLabel`) and into a window of the last six keys; once the
/// window holds the stored number and no key has come for more than 0.51 s, the phone rings
/// twice and the caller's message (sentence `PhoneMessage`, pieces split at "|") is typed
/// into the speech box (`frame`, `message`), pausing after each stop piece ("。", ".", "？")
/// until the box is tapped; a tap after the last piece hangs up. An eighth key while the
/// last six are wrong hangs up at once and clears the display a second later (the window
/// keeps its keys). The panel sets no flag; the number is the answer file's entry
/// "Templates/locks/SampleTelephone".
///
/// @warning The panel never sets `init`, so showing it again does not reset the window:
/// the keys pressed on an earlier visit still count.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/rooms/GameSprite.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class SampleTelephone : public GameSprite {
    VEYRA_COMPONENT(SampleTelephone)
public:
    static constexpr float kIdle = 0.51f;
    /// Keys on the display at which a wrong number hangs up on the next key.
    static constexpr size_t kHangUpLength = 14;

    Ref<GameObject> touch, phone, frame, sankaku;
    Ref<veyra::Text> telLabel, message;
    /// The keys: the twelve of `phone`, appended when it is opened.
    std::vector<Ref<GameObject>> _buttons;

    // --- state (set by the class, not scene data) ---
    /// The starting window: -1 at both ends keeps fewer than six keys from matching.
    std::vector<int> _defaultList{-1, 0, 0, 0, 0, -1};
    /// The stored number: six key values (from the answer file).
    std::vector<int> _correctList;
    /// The last six keys, oldest first.
    std::vector<int> _arr;
    float _time = 0.0f;
    bool _isSchedule = true;
    bool isFinish = false, isPaused = false;
    int currentIndex = 0;

    SampleTelephone();
    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override { return false; }
    void Close() override;

    /// The window equals the stored number.
    bool IsCorrect() const;
    /// Starts the call: two rings, the speech box, the message.
    void Action();
    /// What a tap on key `value` runs.
    void PressKey(int value);
    /// What a tap on the speech box runs.
    void Advance();
    /// The message split into its pieces.
    const std::vector<std::string>& Pieces() const { return pieces_; }

protected:
    void OnStarted() override;
    void Update() override;

private:
    void OpenPhone();
    void SetupTelButton(GameObject* button);
    Routine SequenceAction();
    /// Types pieces from `currentIndex` until a stop piece pauses it or none are left.
    Routine ShowMessage();
    void ClosePhone();

    std::vector<std::string> pieces_;
    RoutineId typing_;
};

}  // namespace veyra::game
