/*
 * Owns the subsystems of a running game and drives them one frame at a time. Step fixes the order
 * of everything within a frame and runs the hooks at four points of it; Frames and Advance only
 * repeat Step with the headless delta. The newest engine is the current one, found through a
 * file-wide pointer, and its destructor hands that role back to the engine before it, so nested
 * engines must end in reverse order.
 */
#include "engine/app/Engine.h"

#include <climits>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace veyra {
namespace {
Engine* g_engine = nullptr;
// Lets Time be read while no engine exists.
Clock g_fallbackClock;
}  // namespace

Clock& Time::Current() { return g_engine ? g_engine->clock() : g_fallbackClock; }

Engine::Engine() : previous_(g_engine) {
    g_engine = this;
    routines_ = std::make_unique<RoutineScheduler>();
    tweens_ = std::make_unique<TweenManager>();
    TweenManager::SetCurrent(tweens_.get());
    assets_ = std::make_unique<AssetManager>();
    assets_->LoadManifest();
    scenes_ = std::make_unique<SceneManager>();
    world_ = std::make_unique<World>();
    RegisterEngineComponents();
}

Engine::~Engine() {
    world_.reset();  // hooks of the remaining objects run while everything else still stands
    scenes_.reset();
    tweens_->Clear();
    TweenManager::SetCurrent(nullptr);
    tweens_.reset();
    assets_.reset();
    routines_.reset();
    g_engine = previous_;
}

Engine& Engine::Current() { return *g_engine; }
bool Engine::Exists() { return g_engine != nullptr; }

void Engine::Step(float unscaledDelta) {
    clock_.BeginFrame(unscaledDelta);
    RunHooks(Phase::Input);
    world_->RunStarts();
    world_->RunUpdates();
    routines_->ResumeFrame();
    tweens_->Update(clock_.deltaTime, clock_.unscaledDeltaTime);
    RunHooks(Phase::AfterTweens);
    assets_->Update();
    scenes_->Update();
    // Runs after routines and tweens, so late updates see the values these set in the same frame.
    world_->RunLateUpdates();
    RunHooks(Phase::Render);
    routines_->ResumeEndOfFrame();
    world_->ProcessDestroys();
    RunHooks(Phase::AfterFrame);
}

int Engine::AddHook(Phase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    // Empties the slot instead of erasing it, since RunHooks may be walking the list by index and
    // an erase would make it skip a hook.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(Phase phase) {
    // Goes by index and rereads the size, because a push_back may move the vector; a hook added
    // for the running phase still runs in this pass.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            auto fn = hooks_[i].fn;  // a hook may add hooks
            fn();
        }
}

void Engine::Frames(int count) {
    for (int i = 0; i < count; ++i) Step(Clock::kHeadlessDelta);
}

// Rounds up to whole frames: 2.5 deltas run 3 frames. Taking off 1e-9 absorbs division error, so a
// quotient of 3.0000000001 gives 3 frames, not 4.
void Engine::Advance(double seconds) {
    if (!(seconds > 0.0)) return;  // also NaN
    // In double, so that a huge or infinite span cannot overflow the frame count.
    const double frames = std::ceil(seconds / Clock::kHeadlessDelta - 1e-9);
    Frames(frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(frames));
}

VEYRA_PROCESS_RESET(fallback_clock) { g_fallbackClock = Clock{}; }

}  // namespace veyra
