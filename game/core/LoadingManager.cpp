#include "game/core/LoadingManager.h"

#include <memory>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"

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
    AssetManager::Current().LoadAsync<TemplateAsset>(
        kTemplate, [self = Ref<LoadingManager>(this), request = request_](
                       LoadStatus status, std::shared_ptr<TemplateAsset> overlay, const std::string& error) {
            if (!self || self->request_ != request) return;
            self->pending_ = false;
            if (status != LoadStatus::Succeeded || !overlay) {
                LogError("Failed to load asset from address: SettingPrefab. Error: " + error);
                return;
            }
            GameObject* copy = SceneLoader::Instantiate(*overlay, World::Current().Find("UICanvas"));
            if (!copy) return;
            copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            self->_loading = copy;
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
