#pragma once
/// The node behind every tween handle: timing, loops, callbacks and aliveness.
///
/// Game code uses the handles (`Tween`, `Sequence`); this header is for the tween library.
///
/// Timing: a node's clock `elapsed` counts from its first advance and includes its delay.
/// The node waits until `elapsed` reaches the delay, then starts (reads its start values),
/// then plays `loops` loops of `LoopDuration()` seconds each. A position within
/// `kTimeEpsilon` of a boundary counts as on it, so frame times that sum to a boundary
/// with float rounding (50 frames of 0.02 s) land on it.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace veyra::detail {

/// Positions this close to a boundary (delay end, loop end, sequence item) count as on it.
constexpr double kTimeEpsilon = 1e-5;

class TweenCore {
public:
    enum class State { Active, Complete, Killed };

    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- options (set through the handles) ----
    float delay = 0.0f;
    int loops = 1;  ///< -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;  ///< value tweens: end = start + end
    bool ignoreTimeScale = false;  ///< top-level nodes: advanced by unscaled time
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    const void* target = nullptr;
    ObjRef link;                 ///< aliveness link (SetLink)
    ObjRef targetObject;         ///< aliveness link of an Object target (SetTarget(Object*))
    bool hasLink = false;
    bool hasTargetObject = false;
    TweenCore* owner = nullptr;  ///< the sequence that owns this node, if any

    // ---- state ----
    bool IsActive() const { return state_ == State::Active; }
    bool IsComplete() const { return state_ == State::Complete; }
    bool IsKilled() const { return state_ == State::Killed; }
    /// True once the delay is over and start values were read.
    bool HasStarted() const { return started_; }
    /// True once the node was advanced at least once.
    bool HasRun() const { return ran_; }
    /// False once a linked object (SetLink or an Object target) is destroying or gone.
    bool LinksAlive() const;

    /// The length of one loop, in seconds.
    virtual double LoopDuration() const = 0;
    /// Delay plus every loop; only meaningful for finite loops.
    double FullDuration() const;

    /// Advances the clock by `dt` (top-level nodes).
    void Advance(double dt);
    /// Moves the clock to `time` (from the first advance, delay included) and applies it.
    /// May complete the node (end values, then OnUpdate, then OnComplete) or kill it silently
    /// when a link died.
    void GoTo(double time);
    /// Jumps to the end (of the last loop; of the current loop when endless) and completes.
    void CompleteNow();
    /// Stops for good: first jumps to the end and completes when `complete`, else silently.
    /// A killed node stays dead even inside a restarting sequence.
    void Kill(bool complete = false);
    /// Back to time zero with start values applied, keeping the start values already read.
    /// Used by a restarting sequence.
    void Rewind();
    /// Calls `fn` on every node nested in this one (sequences), depth first.
    virtual void ForEachNested(const std::function<void(const std::shared_ptr<TweenCore>&)>& fn) const {
        (void)fn;
    }

protected:
    /// Reads start values (once, when the delay is over).
    virtual void Startup() = 0;
    /// Applies loop `loop` at `local` seconds into it.
    virtual void Render(int loop, double local) = 0;
    /// Applies the exact end of `loopsDone` full loops.
    virtual void RenderEnd(int loopsDone) = 0;
    /// Applies time zero (start values); only called once started.
    virtual void RenderRewind() = 0;

private:
    void Finish(int loopsDone);
    bool CheckLinks();

    State state_ = State::Active;
    bool started_ = false;
    bool ran_ = false;
    bool killRequested_ = false;
    double elapsed_ = 0.0;
    int loopIndex_ = 0;
};

}  // namespace veyra::detail
