/*
 * Lays tweens, gaps and callbacks out on one timeline and plays them as a single tween. The
 * Sequence handle checks each layout call and records items and the loop length in a shared core;
 * layout closes once the sequence has run or died. The core sorts its items at startup, then each
 * render plays out the loops already passed and brings the current one up to date. Callbacks may
 * kill the sequence midway, so activity is checked again between steps.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace veyra {
namespace detail {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  ///< null for a callback
        std::function<void()> callback;
        bool done = false;  ///< finished in the current loop
    };

    std::vector<Item> items;
    double duration = 0.0;
    // Where Join places its tween. Callbacks and intervals leave it alone, so a Join after
    // AppendInterval still starts with the earlier tween.
    double lastTweenStart = 0.0;

    double LoopDuration() const override { return duration; }

    void ForEachNested(const std::function<void(const std::shared_ptr<TweenCore>&)>& fn) const override {
        for (const Item& item : items) {
            if (!item.tween) continue;
            fn(item.tween);
            item.tween->ForEachNested(fn);
        }
    }

protected:
    void Startup() override {
        // RunTo walks front to back, so this order is the playing order. The sort must be stable
        // to keep items with equal starts in the order they were added.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    }

    void Render(int loop, double local) override {
        if (!FinishLoopsBefore(loop)) return;
        RunTo(local, false);
    }

    void RenderEnd(int loopsDone) override {
        // Loops count from 0: with 3 loops done, loops 0 and 1 are finished here and loop 2 is run
        // to its end below.
        if (!FinishLoopsBefore(loopsDone - 1)) return;
        RunTo(0.0, true);
    }

    void RenderRewind() override {
        RestartLoop();
        currentLoop_ = 0;
    }

private:
    // Plays out every loop before `loop` (a long frame may cross several).
    bool FinishLoopsBefore(int loop) {
        // Going from loop 1 to loop 3 plays loops 1 and 2 to their ends, so their callbacks still
        // fire. False tells the caller that the sequence died on the way.
        while (currentLoop_ < loop) {
            RunTo(0.0, true);
            if (!IsActive()) return false;
            ++currentLoop_;
            RestartLoop();
            if (!IsActive()) return false;
        }
        return true;
    }

    void RestartLoop() {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->tween) it->tween->Rewind();
        // Callbacks become due again. A nested tween still inactive after its rewind counts as
        // done, so the new loop skips it.
        for (Item& item : items) item.done = item.tween && !item.tween->IsActive();
    }

    // Brings every item reached by `local` up to date; `toEnd` finishes them all.
    void RunTo(double local, bool toEnd) {
        for (Item& item : items) {
            if (!IsActive()) return;  // a callback killed the sequence
            if (item.done) continue;
            if (!toEnd && local + kTimeEpsilon < item.start) continue;
            if (!item.tween) {
                item.done = true;
                if (item.callback) {
                    const auto callback = item.callback;  // copy: it may kill us
                    callback();
                }
                continue;
            }
            const std::shared_ptr<TweenCore> tween = item.tween;
            // Converts to the tween's own time: start 1.5 and local 1.75 give 0.25. The max covers
            // an item let in by the epsilon just before its start, and infinity runs past any
            // finite length.
            tween->GoTo(toEnd ? std::numeric_limits<double>::infinity() : std::max(0.0, local - item.start));
            if (!tween->IsActive()) item.done = true;
        }
    }

    int currentLoop_ = 0;
};

}  // namespace detail

namespace {
detail::SequenceCore* Core(const std::shared_ptr<detail::TweenCore>& node) {
    return static_cast<detail::SequenceCore*>(node.get());
}
}  // namespace

Sequence Sequence::Create() {
    auto node = std::make_shared<detail::SequenceCore>();
    TweenManager::Current().Add(node);
    return Sequence(std::move(node));
}

bool Sequence::CanEdit(const char* what) const {
    if (!node_) return false;
    if (node_->HasRun() || !node_->IsActive()) {
        LogError(std::string("Sequence::") + what + ": the sequence is already playing or dead; ignored");
        return false;
    }
    return true;
}

Sequence& Sequence::Place(Placement placement, float time, const std::shared_ptr<detail::TweenCore>& tween) {
    static constexpr const char* kNames[] = {"Append", "Join", "Insert"};
    const char* name = kNames[static_cast<int>(placement)];
    if (!CanEdit(name)) return *this;
    // The null test comes first because the later ones dereference `tween`. Placing a sequence in
    // itself would make it advance itself endlessly.
    if (!tween || tween == node_ || tween->owner != nullptr || tween->HasRun() || !tween->IsActive()) {
        LogError(std::string("Sequence::") + name +
                 ": the tween is empty, dead, already playing or in a sequence; ignored");
        return *this;
    }
    if (tween->loops < 0) {
        LogWarning(std::string("Sequence::") + name + ": an endless tween plays once inside a sequence");
        tween->loops = 1;
    }
    auto* core = Core(node_);
    double start = 0.0;
    switch (placement) {
        // Append follows the longest item, not the last one placed: a 0.5 s tween joined by a 0.8
        // s one puts the next Append at 0.8.
        case Placement::Append: start = core->duration; break;
        case Placement::Join: start = core->lastTweenStart; break;
        case Placement::Insert: start = time > 0.0f ? time : 0.0; break;
    }
    tween->owner = core;
    core->items.push_back({start, tween, {}, false});
    core->lastTweenStart = start;
    // The max keeps a short joined tween from shrinking the timeline. The tween's length is read
    // once, here.
    core->duration = std::max(core->duration, start + tween->FullDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanEdit("AppendInterval") && seconds > 0.0f) Core(node_)->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (CanEdit("AppendCallback")) Core(node_)->items.push_back({Core(node_)->duration, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (!CanEdit("InsertCallback")) return *this;
    auto* core = Core(node_);
    const double at = time > 0.0f ? time : 0.0;
    core->items.push_back({at, nullptr, std::move(fn), false});
    // A callback past the end stretches the loop: one at 3 s makes a 2 s sequence last 3 s.
    core->duration = std::max(core->duration, at);
    return *this;
}

Sequence& Sequence::SetLoops(int count, LoopType type) {
    if (type != LoopType::Restart) LogWarning("Sequence::SetLoops: sequences only restart");
    TweenHandle::SetLoops(count, LoopType::Restart);
    return *this;
}

float Sequence::Duration() const { return node_ ? static_cast<float>(Core(node_)->duration) : 0.0f; }

}  // namespace veyra
