/*
 * Loads a template asynchronously, then places one copy under the parent chosen on arrival and
 * passes the copy, or null after a failure, to the callback.
 */
#include "game/core/SpawnTemplate.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"

namespace veyra::game {

void SpawnTemplate(const std::string& key, SpawnParent parent, std::function<void(GameObject*)> onReady) {
    AssetManager::Current().LoadAsync<TemplateAsset>(
        key, [parent = std::move(parent), onReady = std::move(onReady)](
                 LoadStatus status, std::shared_ptr<TemplateAsset> asset, const std::string& error) {
            // An empty `parent` means the scene root. It is asked before the status check, so a
            // dropped spawn gets neither error log nor `onReady`.
            const std::optional<GameObject*> where = parent ? parent() : std::optional<GameObject*>(nullptr);
            if (!where) return;
            GameObject* copy = nullptr;
            if (status != LoadStatus::Succeeded || !asset) {
                LogError("Failed to load asset from address: SettingPrefab. Error: " + error);
            } else if ((copy = SceneLoader::Instantiate(*asset, *where))) {
                copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            }
            if (onReady) onReady(copy);
        });
}

}  // namespace veyra::game
