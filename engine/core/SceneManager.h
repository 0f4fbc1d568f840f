#pragma once
/// Scene loading by name.
///
/// `LoadSceneAsync` replaces the active scene with the named "scene" asset, keeping the
/// persistent set. Its operation's `progress` rises to 0.9 while loading and stays at or
/// below 0.9 while `allowActivation` is false; once allowed, the old scene's objects are
/// destroyed, the new ones made and awoken, and `isDone` turns true (progress 1). Headless,
/// this takes `kLoadFrames` frames, plus one to activate.
///
/// A scene that fails to build logs its errors and leaves the running scene untouched; the
/// operation then ends with `failed` set, so nobody waits forever.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace veyra {

class Scene;

struct AsyncOperation {
    float progress = 0.0f;
    bool allowActivation = true;
    bool isDone = false;
    bool failed = false;
    std::string error;
    std::function<void()> completed;  ///< runs once, when isDone turns true
};

/// `co_await WaitFor(op)` in a routine: resumes once the load is done (or has failed).
inline WaitUntil WaitFor(std::shared_ptr<AsyncOperation> op) {
    return WaitUntil([op = std::move(op)] { return !op || op->isDone; });
}

class SceneManager {
public:
    static constexpr int kLoadFrames = 3;

    SceneManager();
    ~SceneManager();
    /// The scene manager of the running engine. @warning Throws `NoEngineError` when none runs.
    static SceneManager& Current();

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Loads and activates at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    /// The active scene's name.
    std::string ActiveSceneName() const;
    bool IsLoading() const { return !loads_.empty(); }

    /// Advances the loads (engine phase 5).
    void Update();

private:
    struct Load {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        int frames = 0;
    };
    void Finish(Load& load);
    std::vector<Load> loads_;
    SceneManager* previous_;
};

}  // namespace veyra
