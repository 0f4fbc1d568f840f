/*
 * Turns mouse, finger, button and text events into per-frame state. HandleEvent and the Inject
 * methods only append to a queue in the shared State; queries go through Synced, which calls
 * BeginFrame when the engine's frame count has moved. BeginFrame ages the old touches and buttons,
 * then Apply replays the queue through Press, Move, Lift and the two button helpers. The mouse and
 * the fingers share one touch list, whose first entry also drives the pointer and the left button.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"

namespace veyra {

bool Input::multiTouchEnabled = true;

namespace {

constexpr int64_t kMouseSource = std::numeric_limits<int64_t>::min();  ///< the left button
constexpr int kButtons = 3;

struct TrackedTouch {
    Touch touch;
    int64_t source;           ///< kMouseSource or the device's finger id
    glm::vec2 frameStart;     ///< position at the start of this frame (for the delta)
    bool endPending = false;  ///< lifted in the frame it began: ends next frame
    glm::vec2 endPosition{0.0f};
};

struct Button {
    bool held = false;
    bool down = false;
    bool up = false;
    bool upPending = false;  ///< released in the frame it went down
};

enum class EventKind { Pointer, FingerDown, FingerMove, FingerUp, ButtonDown, ButtonUp, Text, Backspace };

struct Event {
    EventKind kind;
    int64_t source = 0;
    glm::vec2 position{0.0f};
    bool down = false;
    int button = 0;
    std::string text{};
};

struct State {
    std::vector<TrackedTouch> touches;  ///< in the order they began
    std::set<int64_t> ignored;          ///< fingers refused while multi-touch is off
    Button buttons[kButtons];
    glm::vec2 pointer{0.0f};
    std::string typed;
    bool backspace = false;
    std::vector<Event> queue;
    int syncedFrame = 0;
};

State& S() {
    static State s;
    return s;
}

// The pointer aims into the touches vector, so it is good only until a touch is added or erased. A
// touch that ended this frame is still found.
TrackedTouch* FindSource(int64_t source) {
    for (auto& t : S().touches)
        if (t.source == source) return &t;
    return nullptr;
}

bool IsLive(const TrackedTouch& t) {
    return t.touch.phase != TouchPhase::Ended && t.touch.phase != TouchPhase::Canceled && !t.endPending;
}

// Compares addresses, so t must be an element of the touches vector and not a copy. Once the first
// touch is erased, the next oldest becomes primary.
bool IsPrimary(const TrackedTouch& t) { return &S().touches.front() == &t; }

// Takes the lowest id no tracked touch uses: with 0 and 2 in use the next touch gets 1. An ended
// touch keeps its id until BeginFrame erases it.
int FreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().touches.begin(), S().touches.end(),
                                [id](const TrackedTouch& t) { return t.touch.fingerId == id; });
        if (!used) return id;
    }
}

void PressButton(int b) {
    Button& button = S().buttons[b];
    if (button.held) return;
    button.held = true;
    button.down = true;
}

// A release in the press's own frame leaves held set, so that GetMouseButton still reports the
// press; the next BeginFrame clears held and sets up. A release without a press does nothing.
void ReleaseButton(int b) {
    Button& button = S().buttons[b];
    if (!button.held || button.upPending) return;
    if (button.down) {
        button.upPending = true;  // held for this frame, up in the next
        return;
    }
    button.held = false;
    button.up = true;
}

void Press(int64_t source, glm::vec2 position) {
    if (FindSource(source) || S().ignored.count(source)) return;
    auto& touches = S().touches;
    if (!Input::multiTouchEnabled && std::any_of(touches.begin(), touches.end(), IsLive)) {
        S().ignored.insert(source);  // a second finger: ignored until it lifts
        return;
    }
    TrackedTouch t;
    t.touch = {FreeFingerId(), position, glm::vec2(0.0f), TouchPhase::Began};
    t.source = source;
    t.frameStart = position;
    touches.push_back(t);
    // Must follow push_back, because IsPrimary looks for the stored element.
    if (IsPrimary(touches.back())) {
        S().pointer = position;
        PressButton(0);
    }
}

void Move(int64_t source, glm::vec2 position) {
    TrackedTouch* t = FindSource(source);
    if (!t || !IsLive(*t)) return;
    t->touch.position = position;
    // A move in the frame of the press changes the position only, since overwriting Began would
    // hide the start of the touch. Later deltas count from frameStart: moves from x 10 to 14 to 20
    // in one frame give 10, and a return to 10 gives Stationary.
    if (t->touch.phase != TouchPhase::Began) {
        t->touch.deltaPosition = position - t->frameStart;
        t->touch.phase = t->touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    if (IsPrimary(*t)) S().pointer = position;
}

void Lift(int64_t source, glm::vec2 position) {
    if (S().ignored.erase(source)) return;
    TrackedTouch* t = FindSource(source);
    if (!t || !IsLive(*t)) return;
    if (IsPrimary(*t)) {
        S().pointer = position;
        ReleaseButton(0);
    }
    if (t->touch.phase == TouchPhase::Began) {
        t->endPending = true;
        t->endPosition = position;
        return;
    }
    t->touch.position = position;
    t->touch.deltaPosition = position - t->frameStart;
    t->touch.phase = TouchPhase::Ended;
}

void Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::Pointer: {
            TrackedTouch* t = FindSource(kMouseSource);
            bool isDown = t && IsLive(*t);
            // The event says whether the button is down, not that it changed, so the change is
            // worked out from the tracked touch. Motion with the button held also begins a touch
            // if none is tracked.
            if (e.down && !isDown && !t) Press(kMouseSource, e.position);
            else if (e.down) Move(kMouseSource, e.position);
            else if (isDown) Lift(kMouseSource, e.position);
            // A hovering mouse moves the pointer, but not while a finger is the first touch.
            if (S().touches.empty() || S().touches.front().source == kMouseSource) S().pointer = e.position;
            break;
        }
        case EventKind::FingerDown: Press(e.source, e.position); break;
        case EventKind::FingerMove: Move(e.source, e.position); break;
        case EventKind::FingerUp: Lift(e.source, e.position); break;
        case EventKind::ButtonDown: PressButton(e.button); break;
        case EventKind::ButtonUp: ReleaseButton(e.button); break;
        case EventKind::Text: S().typed += e.text; break;
        case EventKind::Backspace: S().backspace = true; break;
    }
}

/// Begins the engine's current frame once, at the first query in it.
State& Synced() {
    // Frames without a query begin nothing; their events stay queued and are applied together at
    // the next query.
    if (S().syncedFrame != Time::FrameCount()) Input::BeginFrame();
    return S();
}

void Queue(Event e) { S().queue.push_back(std::move(e)); }

}  // namespace

int Input::TouchCount() { return static_cast<int>(Synced().touches.size()); }

Touch Input::GetTouch(int i) {
    if (i < 0 || i >= TouchCount()) return {-1, glm::vec2(0.0f), glm::vec2(0.0f), TouchPhase::Canceled};
    return S().touches[i].touch;
}

glm::vec2 Input::MousePosition() { return Synced().pointer; }

bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && Synced().buttons[b].down; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && Synced().buttons[b].held; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && Synced().buttons[b].up; }

const std::string& Input::TypedText() { return Synced().typed; }
bool Input::BackspacePressed() { return Synced().backspace; }

void Input::InjectPointer(glm::vec2 position, bool down) {
    Queue({.kind = EventKind::Pointer, .position = position, .down = down});
}

void Input::InjectFinger(int fingerId, glm::vec2 position, bool down) {
    TrackedTouch* t = FindSource(fingerId);
    bool queuedDown = false;  // a down already waiting in the queue
    // The last queued down or up of this finger decides: two calls with down true before a frame
    // queue a FingerDown, then a FingerMove. The kind is checked because button and text events
    // carry source 0, which can also be a finger.
    for (const Event& e : S().queue)
        if (e.source == fingerId && (e.kind == EventKind::FingerDown || e.kind == EventKind::FingerUp))
            queuedDown = e.kind == EventKind::FingerDown;
    EventKind kind = !down ? EventKind::FingerUp : (t || queuedDown) ? EventKind::FingerMove : EventKind::FingerDown;
    Queue({.kind = kind, .source = fingerId, .position = position});
}

void Input::InjectButton(int b, bool down) {
    if (b <= 0 || b >= kButtons) return;  // the left button is the pointer
    Queue({.kind = down ? EventKind::ButtonDown : EventKind::ButtonUp, .button = b});
}

void Input::InjectText(const std::string& text) { Queue({.kind = EventKind::Text, .text = text}); }
void Input::InjectBackspace() { Queue({.kind = EventKind::Backspace}); }

void Input::BeginFrame() {
    State& s = S();
    s.syncedFrame = Time::FrameCount();
    // Erasing comes before the ageing below, so a touch that turns Ended there stays visible for
    // this frame.
    std::erase_if(s.touches, [](const TrackedTouch& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.frameStart = t.touch.position;
        t.touch.deltaPosition = glm::vec2(0.0f);
        t.touch.phase = TouchPhase::Stationary;
        // A tap pressed at x 10 and lifted at x 13 in one frame shows Began at 10, then Ended at
        // 13 with a delta of 3.
        if (t.endPending) {
            t.endPending = false;
            t.touch.position = t.endPosition;
            t.touch.deltaPosition = t.endPosition - t.frameStart;
            t.touch.phase = TouchPhase::Ended;
        }
    }
    for (auto& b : s.buttons) {
        b.down = false;
        b.up = false;
        if (b.upPending) {
            b.upPending = false;
            b.held = false;
            b.up = true;
        }
    }
    s.typed.clear();
    s.backspace = false;
    // Replayed last, so that new Began phases, button edges and text are not wiped by the clearing
    // above.
    std::vector<Event> queue;
    queue.swap(s.queue);
    for (const Event& e : queue) Apply(e);
}

void Input::Reset() {
    State& s = S();
    s = State{};
    // Marks the current frame as begun, so events injected right after a reset wait for the next
    // frame or an explicit BeginFrame.
    s.syncedFrame = Time::FrameCount();
}

bool Input::HandleEvent(const SDL_Event& e, glm::vec2 windowPoints) {
    const glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // With 800x600 points on a 1600x1200 screen the scale is 2, and the mouse at (100, 50) becomes
    // (200, 1100). The max keeps a zero window size from dividing by zero.
    const glm::vec2 scale = screen / glm::max(windowPoints, glm::vec2(1.0f));
    auto fromMouse = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * scale.x, screen.y - static_cast<float>(y) * scale.y);
    };
    auto fromFinger = [&](float x, float y) { return glm::vec2(x * screen.x, (1.0f - y) * screen.y); };
    auto finger = [&](EventKind kind) {
        Queue({.kind = kind, .source = static_cast<int64_t>(e.tfinger.fingerId),
               .position = fromFinger(e.tfinger.x, e.tfinger.y)});
        return true;
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            // The button state travels with the motion, so a touch whose release event never
            // arrived ends at the next motion.
            InjectPointer(fromMouse(e.motion.x, e.motion.y), (e.motion.state & SDL_BUTTON_LMASK) != 0);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) InjectPointer(fromMouse(e.button.x, e.button.y), down);
            else if (e.button.button == SDL_BUTTON_RIGHT) InjectButton(1, down);
            else if (e.button.button == SDL_BUTTON_MIDDLE) InjectButton(2, down);
            return true;
        }
        case SDL_FINGERDOWN: return finger(EventKind::FingerDown);
        case SDL_FINGERMOTION: return finger(EventKind::FingerMove);
        case SDL_FINGERUP: return finger(EventKind::FingerUp);
        case SDL_TEXTINPUT:
            InjectText(e.text.text);
            return true;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym != SDLK_BACKSPACE) return false;
            InjectBackspace();
            return true;
        default:
            return false;
    }
}

// Reset leaves multiTouchEnabled alone because it lives outside State, so it is restored here.
VEYRA_PROCESS_RESET(input) {
    Input::Reset();
    Input::multiTouchEnabled = true;
}

}  // namespace veyra
