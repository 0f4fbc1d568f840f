#pragma once
/// The engine: owns the clock, the world, the routine scheduler, the tweens, the assets
/// and the scene manager, and runs frames in the order told in Lifecycle.h.

#include <functional>
#include <memory>

#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace veyra {

class TweenManager;
class AssetManager;
class SceneManager;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. @warning Only one engine runs at a time (tests make one each).
    static Engine& Current();
    static bool Exists();

    Clock& clock() { return clock_; }
    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    AssetManager& assets() { return *assets_; }
    SceneManager& scenes() { return *scenes_; }

    /// Runs one frame lasting `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    /// Runs headless frames of 1/64 s until `seconds` have passed (rounded up to whole frames).
    void Advance(double seconds);
    /// Runs `count` headless frames.
    void Frames(int count);

    /// Platform phases: the presentation layer plugs input and drawing in here.
    std::function<void()> inputPhase;
    std::function<void()> renderPhase;
    /// Called at the very end of each frame (automation uses it).
    std::function<void()> afterFrame;

private:
    Clock clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AssetManager> assets_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<World> world_;
    Engine* previous_;
};

}  // namespace veyra
