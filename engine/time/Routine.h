#pragma once
/// Timed routines: C++20 coroutines owned by a component.
///
///     Routine Blink(Image* image) {
///         co_await WaitSeconds(0.5f);
///         image->SetEnabled(false);
///         co_await NextFrame();
///     }
///     StartRoutine(Blink(image));
///
/// Guarantees:
/// - `StartRoutine` runs the routine at once, up to its first wait.
/// - A waiting routine resumes once per frame at most, in the routine phase after `Update`
///   (`EndOfFrame` waits resume after rendering instead), never in the frame it began waiting.
/// - `WaitSeconds(t)` resumes in the first frame whose clock time is at or past start + t
///   (game time, scaled).
/// - A routine stops silently, never to resume, when its owner's object is deactivated in
///   hierarchy or destroyed, or on `StopRoutine`/`StopAllRoutines`. Disabling the owning
///   component alone does not stop it.
/// - `co_await OtherRoutine()` runs the inner routine to its end first (same owner).
///
/// @warning A routine's locals die with it when it is stopped: never keep pointers into them.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace veyra {

class Component;
struct RoutineState;

/// The coroutine type of a timed routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

/// Identifies a started routine, for `StopRoutine`. Zero is "none".
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

/// The bookkeeping of one started routine (its frames and what it waits for).
struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    std::vector<Routine::Handle> stack;  ///< root first, innermost last
    WaitKind wait = WaitKind::None;
    double resumeTime = 0.0;
    int waitFrame = 0;
    std::function<bool()> until;
    bool blocking = false;  ///< counts as "busy" for the automation's until-idle
    bool finished = false;
    bool running = false;        ///< inside resume() right now
    bool stopRequested = false;  ///< stopped while running: freed once it suspends
};

/// Waits `seconds` of game time.
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until `predicate` is true, checked once per frame from the next frame on.
/// @warning With GCC 12, `co_await WaitUntil([handle] {...})` destroys the lambda more
/// than once when its captures have destructors (a shared handle is released twice and
/// its object freed early). Make the awaitable a named local first and await that.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Runs every started routine. The engine owns one.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// The scheduler of the running engine. @warning Throws `NoEngineError` when none runs.
    static RoutineScheduler& Current();

    /// Starts `routine` owned by `owner` and runs it to its first wait.
    RoutineId Start(Component* owner, Routine routine, bool blocking = false);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    /// Resumes what waits for a time, a frame or a condition.
    void ResumeFrame();
    /// Resumes what waits for the end of the frame.
    void ResumeEndOfFrame();
    /// Routines not yet finished or stopped.
    size_t RunningCount() const;
    bool AnyBlocking() const;
    bool IsRunning(RoutineId id) const;
    void Clear();

private:
    void Run(RoutineState& state);
    void Finish(RoutineState& state);
    bool OwnerAlive(const RoutineState& state) const;
    void Compact();

    std::vector<RoutineState*> states_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    RoutineScheduler* previous_;
};

}  // namespace veyra
