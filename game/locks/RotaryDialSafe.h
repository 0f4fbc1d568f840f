#pragma once
/// A safe opened with a rotary dial: the player turns a needle about its pivot; on release
/// it snaps to the nearest of ten stops 36 degrees apart, clicks, shows the stop's digit in
/// a line of entered digits and pushes the stop's angle into a window of the last N stops.
/// A window that holds the answer (and a prerequisite that holds) opens the safe; a full
/// window that is wrong is cleared half a second later.
///
/// One implementation serves every safe; a `SafeConfig` gives its window length, its
/// prerequisite, the item it consumes, its flag and its parent. The needle is a 3D object
/// with a collider (`_buttons[0]`), grabbed through the interface hit test, so an element
/// in front of it (a touch block, a window opened over the view) keeps the needle from
/// being grabbed. Nothing is grabbed while the memo pad or the menu is open.
///
/// @warning The window starts as N zeros, so an answer whose first stops are 0 matches as
/// soon as its other stops have been dialled. The answer file refuses such answers.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/locks/CodeLock.h"

namespace veyra {
class Text;
}

namespace veyra::game {

/// What one safe differs in.
struct SafeConfig {
    LockRow row;
    /// Stops in the window.
    int window = 7;
    /// The scene whose answers hold the safe's entry.
    const char* scene = "GameScene";
    /// Writes "a " and "getItem True|False" to the log when the window matches.
    bool logsJudgement = false;
};

class RotaryDialSafe : public CodeLock {
    VEYRA_COMPONENT(RotaryDialSafe)
public:
    static constexpr float kStep = 36.0f;
    static constexpr float kClearDelay = 0.5f;

    /// The empty window, and the two accepted answers (angles).
    std::vector<int> _correctList, _correctList2;
    /// The window: the angles of the last N stops, oldest first.
    std::vector<int> _arr;
    Ref<GameObject> activeNeedle;
    bool isDragging = false;
    float firstRotationZ = 0.0f;
    float firstTouchAngle = 0.0f;
    int count = 0;
    /// The line of entered digits, its frame, and the hint picture hidden at the first grab.
    Ref<veyra::Text> Text;
    Ref<GameObject> mover;
    Ref<GameObject> MessageFrame;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override { return false; }

    const SafeConfig& Config() const { return config_; }
    /// Turns `needle` to the nearest stop, clicks, shows its digit and pushes it into the
    /// window; a full wrong window is cleared 0.5 s later.
    void SnapAngle(GameObject* needle);
    /// The window equals an answer and the prerequisite holds.
    bool IsCorrect();
    /// Sets the answers directly (a safe whose scene has no answer file entry yet).
    void SetAnswer(std::vector<int> angles);

    /// The stop an angle in degrees snaps to, in [0, 360): 18 degrees past a stop snap
    /// forward, a tie of the rounding goes to the even neighbour, 360 counts as 0.
    static int SnapStop(float degrees);
    /// The digit a stop shows: 36 "9", 72 "8", ... 324 "1", anything else "0".
    static const char* DigitOf(int angle);

protected:
    explicit RotaryDialSafe(SafeConfig config);
    RotaryDialSafe() : RotaryDialSafe(SafeConfig{}) {}

    void OnStarted() override;
    void Update() override;

private:
    void HandleInput();
    /// The pointer's angle about the needle's projected pivot, in degrees.
    float PointerAngle(GameObject* needle) const;
    bool InputPaused() const;
    void ExecuteSuccess();
    void ResetWindow() { _arr = _defaultList; }

    SafeConfig config_;
};

/// The safe behind the cleaner on wall 2: seven stops; needs the student card got and
/// consumes it; hands over to `CleanerView2`.
class SafeInput2 : public RotaryDialSafe {
    VEYRA_COMPONENT(SafeInput2)
public:
    SafeInput2();
};

/// The safe of the wall-8 locker in the bonus stage: five stops; needs the book stand used;
/// hands over to `Locker8`.
class SafeInput8 : public RotaryDialSafe {
    VEYRA_COMPONENT(SafeInput8)
public:
    SafeInput8();
};

}  // namespace veyra::game
