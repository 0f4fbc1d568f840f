#pragma once
/// Per-frame pointer and keyboard state (Unity-style static `Input`).
///
/// Positions are in screen pixels, origin bottom-left, y up (converted from SDL here, once).
/// The mouse acts as the one finger: a held left button is one touch with fingerId 0.
/// Real touch events work too; with `multiTouchEnabled` off only the first finger counts.
///
/// Events (from the window's pump or injected by tests) queue up and take effect when the
/// next frame's input state begins: at the first query in a new engine frame, or at an
/// explicit `BeginFrame()`. Beginning a frame turns last frame's touches into Stationary,
/// drops those that ended, clears the per-frame button edges, typed text and backspace,
/// then applies the queued events in order. A press and release that land in the same
/// frame are seen as Began in that frame and Ended in the next, so nothing is lost.
///
/// @warning The state is process-wide. Tests that inject start with `Input::Reset()`.

#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace veyra {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId;
    glm::vec2 position;       ///< pixels, origin bottom-left
    glm::vec2 deltaPosition;  ///< movement since the previous frame
    TouchPhase phase;
};

class Input {
public:
    /// Touches this frame, including those that ended this frame.
    static int TouchCount();
    /// Touch `i` (0 ≤ i < TouchCount()); out of range gives a Canceled touch at the origin.
    static Touch GetTouch(int i);
    /// Last known pointer position (mouse, or the first finger).
    static glm::vec2 MousePosition();
    /// Button `b` (0 = left/finger, 1 = right, 2 = middle) went down this frame.
    static bool GetMouseButtonDown(int b);
    static bool GetMouseButton(int b);
    /// Button `b` went up this frame.
    static bool GetMouseButtonUp(int b);
    /// When false (the game's setting), a second finger is ignored until the first lifts.
    static bool multiTouchEnabled;
    /// UTF-8 text typed this frame (SDL text input).
    static const std::string& TypedText();
    static bool BackspacePressed();

    // ---- test and automation seam (and what the window's event pump calls) ----
    /// Moves the one pointer (the mouse's left button, as a touch) to `position`, pressed
    /// or not: a press begins a touch, a move while pressed moves it, a release ends it.
    static void InjectPointer(glm::vec2 position, bool down);
    static void InjectText(const std::string& text);
    static void InjectBackspace();
    /// A touch-screen finger event (`fingerId` as the device numbers it).
    static void InjectFinger(int fingerId, glm::vec2 position, bool down);
    /// A mouse button other than the left one (the left one is the pointer).
    static void InjectButton(int b, bool down);
    /// Feeds one SDL event (mouse, finger, text, backspace). `windowPoints` is the window's
    /// size in SDL's mouse units; positions are scaled to `Screen` pixels and flipped to
    /// origin bottom-left. Returns true when the event was input. Mouse events that SDL
    /// makes up from touches are dropped (the finger events already count).
    static bool HandleEvent(const SDL_Event& event, glm::vec2 windowPoints);
    /// Starts a new frame of input state now (see above). Called without a running engine
    /// (plain unit tests), it is the only thing that moves the state on.
    static void BeginFrame();
    /// Forgets every touch, button, queued event and typed text.
    static void Reset();
};

}  // namespace veyra
