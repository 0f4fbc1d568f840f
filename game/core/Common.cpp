/*
 * Wraps asset loading and event wiring so that callers need not track object lifetimes.
 * LoadTexture and TouchBlockWithTime return at once and finish in a load callback, where the
 * target or the canvases are looked up again. PlaceBlock gives each block copy its own timer, so
 * overlapping blocks end independently.
 */
#include "game/core/Common.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/CsvManager.h"
#include "game/core/FadeManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/SentenceManager.h"

namespace veyra::game {
namespace {

void PlaceBlock(const TemplateAsset& block, GameObject* canvas, float time) {
    GameObject* copy = SceneLoader::Instantiate(block, canvas);
    if (!copy) return;
    // Set after parenting, so position and scale are relative to the canvas.
    copy->transform().SetLocalPosition({0.0f, 0.0f, -1500.0f});
    copy->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    ++Common::touchBlockCount;
    Tween::DelayedCall(time, [copy = Ref<GameObject>(copy)] {
        // Counted down even if the copy has already gone, for example with its scene, so each
        // increment is matched by one decrement.
        --Common::touchBlockCount;
        if (copy) Destroy(copy.Get());
    });
}

}  // namespace

void Common::LoadTexture(const std::string& file, GameObject* target, std::function<void(GameObject*)> onComplate,
                         std::function<void(GameObject*)> onFailed) {
    AssetManager::Current().LoadAsync<Texture>(
        file, [file, target = Ref<GameObject>(target), onComplate = std::move(onComplate),
               onFailed = std::move(onFailed)](LoadStatus status, std::shared_ptr<Texture> picture,
                                                const std::string& error) {
            if (status != LoadStatus::Succeeded || !picture) {
                LogError("Failed to load sprite from address!!!!!: " + file + ". Error: " + error);
                if (onFailed && target) onFailed(target.Get());
                return;
            }
            // A target destroyed during the load ends the call silently, even though the picture
            // arrived.
            if (!target) return;
            if (Image* image = target->GetComponent<Image>()) {
                image->sprite = picture;
                image->spriteKey = file;
            }
            if (onComplate) onComplate(target.Get());
        });
}

void Common::AddEventTrigger(GameObject* target, std::function<void()> action, PointerEventType eventType) {
    if (!target) return;
    target->AddComponent<EventTrigger>()->AddListener(eventType, [action = std::move(action)](PointerEventData&) {
        // The fade is tested when the event arrives, not when the handler is added.
        if (!FadeManager::isFading && action) action();
    });
}

std::vector<std::string> Common::TouchBlockCanvases(const std::string& sceneName) {
    // The search matches anywhere in the name, so "GameScene2" counts as a play scene.
    if (sceneName.find("GameScene") != std::string::npos || sceneName == "MiniGameScene" || sceneName == "TutorialScene")
        return {"TopCanvas", "UICanvas"};
    return {"Canvas"};
}

void Common::TouchBlockWithTime(float time) {
    // Done at once, before the template has loaded, and therefore even if that load fails.
    if (time > 2.0f)
        if (ItemManager* items = ItemManager::instance(); items && items->_itemSprite)
            for (const char* part : {"CloseText", "frame_blur"})
                if (GameObject* child = items->_itemSprite->FindDescendant(part)) child->SetActive(false);

    AssetManager::Current().LoadAsync<TemplateAsset>(
        "TouchBlock2", [time](LoadStatus status, std::shared_ptr<TemplateAsset> block, const std::string& error) {
            if (status != LoadStatus::Succeeded || !block) {
                LogError("Failed to load asset from address: TouchBlock2. Error: " + error);
                return;
            }
            // The active scene is read when the template arrives, so after a scene change during
            // the load the block goes into the new scene. Canvases that are not found are skipped.
            for (const std::string& name : TouchBlockCanvases(GameController::SceneRole(World::Current().ActiveScene().Name())))
                if (GameObject* canvas = World::Current().Find(name)) PlaceBlock(*block, canvas, time);
        });
}

void Common::Update() { Log(std::to_string(touchBlockCount) + " touchBlockCount"); }

VEYRA_PROCESS_RESET(touch_block_count) { Common::touchBlockCount = 0; }

}  // namespace veyra::game
