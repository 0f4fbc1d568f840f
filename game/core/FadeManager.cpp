/*
 * Runs scene changes behind a full-screen cover owned by one persistent fader. `LoadScene` starts
 * `TransScene`, which fades the cover in, loads the scene while a label may animate, then fades
 * the cover out. `transitioning_` admits one change at a time, while the static `isFading` tells
 * other code that a timed fade is under way. The overlay must exist before any of this, so
 * `OnCreated` builds it at once.
 */
#include "game/core/FadeManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "engine/assets/AssetManager.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/BindWeak.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/Font.h"
#include "engine/tween/FadeValue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AlartSprite.h"
#include "game/core/LoadingManager.h"
#include "game/core/PlaceholderScene.h"

namespace veyra::game {
namespace {

// Built at first use, so it does not depend on the initialisation order of other files' statics.
Ref<FadeManager>& InstanceSlot() {
    static Ref<FadeManager> slot;
    return slot;
}

/// Stretches an element over its whole parent.
void Stretch(GameObject* o) {
    RectTransform* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
}

}  // namespace

FadeManager* FadeManager::Instance() { return InstanceSlot().Get(); }
void FadeManager::SetInstance(FadeManager* fader) { InstanceSlot() = fader; }

bool FadeManager::ShowsLoadingText(const std::string& scene) {
    static const char* const kScenes[] = {"TutorialScene", "GameScene",  "GameScene2",
                                          "GameScene3",    "GameScene4", "MiniGameScene"};
    return std::any_of(std::begin(kScenes), std::end(kScenes), [&](const char* s) { return scene == s; });
}

void FadeManager::OnCreated() {
    // A second fader removes itself before building anything, so there is only one overlay and the
    // first fader keeps the slot.
    if (FadeManager* live = Instance(); live && live != this) {
        veyra::Destroy(gameObject());
        return;
    }
    SetInstance(this);
    // A game started straight in some scene names that scene, not the title.
    currentSceneName = World::Current().ActiveScene().Name();
    DontDestroyOnLoad(gameObject());
    BuildOverlay();

    // Must follow `BuildOverlay`, since the capture takes `loadingText` as it is now. Until the
    // font arrives, or if it fails, the label keeps the built-in one.
    AssetManager::Current().LoadAsync<Font>(
        kLoadingFont, [text = loadingText](LoadStatus status, std::shared_ptr<Font> font, const std::string& error) {
            if (status != LoadStatus::Succeeded || !font) {
                LogError(std::string("Failed to load sprite from address: ") + kLoadingFont + ". Error: " + error);
                return;
            }
            if (text) text->font = kLoadingFont;
        });
}

// The canvas is not a child of the fader's object, so it needs its own `DontDestroyOnLoad` here
// and its own destruction in `OnDestroy`.
void FadeManager::BuildOverlay() {
    GameObject* canvas = World::Current().CreateObject("FadeCanvas");
    Stretch(canvas);
    Canvas* overlay = canvas->AddComponent<Canvas>();
    overlay->renderMode = RenderMode::ScreenSpaceOverlay;
    overlay->sortingOrder = INT_MAX;
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    // No GraphicRaycaster: the cover never catches a touch itself.
    DontDestroyOnLoad(canvas);
    canvasObject = canvas;

    GameObject* cover = GameObject::Create("FadeImage", canvas);
    Stretch(cover);
    fadeImage = cover->AddComponent<Image>();
    fadeImage->color = {fadeColor.r, fadeColor.g, fadeColor.b, 0.0f};

    GameObject* label = GameObject::Create("LoadingText", canvas);
    Stretch(label);
    loadingText = label->AddComponent<Text>();
    loadingText->text = "Loading...";
    loadingText->font = kBuiltinFont;
    loadingText->fontSize = 40;
    loadingText->alignment = TextAlign::MiddleCenter;
    loadingText->color = {0.0f, 0.0f, 0.0f, 1.0f};
    label->SetActive(false);
}

void FadeManager::OnDestroy() {
    // A duplicate rejected in `OnCreated` is destroyed too; without this test it would clear the
    // live fader's slot and flag.
    if (InstanceSlot().Get() != this) return;
    InstanceSlot().Reset();
    isFading = false;
    if (canvasObject) veyra::Destroy(canvasObject.Get());
}

void FadeManager::SetCoverAlpha(float alpha) {
    if (fadeImage) fadeImage->color = {fadeColor.r, fadeColor.g, fadeColor.b, std::clamp(alpha, 0.0f, 1.0f)};
}

void FadeManager::LoadScene(const std::string& scene, float interval) {
    if (transitioning_) {
        LogWarning("FadeManager: a scene change is already running; ignored the change to " + scene);
        return;
    }
    // Set before the routine starts and cleared on the last line of `TransScene`. A request made
    // in between is dropped, not queued.
    transitioning_ = true;
    StartRoutine(TransScene(scene, interval), true);
}

// Leaves `isFading` true on purpose: it covers the load as well, until `FadeOut` with the same
// interval clears it. A zero interval never touches the flag.
Routine FadeManager::FadeIn(float interval) {
    if (interval == 0.0f) co_return;
    isFading = true;
    co_await FadeValue(0.0f, 1.0f, interval, BindWeak(this, &FadeManager::SetCoverAlpha), gameObject());
}

Routine FadeManager::FadeOut(float interval) {
    if (interval == 0.0f) co_return;
    isFading = true;
    co_await FadeValue(1.0f, 0.0f, interval, BindWeak(this, &FadeManager::SetCoverAlpha), gameObject());
    isFading = false;
}

Routine FadeManager::AnimateLoadingText() {
    // Hiding the label is what ends this loop, at its next wake-up. The dots run 0, 1, 2, 3 and
    // back to 0.
    for (int dots = 0; loadingText && loadingText->gameObject()->ActiveSelf(); dots = (dots + 1) % 4) {
        loadingText->text = "loading" + std::string(static_cast<size_t>(dots), '.');
        co_await WaitSeconds(kDotSeconds);
    }
}

// `scene` is taken by value because the routine outlives the caller's string across its waits.
Routine FadeManager::TransScene(std::string scene, float interval) {
    // With a zero interval neither fade runs, so the cover is made transparent here and the change
    // happens in plain view.
    if (interval == 0.0f && fadeImage) fadeImage->color = {0.0f, 0.0f, 0.0f, 0.0f};
    co_await FadeIn(interval);

    if (loadingText) {
        loadingText->gameObject()->SetActive(ShowsLoadingText(scene));
        // A loop from the previous change may still be waiting; stopping it keeps two from writing
        // the same label. The label is set active first because the new loop ends at once on a
        // hidden one.
        StopRoutine(loadingTextRoutine_);
        loadingTextRoutine_ = StartRoutine(AnimateLoadingText());
    }
    Log("シーン " + scene + " のロード開始");
    // Read before the load starts, as the failure message below needs the scene being left.
    const std::string oldScene = SceneManager::Current().ActiveSceneName();

    std::shared_ptr<AsyncOperation> load = SceneManager::Current().LoadSceneAsync(scene);
    // Activation is held back until the loop below sees progress reach 0.9; each pass logs a
    // rounded percentage, so 0.456 shows as 46%.
    load->allowActivation = false;
    while (!load->isDone) {
        Log(scene + " ロード中: " + std::to_string(std::lround(load->progress * 100.0f)) + "% 完了");
        if (load->progress >= 0.9f) load->allowActivation = true;
        co_await NextFrame();
    }
    co_await WaitSeconds(kSettleSeconds);

    // A scene that failed to build leaves the old one running: keep naming it.
    if (load->failed) LogError("FadeManager: could not load " + scene + "; staying in " + oldScene);
    else currentSceneName = scene;
    if (loadingText) loadingText->gameObject()->SetActive(false);

    // A failed load passes through here too, so the cover lifts from the old scene and a new
    // change can be requested.
    co_await FadeOut(interval);
    transitioning_ = false;
}

/// The fader's flag and its remembered instance.
VEYRA_PROCESS_RESET(fader) {
    // Both are static and would otherwise carry over past a process reset.
    FadeManager::isFading = false;
    InstanceSlot() = Ref<FadeManager>();
}

}  // namespace veyra::game
