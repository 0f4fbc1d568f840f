#pragma once
/// Runs every tween: one instance, owned by the engine, advances them once per frame.

#include <memory>
#include <vector>

namespace veyra {

namespace detail {
class TweenCore;
}

/// Advances the live tweens.
///
/// Frame rules:
/// - `Update(dt)` advances every live tween by `dt`, in creation order.
/// - A tween created outside `Update` is advanced by the next `Update`, by that frame's full dt.
/// - A tween created during `Update` (in a callback) is first advanced by the next `Update`.
/// - Time accumulates in double precision, so a 1 s tween with dt = 1/64 completes on
///   exactly the 64th update.
/// - A killed tween is dropped at the end of the `Update` that sees it, wherever it was
///   killed from (its own callbacks included).
///
/// Tweens register with `Current()` when they are made.
class TweenManager {
public:
    TweenManager() = default;
    /// Kills every tween still registered here, without callbacks.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The instance tweens register with: the one set with `SetCurrent`, else a default one.
    static TweenManager& Current();
    /// Makes `manager` current; null restores the default instance.
    /// @warning The owner must reset it (or destroy the manager, which resets it) before
    /// the manager dies.
    static void SetCurrent(TweenManager* manager);

    /// Advances every live tween by `dt` seconds (negative counts as zero).
    /// @warning Not re-entrant: a call from inside a tween callback is refused with an error.
    /// `unscaledDt` advances the tweens set to ignore the time scale (negative: `dt`).
    void Update(float dt, float unscaledDt = -1.0f);

    /// Kills every tween at once, without completing them and without callbacks.
    void Clear();

    /// Kills every live tween with this target, nested ones included; with `complete` they
    /// first jump to their end values and run OnComplete. Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    /// True while a live tween (nested ones included) has this target.
    bool IsTweening(const void* target) const;
    /// Live top-level tweens (a sequence counts once, its nested tweens not at all).
    int ActiveCount() const;

    /// Registers a new node; the tween factories call this.
    void Add(std::shared_ptr<detail::TweenCore> node);

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace veyra
