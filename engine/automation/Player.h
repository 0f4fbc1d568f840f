#pragma once
/// Scripted play: drives the running engine the way a finger would, and reads back what
/// the player would see. GoogleTest tests use it directly; the script runner (Script.h)
/// sits on top of it.
///
/// A PATH names an object, active or not, by steps separated by "/":
/// - a bare name alone ("desk") must be borne by exactly one active object (or, when none
///   is active, by exactly one object at all, so that `IsActive` can answer about it);
/// - a path's first step is a root object ("UICanvas/View1/desk"); when no root bears that
///   name, the first step is a bare name as above ("View1/desk");
/// - every later step is the one child of that name, or `#N`, the N-th child from 0 whatever
///   its name ("Lock1/#2": lock dials rename themselves as they turn).
/// Objects that are being destroyed count as gone.
///
/// Taps and drags go through the real input path: the pointer is injected into `Input` at
/// the element's screen centre and frames run, so the interface's raycast, touch blocks
/// and drag thresholds all apply. A tap is refused when the element is not active, or
/// when the front-most interface element at that point is neither the element nor one of
/// its descendants.
///
/// Every failure throws `PlayError` with a message saying what was expected and found.

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace veyra {

class Engine;
class GameObject;

class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Player {
public:
    /// Frames a drag takes between press and release.
    static constexpr int kDragSteps = 12;
    /// Game-time limit of `UntilIdle` when none is given.
    static constexpr double kDefaultIdleSeconds = 30.0;

    /// Starts playing the engine; clears the input state and starts recording the log.
    explicit Player(Engine& engine);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// The object a PATH names (see above). Throws when none or several match.
    GameObject* Find(const std::string& path) const;
    /// The object a PATH names, or null when there is none. Throws when the path is
    /// ambiguous or malformed, since then "none" would not be the truth.
    GameObject* FindIfAny(const std::string& path) const;
    /// "\"UICanvas/View1/desk\" (active)": an object for a report.
    static std::string Describe(const GameObject* object);

    /// Press and release at the element's screen centre.
    void Tap(const std::string& path);
    /// Press at the element's screen centre and hold (one frame runs).
    void Press(const std::string& path);
    /// Lifts the finger where it is (one frame runs).
    void Release();
    /// Moves the held finger to `screenPoint` (pixels, origin bottom-left); one frame runs.
    void MoveFinger(glm::vec2 screenPoint);
    /// Presses on `fromPath`, moves in `kDragSteps` frames to the centre of `toPath` or to
    /// `screenPoint` (pixels, origin bottom-left), and releases there.
    void Drag(const std::string& fromPath, const std::string& toPath);
    void Drag(const std::string& fromPath, glm::vec2 screenPoint);

    /// Taps a text field (an `InputField` on the element), then types `text` as keyboard
    /// input, one character a frame. Throws when the tap does not give the field the keyboard.
    void Type(const std::string& path, const std::string& text);

    /// Plays the application going to the background (`paused`) or coming back, as the
    /// window reports it (`World::SetApplicationPaused`); no frame runs.
    void SetApplicationPaused(bool paused);

    /// Runs headless frames of 1/64 s.
    void Advance(double seconds);
    void Frames(int count);
    /// Runs frames (at least one) until `Automation::IsIdle`; throws when still busy after
    /// `maxSeconds` of game time.
    void UntilIdle(double maxSeconds = kDefaultIdleSeconds);
    /// Renders the current frame offscreen and writes it as PNG to `file`, as given.
    void Shot(const std::string& file);
    /// `Shot` into the shot folder (`SetShotFolder`; by default the private folder, where
    /// the save file is), creating the folders it needs.
    void ShotInFolder(const std::string& name);
    void SetShotFolder(std::string folder) { shotFolder_ = std::move(folder); }
    /// With `skip`, `ShotInFolder` still checks the name but draws and writes nothing (timing
    /// a script without the cost of its screenshots).
    void SetShotsSkipped(bool skip) { skipShots_ = skip; }
    /// What is wrong with a shot's file name, or "": it must be a relative path that stays
    /// inside the shot folder (no "..", not absolute).
    static std::string CheckShotName(const std::string& name);

    bool IsActive(const std::string& path) const;
    /// The text shown by the object's text component.
    std::string TextOf(const std::string& path) const;
    std::string SceneName() const;
    /// True when a log line containing `fragment` was written since this player started.
    bool LogContains(const std::string& fragment) const;
    /// Where the finger is (pixels).
    glm::vec2 PointerPosition() const { return pointer_; }

private:
    /// The screen centre of an active element that nothing else covers.
    glm::vec2 TapPoint(const std::string& path) const;
    void MoveTo(glm::vec2 target);
    /// Resolves a PATH: the object, or null with `why` and `none` (true when nothing bears
    /// the path, false when it is ambiguous or malformed).
    GameObject* Resolve(const std::string& path, std::string& why, bool& none) const;
    /// The object a bare name names (the rules above), or null with `why` and `none`.
    GameObject* ResolveName(const std::string& name, std::string& why, bool& none) const;

    Engine& engine_;
    glm::vec2 pointer_{0.0f};
    bool pressed_ = false;
    std::vector<std::string> log_;
    int logListener_ = 0;
    std::string shotFolder_;
    bool skipShots_ = false;
};

}  // namespace veyra
