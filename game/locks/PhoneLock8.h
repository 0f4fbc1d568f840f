#pragma once
/// A pattern lock of nine dots in a 3 x 3 grid: the player presses a dot and, without
/// lifting the finger, drags through the others; a bar runs from each joined dot to the
/// next. The stroke is judged when the ninth dot is joined: in the stored order it unlocks
/// (the panel closes behind a black fade), in any other order the rings turn red, a message
/// pops up and the grid is free again 1.5 s later. Lifting the finger early, or leaving the
/// box around the grid, is a wrong stroke too.
///
/// Dots are the children named "1" to "9" (`buttonList`, each with a ring "circle"); a dot
/// is joined while its picture takes no touches. The stored order comes from the answer
/// file. Each stroke is recorded from an empty entry, so a short stroke never matches on
/// what an earlier stroke left behind.

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/locks/LockAnswers.h"
#include "game/rooms/GameSprite.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class PhoneLock8 : public GameSprite {
    VEYRA_COMPONENT(PhoneLock8)
public:
    static constexpr int kDots = 9;
    /// A free dot within this many canvas units of the finger joins the stroke.
    static constexpr float kReach = 50.0f;
    /// The box around the grid (reference units from the screen centre); a finger beyond
    /// it ends the stroke as wrong.
    static constexpr float kBoxLeft = -260.0f, kBoxRight = 260.0f, kBoxBottom = -435.0f, kBoxTop = 495.0f;
    static constexpr float kRingFade = 0.2f;
    static constexpr float kErrorBlock = 1.6f;
    static constexpr float kUnlockBlock = 4.0f;
    static constexpr float kPopupBlock = 1.4f;

    /// The dots "1" to "9", their rings and their bars (the bar at n - 1 starts at dot n,
    /// pivot at its dot, along its local y).
    std::vector<Ref<GameObject>> buttonList, ringList, barList;
    Ref<veyra::Text> message;
    /// The message box; its x scale is its state (1: open).
    Ref<GameObject> frame;
    /// A spot that pops the message box up.
    Ref<GameObject> str;

    Ref<GameObject> currentBtn;
    bool canDragging = false;
    /// The stored order: the nine dot numbers in the order they must be joined.
    std::vector<int> password;
    /// The recorded stroke: position k holds the (k + 1)-th dot joined, 0 when none.
    std::vector<int> patternArray = std::vector<int>(kDots, 0);

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override { return false; }
    void Mix() override {}

    /// Joined dots.
    int GetPatternCount() const;
    /// The first free dot in list order within reach of the finger, or null.
    GameObject* GetNextButton(glm::vec2 finger) const;
    /// True once the stroke unlocked the panel.
    bool Solved() const { return solved_; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void SetupButton(int index);
    void OnPress(int index);
    void OnDrag();
    void OnRelease();
    /// Points the bar of `currentBtn` from its dot to `to` (grid units) and stretches it there.
    void SetAngleDistance(GameObject* bar, glm::vec2 to);
    void Unlock();
    void ShowErrorMessage();
    /// The message box's pop-up; `fromSpot` is the tap on `str` (it blocks touches and
    /// holds the spot's taps until the box has closed).
    void PopUp(bool fromSpot);
    bool FrameOpen() const;
    void SetJoined(int index, bool joined);
    bool Joined(int index) const;
    /// The finger in the grid's units, and a dot's centre in the same units.
    std::optional<glm::vec2> Finger() const;
    glm::vec2 Centre(int index) const;
    int IndexOf(const GameObject* dot) const;
    void SetMessage(int sentence);

    bool solved_ = false;
    std::optional<LockAnswer> answer_;
};

}  // namespace veyra::game
