/*
 * Builds the delayed call from a node that applies no value and forwards the static calls to the
 * current manager. Handle and manager share the node, so dropping the handle does not cancel the
 * call.
 */
#include "engine/tween/Tween.h"

namespace veyra {
namespace {

/// A node with no value: waits out its delay, then completes.
class TimerCore final : public detail::TweenCore {
public:
    // Zero length makes `GoTo` finish the node on the first advance that reaches the delay, so
    // `Render` is never reached.
    double LoopDuration() const override { return 0.0; }

protected:
    void Startup() override {}
    void Render(int, double) override {}
    void RenderEnd(int) override {}
    void RenderRewind() override {}
};

}  // namespace

Tween Tween::DelayedCall(float delay, std::function<void()> fn) {
    auto node = std::make_shared<TimerCore>();
    node->delay = delay > 0.0f ? delay : 0.0f;
    node->onComplete = std::move(fn);
    TweenManager::Current().Add(node);
    return Tween(std::move(node));
}

int Tween::Kill(const void* target, bool complete) { return TweenManager::Current().Kill(target, complete); }
int Tween::Kill(const Object* target, bool complete) {
    // Compares the same `Object` address that `SetTarget(const Object*)` stored as the id.
    return TweenManager::Current().Kill(static_cast<const void*>(target), complete);
}
void Tween::KillAll() { TweenManager::Current().Clear(); }
bool Tween::IsTweening(const void* target) { return TweenManager::Current().IsTweening(target); }
bool Tween::IsTweening(const Object* target) {
    return TweenManager::Current().IsTweening(static_cast<const void*>(target));
}
int Tween::ActiveCount() { return TweenManager::Current().ActiveCount(); }

}  // namespace veyra
