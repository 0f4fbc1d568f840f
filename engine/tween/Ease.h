#pragma once
/// Easing curves: how a tween's progress maps to its value's progress.
///
/// Every curve maps [0,1] onto a curve that starts exactly at 0 and ends exactly at 1.
/// Back and Elastic overshoot in between (values below 0 or above 1).

#include <optional>
#include <span>
#include <string_view>

namespace veyra {

/// The easing curves, addressed by the same names in code and in scene files.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The curve of a tween that names none. This is the only place that decides it.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for progress `t`. `t` is clamped to [0,1]; `Evaluate(e, 0) == 0` and
/// `Evaluate(e, 1) == 1` exactly for every curve.
float Evaluate(Ease ease, float t);

/// The curve with exactly this name ("OutQuad"), or nothing. Names are case-sensitive.
std::optional<Ease> EaseFromName(std::string_view name);

/// The name of a curve, as `EaseFromName` reads it.
std::string_view EaseName(Ease ease);

/// One curve and its name.
struct EaseEntry {
    Ease ease;
    std::string_view name;
};

/// Every curve with its name, in declaration order.
std::span<const EaseEntry> AllEases();

}  // namespace veyra
