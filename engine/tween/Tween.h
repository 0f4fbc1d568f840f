#pragma once
/// Value tweens: animate any float or glm vector through a getter and a setter.
///
///     Tween::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f)
///         .SetEase(Ease::InOutSine)
///         .SetLink(owner)
///         .OnComplete([&] { ShowHint(); });
///
/// The start value is read from the getter when the tween starts (after its delay). On
/// completion the setter receives exactly the end value. Angles are plain floats and play
/// linearly: 0 to 720 passes through 360.

#include <functional>
#include <type_traits>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace veyra {

/// A handle to a value tween, and the tween library's static entry points.
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

    /// Tweens from the getter's value to `endValue` over `duration` seconds.
    /// T is deduced from `endValue`; write `10.0f`, not `10`.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        auto node = std::make_shared<detail::TweenerCore<T>>(std::move(getter), std::move(setter), endValue, duration);
        TweenManager::Current().Add(node);
        return Tween(std::move(node));
    }

    /// Calls `fn` after `delay` seconds. It has no target and no link, so it always fires
    /// unless killed through its handle.
    static Tween DelayedCall(float delay, std::function<void()> fn);

    /// The curve (default `kDefaultEase`).
    Tween& SetEase(Ease ease) {
        if (node_) node_->ease = ease;
        return *this;
    }
    /// The end value counts from the start value: end = start + endValue.
    /// @warning No effect once the tween has started.
    Tween& SetRelative(bool relative = true) {
        if (node_ && !node_->HasStarted()) node_->relative = relative;
        return *this;
    }

    using TweenHandle<Tween>::Kill;
    /// Kills every live tween with this target (see `TweenManager::Kill`); returns how many.
    static int Kill(const void* target, bool complete = false);
    /// The same for an Object target (matches `SetTarget(const Object*)`).
    static int Kill(const Object* target, bool complete = false);
    /// Kills every tween, silently.
    static void KillAll();
    /// True while a live tween has this target.
    static bool IsTweening(const void* target);
    static bool IsTweening(const Object* target);
    /// Live top-level tweens.
    static int ActiveCount();

private:
    explicit Tween(std::shared_ptr<detail::TweenCore> node) : TweenHandle(std::move(node)) {}
};

}  // namespace veyra
