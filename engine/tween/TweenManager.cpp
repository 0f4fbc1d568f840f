#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"

namespace veyra {
namespace {
TweenManager* g_current = nullptr;

TweenManager& DefaultManager() {
    static TweenManager manager;
    return manager;
}

bool IsTopLevel(const std::shared_ptr<detail::TweenCore>& node) { return node->owner == nullptr; }
}  // namespace

TweenManager::~TweenManager() {
    Clear();
    if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Current() { return g_current ? *g_current : DefaultManager(); }

void TweenManager::SetCurrent(TweenManager* manager) { g_current = manager; }

void TweenManager::Add(std::shared_ptr<detail::TweenCore> node) { tweens_.push_back(std::move(node)); }

void TweenManager::Update(float dt, float unscaledDt) {
    if (unscaledDt < 0.0f) unscaledDt = dt;
    if (updating_) {
        LogError("TweenManager::Update called from inside a tween update; ignored");
        return;
    }
    updating_ = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating_};

    // Only the tweens that exist now: those made by callbacks wait for the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        const std::shared_ptr<detail::TweenCore> node = tweens_[i];  // copy: the list may grow
        if (IsTopLevel(node)) node->Advance(node->ignoreTimeScale ? unscaledDt : dt);
    }
    std::erase_if(tweens_, [](const auto& node) { return !node->IsActive() || !IsTopLevel(node); });
}

void TweenManager::Clear() {
    // Killing is silent, so nothing can add to the list meanwhile.
    for (const auto& node : tweens_) node->Kill();
    // During Update the loop still walks the list; it is emptied when the loop is done.
    if (!updating_) tweens_.clear();
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    // Collect first: completing runs callbacks, which may make or kill tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> matches;
    for (const auto& node : tweens_) {
        if (!node->IsActive() || !IsTopLevel(node)) continue;
        if (node->target == target) matches.push_back(node);
        node->ForEachNested([&](const auto& nested) {
            if (nested->IsActive() && nested->target == target) matches.push_back(nested);
        });
    }
    int killed = 0;
    for (const auto& node : matches) {
        if (!node->IsActive()) continue;
        node->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    if (target == nullptr) return false;
    bool found = false;
    for (const auto& node : tweens_) {
        if (found) break;
        if (!node->IsActive() || !IsTopLevel(node)) continue;
        if (node->target == target && node->LinksAlive()) found = true;
        node->ForEachNested([&](const auto& nested) {
            if (nested->IsActive() && nested->target == target && nested->LinksAlive()) found = true;
        });
    }
    return found;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& node) {
        return node->IsActive() && IsTopLevel(node);
    }));
}

}  // namespace veyra
