/*
 * Maps linear progress to eased progress and translates between curves and their names. Evaluate
 * settles progress at or beyond the ends first, so its formulas see only values strictly between 0
 * and 1. The polynomial curves share three power helpers, and the bounce curves are built from
 * OutBounce. Name lookups read one constant table whose rows stand in enum order, checked at
 * compile time. No state is kept, so calls may come in any order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace veyra {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;          // overshoot of the Back curves
constexpr float kBackInOut = kBack * 1.525f;

// Row order matters, because EaseName indexes this table by the enum's numeric value. Dropping a
// row while the size stays 31 leaves a zeroed last entry, which reads as Linear and fails the
// check below.
constexpr std::array<EaseEntry, 31> kEases{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

// Table and enum must agree entry for entry.
constexpr bool TableMatchesEnum() {
    for (size_t i = 0; i < kEases.size(); ++i)
        if (static_cast<size_t>(kEases[i].ease) != i) return false;
    // The loop alone would accept a table cut short at its end, so the last row must also be
    // InOutBounce.
    return kEases.back().ease == Ease::InOutBounce;
}
static_assert(TableMatchesEnum());

// Joins four parabolas. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1/2.75. The others
// dip to 0.75, 0.9375 and 0.984375 and meet at 1: at t = 2/2.75 the second gives 7.5625 x
// (0.5/2.75)^2 + 0.75 = 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// The polynomial curves of degree n (Quad = 2 ... Quint = 5).
float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// The factor 2^(n-1) makes the halves meet: at t = 0.5 with n = 3 the first tends to 4 x 0.125 =
// 0.5 and the second gives 1 - 1/2 = 0.5.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact for every curve; Expo and Elastic would miss them otherwise.
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        // The root stays real only because `t` is already below 1 here.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
        // Dips below 0 early on: t = 0.5 gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            return t < 0.5f ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InElastic: {
            constexpr float c = 2.0f * kPi / 3.0f;
            // As t nears 1 the angle tends to -0.75 x 2pi/3 = -pi/2, so the sine tends to -1 and
            // the curve closes on 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2.0f * kPi / 3.0f;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
        }
        case Ease::InOutElastic: {
            constexpr float c = 2.0f * kPi / 4.5f;
            // At t = 0.5 the angle is -1.125 x 2pi/4.5 = -pi/2, so s is -1 and both halves meet at
            // 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * c);
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                            : (std::exp2(-20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which then plays as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const EaseEntry& entry : kEases)
        if (entry.name == name) return entry.ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge size_t, so the single comparison rejects both ends.
    const auto i = static_cast<size_t>(ease);
    return i < kEases.size() ? kEases[i].name : std::string_view{};
}

std::span<const EaseEntry> AllEases() { return kEases; }

}  // namespace veyra
