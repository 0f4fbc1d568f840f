/*
 * Runs coroutines in steps on behalf of an owning component. Each started routine has one heap
 * record with its chain of frames and its current wait: `Run` resumes the innermost frame, an
 * awaitable writes the next wait into the record, and the two resume passes test that wait later.
 * Awaiting another routine pushes its frame on the chain; its end pops it and continues the
 * awaiting one in the same step. Finishing a suspended routine frees its frames at once, but the
 * record stays for `Compact` or `Clear` to delete.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/NoEngine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace veyra {
namespace {
RoutineScheduler* g_current = nullptr;

RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
}  // namespace

// --- Routine ---------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // Nothing leaves this handler, so the coroutine goes on to its final suspend; a routine that
    // was awaiting this one continues as if it had returned normally.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        LogError("Exception in routine");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Back to the awaiting routine; its temporary `Routine` frees this frame.
        if (p.state && !p.state->stack.empty()) p.state->stack.pop_back();
        return p.parent;
    }
    // A root has nobody to return to: control goes back to `Run`, which sees the finished root
    // frame and frees it.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Shares the parent's record, so waits inside the child reach the scheduler. If A awaits B and B
// awaits C, the stack is A, B, C and `Run` resumes C. Returning the child's handle starts it at
// once, without waiting for a frame.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = StateOf(parent);
    child.parent = parent;
    if (child.state) child.state->stack.push_back(handle_);
    return handle_;
}

// --- Awaitables -------------------------------------------------------------------------

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = StateOf(h);
    if (!s) return;
    // Begun at clock 10.0 with 0.5 seconds, this is due from 10.5. Even a wait of 0 lasts until a
    // later frame, because `ResumeFrame` also checks `waitFrame`.
    s->wait = WaitKind::Seconds;
    s->resumeTime = Time::Now() + seconds;
    s->waitFrame = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = StateOf(h);
    if (!s) return;
    s->wait = WaitKind::NextFrame;
    s->waitFrame = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = StateOf(h);
    if (!s) return;
    s->wait = WaitKind::EndOfFrame;
    s->waitFrame = Time::FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = StateOf(h);
    if (!s) return;
    s->wait = WaitKind::Until;
    s->until = std::move(predicate);
    s->waitFrame = Time::FrameCount();
}

// --- Scheduler --------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler() : previous_(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    // Cleared while this scheduler is still current, since destructors of routine locals may ask
    // for it. Nested schedulers must go in reverse order of creation for `previous_` to be right.
    Clear();
    g_current = previous_;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!g_current) throw NoEngineError("RoutineScheduler::Current");
    return *g_current;
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, bool blocking) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    if (!owner || !owner->gameObject()->ActiveInHierarchy() || owner->IsDestroying()) {
        LogWarning("Routine couldn't be started because the object is inactive or destroyed");
        root.destroy();
        return {};
    }
    // On the heap so that its address holds when `states_` grows; promises and `Run` keep pointing
    // at it.
    auto* state = new RoutineState;
    state->id = nextId_++;
    state->owner = owner;
    state->blocking = blocking;
    state->stack.push_back(root);
    root.promise().state = state;
    states_.push_back(state);
    RoutineId id{state->id};
    Run(*state);
    return id;
}

void RoutineScheduler::Run(RoutineState& state) {
    state.wait = WaitKind::None;
    // Routines can start others, so this nests; `Compact` deletes nothing until it is back at 0.
    ++depth_;
    state.running = true;
    state.stack.back().resume();
    state.running = false;
    --depth_;
    if (state.stopRequested || state.stack.empty() || state.stack.front().done()) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    if (state.running) {
        // Stopped from inside itself: free the frames once it suspends.
        state.stopRequested = true;
        return;
    }
    // Set before the frames go, so a local's destructor that stops this same routine returns at
    // once.
    state.finished = true;
    // Destroying the root frame destroys any inner frames it is awaiting.
    if (!state.stack.empty()) state.stack.front().destroy();
    state.stack.clear();
    state.until = nullptr;
}

bool RoutineScheduler::OwnerAlive(const RoutineState& state) const {
    Component* owner = state.owner.Get();
    return owner && !owner->IsDestroying() && owner->gameObject()->ActiveInHierarchy();
}

void RoutineScheduler::Stop(RoutineId id) {
    for (RoutineState* s : states_)
        if (s->id == id.value) Finish(*s);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (RoutineState* s : states_)
        if (!s->finished && s->owner.Get() == owner) Finish(*s);
}

void RoutineScheduler::ResumeFrame() {
    const int frame = Time::FrameCount();
    const double now = Time::Now();
    const size_t count = states_.size();  // routines started now wait for the next frame
    // Indexed, because a resumed routine may start another and make `states_` reallocate.
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (s.finished) continue;
        if (!OwnerAlive(s)) {
            Finish(s);
            continue;
        }
        // A wait begun in frame 7 is skipped in frame 7 and tested from frame 8 on.
        if (s.waitFrame >= frame) continue;
        bool ready = false;
        switch (s.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds: ready = now >= s.resumeTime; break;
            case WaitKind::Until: ready = !s.until || s.until(); break;
            case WaitKind::EndOfFrame: break;
        }
        if (ready) Run(s);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const int frame = Time::FrameCount();
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *states_[i];
        if (s.finished || s.wait != WaitKind::EndOfFrame) continue;
        if (!OwnerAlive(s)) {
            Finish(s);
            continue;
        }
        // A wait begun during this very phase resumes at the next frame's end.
        if (s.waitFrame > frame) continue;
        s.waitFrame = frame + 1;  // guards against a second resume this phase
        Run(s);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    // Deleting inside the predicate works because `remove_if` tests each pointer once and the
    // leftovers are erased unread. Survivors keep their order, so routines resume in the order
    // they were started.
    auto dead = std::remove_if(states_.begin(), states_.end(), [](RoutineState* s) {
        if (!s->finished) return false;
        delete s;
        return true;
    });
    states_.erase(dead, states_.end());
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(states_.begin(), states_.end(), [](RoutineState* s) { return !s->finished; });
}

bool RoutineScheduler::AnyBlocking() const {
    return std::any_of(states_.begin(), states_.end(), [](RoutineState* s) { return !s->finished && s->blocking; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](RoutineState* s) { return s->id == id.value && !s->finished; });
}

// Does not look at `depth_` as `Compact` does, so call it only while no routine is running.
void RoutineScheduler::Clear() {
    for (RoutineState* s : states_) {
        Finish(*s);
        delete s;
    }
    states_.clear();
}

}  // namespace veyra
