/*
 * Drives one node from its clock: `GoTo` waits out the delay, starts the node once, then either
 * renders a position inside a loop or finishes. Callbacks and getters may kill the node midway, so
 * the state is checked again after each of them before anything more is applied.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veyra::detail {
namespace {
bool Alive(const ObjRef& ref) {
    const Object* object = ref.Get();
    return object != nullptr && !object->IsDestroying();
}
}  // namespace

bool TweenCore::LinksAlive() const {
    return (!hasLink || Alive(link)) && (!hasTargetObject || Alive(targetObject));
}

bool TweenCore::CheckLinks() {
    if (LinksAlive()) return true;
    Kill();
    return false;
}

double TweenCore::FullDuration() const {
    // Delay 0.5 with three loops of 2 s gives 6.5; an endless node counts as one loop.
    return static_cast<double>(delay) + LoopDuration() * std::max(loops, 1);
}

void TweenCore::Advance(double dt) {
    if (!IsActive()) return;
    GoTo(elapsed_ + std::max(dt, 0.0));
}

void TweenCore::GoTo(double time) {
    if (!IsActive() || !CheckLinks()) return;
    ran_ = true;
    elapsed_ = time;
    if (time < static_cast<double>(delay) - kTimeEpsilon) return;
    if (!started_) {
        started_ = true;
        Startup();
        if (!IsActive()) return;  // a getter killed us
    }
    const double position = std::max(0.0, time - static_cast<double>(delay));
    const double loopDuration = LoopDuration();
    // A zero-length tween completes as soon as it starts, even when endless.
    if (loopDuration <= 0.0) return Finish(std::max(loops, 1));
    if (loops >= 0 && position >= loopDuration * loops - kTimeEpsilon) return Finish(loops);

    // The epsilon can round up into the next loop: at 0.999995 with 0.5 s loops, `loop` is 2 and
    // the local time is -0.000005, which the clamp lifts to 0.
    const double loop = std::floor((position + kTimeEpsilon) / loopDuration);
    loopIndex_ = loop > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(loop);
    const double local = std::clamp(position - loop * loopDuration, 0.0, loopDuration);
    Render(loopIndex_, local);
    if (IsActive() && onUpdate) onUpdate();
}

void TweenCore::CompleteNow() {
    if (!IsActive() || !CheckLinks()) return;
    ran_ = true;
    if (!started_) {
        started_ = true;
        Startup();
        if (!IsActive()) return;
    }
    // An endless node ends with the loop it is in: at index 2 it finishes as three loops done.
    Finish(loops >= 0 ? std::max(loops, 1) : loopIndex_ + 1);
}

void TweenCore::Finish(int loopsDone) {
    RenderEnd(loopsDone);
    if (!IsActive()) return;  // a callback inside (a sequence's) killed us
    if (onUpdate) onUpdate();
    if (!IsActive()) return;
    // Set before OnComplete runs, so the callback reads the node as complete and a `Kill(true)`
    // inside it cannot finish it twice.
    state_ = State::Complete;
    // Copy: the callback may replace it or drop the last handle to this node.
    if (onComplete) {
        const auto callback = onComplete;
        callback();
    }
}

void TweenCore::Kill(bool complete) {
    // Recorded apart from the state, because a node killed with `complete` ends as Complete and
    // `Rewind` must still refuse to revive it.
    killRequested_ = true;
    if (complete) CompleteNow();
    if (state_ == State::Active) state_ = State::Killed;
    // Nested tweens die with their sequence, so their handles read dead too.
    ForEachNested([](const std::shared_ptr<TweenCore>& nested) { nested->Kill(); });
}

void TweenCore::Rewind() {
    if (killRequested_ || IsKilled() || !CheckLinks()) return;
    state_ = State::Active;
    elapsed_ = 0.0;
    loopIndex_ = 0;
    if (started_) RenderRewind();
}

}  // namespace veyra::detail
