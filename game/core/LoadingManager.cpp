#include "game/core/LoadingManager.h"

#include <memory>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"
#include "game/core/SpawnTemplate.h"

namespace veyra::game {

void LoadingManager::OnCreated() {
    Log("LoadingManager ");
    PersistentSingleton::OnCreated();
}

void LoadingManager::Show() {
    // A second request while the template is on its way would place a second overlay
    // that nobody could take away again.
    if (_loading || pending_) return;
    pending_ = true;
    const Ref<LoadingManager> self(this);
    auto parent = [self, request = request_]() -> std::optional<GameObject*> {
        if (!self || self->request_ != request) return std::nullopt;  // stopped meanwhile
        self->pending_ = false;
        return World::Current().Find("UICanvas");
    };
    SpawnTemplate(kTemplate, parent, [self](GameObject* copy) {
        if (copy && self) self->_loading = copy;
    });
}

void LoadingManager::Stop() {
    ++request_;
    pending_ = false;
    if (!_loading) return;
    veyra::Destroy(_loading.Get());
    _loading.Reset();
}

}  // namespace veyra::game
