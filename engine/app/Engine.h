#pragma once
/// The engine: owns the clock, the world, the routine scheduler, the tweens, the assets
/// and the scene manager, and runs frames in the order told in Lifecycle.h.

#include <functional>
#include <memory>
#include <vector>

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

    /// Where platform systems plug into the frame (see Lifecycle.h for the order).
    enum class Phase {
        Input,        ///< 1: before starts and Update (event pump, pointer events)
        AfterTweens,  ///< between 4 and 5: media that follow the clock (audio, video)
        Render,       ///< 7: drawing
        AfterFrame,   ///< after 9: end of the frame (automation, pacing)
    };
    /// Adds a hook to a phase; hooks run in the order added. Returns an id for `RemoveHook`.
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);

private:
    void RunHooks(Phase phase);
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    Clock clock_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AssetManager> assets_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<World> world_;
    Engine* previous_;
};

}  // namespace veyra
