#pragma once
/// The options and queries every tween handle shares (value tweens and sequences).

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

namespace veyra {

/// A shared handle to a tween. Copies refer to the same tween. The setters return the
/// handle so they chain. Every call on an empty handle does nothing and reads false.
///
/// @warning A handle keeps the tween's memory alive, not the tween: once complete or
/// killed it stays dead, and its setters no longer matter.
template <class Self>
class TweenHandle {
public:
    /// True when this handle refers to a tween (live or not).
    bool IsValid() const { return node_ != nullptr; }
    /// True until the tween completes or is killed.
    /// @warning A tween whose linked object died reads active until the next update notices.
    bool IsActive() const { return node_ && node_->IsActive(); }
    /// True while active and past its delay.
    bool IsPlaying() const { return node_ && node_->IsActive() && node_->HasStarted(); }
    /// True once it reached its end (also through `Kill(true)`).
    bool IsComplete() const { return node_ && node_->IsComplete(); }

    /// Waits `seconds` before starting; the start value is read when the wait ends.
    /// @warning No effect once the tween has started.
    Self& SetDelay(float seconds) {
        if (node_ && !node_->HasStarted()) node_->delay = seconds > 0.0f ? seconds : 0.0f;
        return Self_();
    }
    /// Plays `count` loops (-1 = endless; 0 counts as 1). A frame that lands exactly on a
    /// boundary between loops shows the next loop's start; the last loop ends exactly on
    /// its end value (for Yoyo with an even count, the start value).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (node_) {
            node_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            node_->loopType = type;
        }
        return Self_();
    }
    /// Kills the tween silently, without completing, once `object` is destroying or gone.
    Self& SetLink(const Object* object) {
        if (node_) {
            node_->link = ObjRef(const_cast<Object*>(object));
            node_->hasLink = object != nullptr;
        }
        return Self_();
    }
    /// Runs on unscaled time when `ignoreTimeScale` (a pause that sets the time scale to 0
    /// does not hold it). Only for tweens that are not inside a sequence.
    Self& SetUpdate(bool ignoreTimeScale) {
        if (node_) node_->ignoreTimeScale = ignoreTimeScale;
        return Self_();
    }
    /// Tags the tween with an id for `Tween::Kill(target)` and `Tween::IsTweening(target)`.
    Self& SetTarget(const void* id) {
        if (node_) {
            node_->target = id;
            node_->targetObject.Reset();
            node_->hasTargetObject = false;
        }
        return Self_();
    }
    /// Tags the tween with `object` and links to it like `SetLink`: the tween stops
    /// silently once the object is destroying or gone.
    Self& SetTarget(const Object* object) {
        if (node_) {
            node_->target = object;
            node_->targetObject = ObjRef(const_cast<Object*>(object));
            node_->hasTargetObject = object != nullptr;
        }
        return Self_();
    }
    /// Runs once the tween reaches its end, after the end value is set.
    Self& OnComplete(std::function<void()> fn) {
        if (node_) node_->onComplete = std::move(fn);
        return Self_();
    }
    /// Runs after every update that applied a value (the final one included).
    Self& OnUpdate(std::function<void()> fn) {
        if (node_) node_->onUpdate = std::move(fn);
        return Self_();
    }

    /// Stops the tween for good. With `complete` it first jumps to its end value (the end of
    /// the last loop, or of the current loop when endless) and runs OnComplete.
    /// Safe from inside any tween callback.
    void Kill(bool complete = false) {
        if (node_) node_->Kill(complete);
    }

    /// The node behind the handle (for the tween library).
    const std::shared_ptr<detail::TweenCore>& Node() const { return node_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> node) : node_(std::move(node)) {}

    Self& Self_() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::TweenCore> node_;
};

}  // namespace veyra
