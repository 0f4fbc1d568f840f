#pragma once
/// A linear fade of one value, run on the tween library and awaited by a timed routine.
///
///     Routine Cover() {
///         co_await FadeValue(0.0f, 1.0f, 2.0f, BindWeak(this, &Fader::SetAlpha), gameObject());
///         LoadNextScene();  // the first frame after the one that showed 1
///     }
///
/// It steps like a per-frame loop started where it is awaited: `from` is set at once,
/// the first step (one frame time in) lands in the next frame, and `to` is set exactly in
/// the frame whose clock reaches `seconds`; with 1/64 s frames and 2 s that is frame 128,
/// each frame n showing from + (to - from) x n / 128. The routine resumes in the frame
/// after that. `seconds` <= 0 sets `to` at once and ends.
///
/// The tween is linked to `link` (it stops silently when that object goes) and dies with
/// the routine when the routine is stopped; the routine then ends too.
///
/// @warning The end is seen one frame late when `seconds` is not a whole number of frames:
/// `to` still shows in the frame that passes `seconds`, but the routine resumes in the next.

#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace veyra {

namespace detail {
/// Kills the tween when the routine that awaits it ends or is stopped.
class KillTweenOnExit {
public:
    explicit KillTweenOnExit(Tween tween) : tween_(std::move(tween)) {}
    KillTweenOnExit(const KillTweenOnExit&) = delete;
    KillTweenOnExit& operator=(const KillTweenOnExit&) = delete;
    ~KillTweenOnExit() { tween_.Kill(); }

private:
    Tween tween_;
};
}  // namespace detail

template <TweenValue T>
Routine FadeValue(T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set, const Object* link) {
    if (seconds <= 0.0f) {
        set(to);
        co_return;
    }
    set(from);
    ObjRef linked(const_cast<Object*>(link));
    // A tween made in the routine phase is first advanced in this frame's tween phase, so
    // it starts one frame on, wherever the routine itself was started.
    co_await NextFrame();
    if (link && !linked) co_return;
    Tween tween = Tween::To<T>([from] { return from; }, std::move(set), to, seconds);
    tween.SetEase(Ease::Linear).SetLink(linked.Get());
    const detail::KillTweenOnExit stop(tween);
    WaitUntil finished([tween] { return !tween.IsActive(); });
    co_await finished;
}

}  // namespace veyra
