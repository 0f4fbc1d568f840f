/*
 * Queues scene loads by name and carries them out one at a time, one step per Update. The caller
 * and the queue share an AsyncOperation: Update raises its progress, waits for allowActivation,
 * then lets Finish build the scene through SceneLoader and hand it to the current World.
 * LoadSceneNow builds and swaps at once, without the queue.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/NoEngine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace veyra {
namespace {
SceneManager* g_current = nullptr;
}

// Managers nest through previous_, so they must be destroyed in the reverse order of their
// creation.
SceneManager::SceneManager() : previous_(g_current) { g_current = this; }
SceneManager::~SceneManager() { g_current = previous_; }

SceneManager& SceneManager::Current() {
    if (!g_current) throw NoEngineError("SceneManager::Current");
    return *g_current;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back({name, op, 0});
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    std::vector<std::string> errors;
    auto scene = SceneLoader::BuildScene(name, errors);
    if (!scene) {
        for (auto& e : errors) LogError(e);
        return false;
    }
    World::Current().ReplaceActiveScene(std::move(scene));
    return true;
}

std::string SceneManager::ActiveSceneName() const { return World::Current().ActiveScene().Name(); }

void SceneManager::Finish(Load& load) {
    AsyncOperation& op = *load.op;
    std::vector<std::string> errors;
    auto scene = SceneLoader::BuildScene(load.name, errors);
    if (!scene) {
        for (auto& e : errors) LogError(e);
        op.failed = true;
        op.error = errors.empty() ? "load failed" : errors.front();
    } else {
        World::Current().ReplaceActiveScene(std::move(scene));
        op.progress = 1.0f;
    }
    op.isDone = true;
    if (op.completed) {
        // Moved out and cleared before the call, so the callback cannot run twice even if it
        // touches the operation.
        auto done = std::move(op.completed);
        op.completed = nullptr;
        done();
    }
}

void SceneManager::Update() {
    // Only the oldest load advances; later ones queue behind it.
    if (loads_.empty()) return;
    Load load = loads_.front();
    ++load.frames;
    AsyncOperation& op = *load.op;
    if (load.frames <= kLoadFrames) {
        // With kLoadFrames at 3 this gives 0.3, 0.6 and 0.9; the fourth update activates.
        op.progress = std::min(0.9f, 0.9f * static_cast<float>(load.frames) / kLoadFrames);
        loads_.front() = load;
        return;
    }
    if (!op.allowActivation) {
        op.progress = 0.9f;
        loads_.front() = load;
        return;
    }
    // Erased before Finish, which works on the local copy: the completion callback may queue
    // another load and reallocate loads_.
    loads_.erase(loads_.begin());
    Finish(load);
}

}  // namespace veyra
