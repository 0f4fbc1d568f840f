#pragma once
/// The node of a value tween: animates one value through a getter and a setter.

#include <concepts>
#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/TweenCore.h"

namespace veyra {

/// A value a tween can animate: float (also euler angles, played linearly past 360),
/// glm::vec2, glm::vec3, glm::vec4 (colours).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
                     std::same_as<T, glm::vec4>;

namespace detail {

template <TweenValue T>
class TweenerCore final : public TweenCore {
public:
    TweenerCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), endInput_(endValue), duration_(duration) {}

    double LoopDuration() const override { return duration_ > 0.0f ? duration_ : 0.0; }

protected:
    void Startup() override {
        start_ = getter_ ? getter_() : T{};
        end_ = relative ? start_ + endInput_ : endInput_;
        delta_ = end_ - start_;
    }

    void Render(int loop, double local) override {
        float progress = static_cast<float>(local / LoopDuration());
        if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
        const float eased = Evaluate(ease, progress);
        if (loopType == LoopType::Incremental) {
            Set(start_ + delta_ * (static_cast<float>(loop) + eased));
        } else {
            Set(eased == 1.0f ? end_ : start_ + delta_ * eased);
        }
    }

    void RenderEnd(int loopsDone) override {
        // Exact values: later code compares them with ==.
        switch (loopType) {
            case LoopType::Restart: Set(end_); break;
            case LoopType::Yoyo: Set(loopsDone % 2 == 0 ? start_ : end_); break;
            case LoopType::Incremental:
                Set(loopsDone == 1 ? end_ : start_ + delta_ * static_cast<float>(loopsDone));
                break;
        }
    }

    void RenderRewind() override { Set(start_); }

private:
    void Set(const T& value) {
        if (setter_) setter_(value);
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endInput_;
    T start_{};
    T end_{};
    T delta_{};
    float duration_;
};

}  // namespace detail
}  // namespace veyra
