#pragma once
/// Sequences: tweens, intervals and callbacks laid out on one timeline.
///
///     Sequence::Create()
///         .Append(slideIn)                  // 0.0 .. 0.5
///         .Join(fadeIn)                     // with slideIn
///         .AppendInterval(1.0f)             // 0.5 .. 1.5
///         .AppendCallback([&] { Ring(); })  // at 1.5
///         .Append(slideOut)                 // 1.5 .. 2.0
///         .SetLink(panel);
///
/// A tween placed in a sequence belongs to it: the sequence alone advances it. A nested
/// tween reads its start value when the sequence first reaches it, in the first loop, so
/// two appended tweens on the same value chain (the second starts where the first ended).
/// Restart loops reuse the values read then: at each restart the nested tweens are put back
/// to their start values (latest first, so the earliest wins) and play again.
///
/// Within one update, items run in timeline order (ties in the order they were added):
/// a callback at time t runs after every tween that ends by t has landed.

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace veyra {

/// A handle to a sequence.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;

    /// A new empty sequence, registered with the current TweenManager.
    static Sequence Create();

    /// Places `tween` at the end of the timeline.
    /// @warning The tween must be fresh: never advanced, in no other sequence. Layout calls
    /// on a sequence that has already been advanced are refused with an error.
    template <class H>
    Sequence& Append(const TweenHandle<H>& tween) {
        return Place(Placement::Append, 0.0f, tween.Node());
    }
    /// Places `tween` at the start of the tween placed last (by Append, Join or Insert).
    template <class H>
    Sequence& Join(const TweenHandle<H>& tween) {
        return Place(Placement::Join, 0.0f, tween.Node());
    }
    /// Places `tween` at `time` seconds; the sequence grows to hold it.
    template <class H>
    Sequence& Insert(float time, const TweenHandle<H>& tween) {
        return Place(Placement::Insert, time, tween.Node());
    }
    /// Adds `seconds` of nothing at the end.
    Sequence& AppendInterval(float seconds);
    /// Calls `fn` at the end of the timeline as it is now.
    Sequence& AppendCallback(std::function<void()> fn);
    /// Calls `fn` at `time` seconds.
    Sequence& InsertCallback(float time, std::function<void()> fn);

    /// Plays `count` loops (-1 = endless). Sequences only restart: another type logs a
    /// warning and restarts.
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart);

    /// The length of one loop, in seconds.
    float Duration() const;

private:
    enum class Placement { Append, Join, Insert };
    explicit Sequence(std::shared_ptr<detail::TweenCore> node) : TweenHandle(std::move(node)) {}
    Sequence& Place(Placement placement, float time, const std::shared_ptr<detail::TweenCore>& tween);
    bool CanEdit(const char* what) const;
};

}  // namespace veyra
