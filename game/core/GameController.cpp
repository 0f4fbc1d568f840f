#include "game/core/GameController.h"

#include <algorithm>
#include <map>

#include "engine/assets/AssetManager.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/FadeManager.h"
#include "game/core/SoundManager.h"
#include "game/minigames/MiniGame.h"

namespace veyra::game {
namespace {

using Scenes = const char* const[];

// The scenes each operation serves (the rest ignore it).
constexpr Scenes kSeven = {"TutorialScene", "GameScene",  "GameScene2",    "GameScene3",
                           "GameScene4",    "GameScene9", "MiniGameScene", nullptr};
constexpr Scenes kFade = {"GameScene",  "GameScene2",    "GameScene3", "GameScene4",
                          "GameScene9", "MiniGameScene", nullptr};
constexpr Scenes kRooms = {"GameScene", "GameScene2", "GameScene3", "GameScene4", "GameScene9", nullptr};
constexpr Scenes kButtons = {"TutorialScene", "GameScene",  "GameScene2", "GameScene3",
                             "GameScene4",    "GameScene9", nullptr};

constexpr int kPhotoWidth = 640;
constexpr int kPhotoHeight = 384;

// The map is built on first use, so a registration made during static initialisation finds it
// ready whatever the order of the source files.
std::map<std::string, std::function<RoomManager*()>>& Managers() {
    static std::map<std::string, std::function<RoomManager*()>> managers;
    return managers;
}

std::map<std::string, std::string>& StandIns() {
    static std::map<std::string, std::string> standIns;
    return standIns;
}

// Walks the list up to its closing null, so each list of scenes must end with one.
bool Serves(const char* const* served, const std::string& scene) {
    for (const char* const* s = served; *s; ++s)
        if (scene == *s) return true;
    return false;
}

std::string ActiveName() {
    return GameController::SceneRole(SceneManager::Current().ActiveSceneName());
}

// Without a fader the active scene's name stands in, so callers still get a usable name.
std::string FaderName() {
    FadeManager* fader = FadeManager::Instance();
    return fader ? GameController::SceneRole(fader->currentSceneName) : ActiveName();
}

// Accepts null, so callers need not check for a panel that a scene lacks or that has been
// destroyed.
void SetShown(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void GameController::RegisterRoomManager(const std::string& sceneName, std::function<RoomManager*()> find) {
    // Registering the same scene again replaces its earlier finder.
    Managers()[sceneName] = std::move(find);
}

void GameController::RegisterStandIn(const std::string& standIn, const std::string& scene) {
    StandIns()[standIn] = scene;
}

std::string GameController::SceneRole(const std::string& sceneName) {
    auto it = StandIns().find(sceneName);
    return it != StandIns().end() ? it->second : sceneName;
}

RoomManager* GameController::ManagerFor(const std::string& sceneName) const {
    auto it = Managers().find(sceneName);
    // The finder is asked on each call and its answer is not kept, so no pointer to a manager
    // outlives its scene here.
    return it != Managers().end() && it->second ? it->second() : nullptr;
}

RoomManager* GameController::Active(const char* const* served) const {
    const std::string scene = ActiveName();
    return Serves(served, scene) ? ManagerFor(scene) : nullptr;
}

void GameController::HiddenButtons(float time) {
    if (RoomManager* m = Active(kSeven)) m->hiddenButtons(time);
}

void GameController::SetButtonActive() {
    if (RoomManager* m = Active(kSeven)) m->SetButtonActive();
}

void GameController::BlackFadeInOut(std::function<void()> action, float duration) {
    if (RoomManager* m = Active(kFade)) m->BlackFadeInOut(std::move(action), duration);
}

GameObject* GameController::GetHeaderPanel() const {
    RoomManager* m = Active(kSeven);
    return m ? m->HeaderPanel() : nullptr;
}

GameObject* GameController::GetFooterPanel() const {
    RoomManager* m = Active(kSeven);
    return m ? m->FooterPanel() : nullptr;
}

GameObject* GameController::GetUiCanvas() const {
    RoomManager* m = Active(kSeven);
    return m ? m->UiCanvas() : nullptr;
}

const char* GameController::WindowCanvasName() {
    const GameController* controller = Existing();
    if (controller && controller->IsMenuLayer && World::Current().Find("MenuCanvas")) return "MenuCanvas";
    return "UICanvas";
}

GameObject* GameController::GetBackButton() const {
    RoomManager* m = Active(kRooms);
    return m ? m->BackButton() : nullptr;
}

GameObject* GameController::GetCurrentObject() const {
    const std::string scene = FaderName();
    RoomManager* m = Serves(kSeven, scene) ? ManagerFor(scene) : nullptr;
    return m ? m->CurrentObject() : nullptr;
}

int GameController::GetLayerCount() const {
    const std::string scene = FaderName();
    RoomManager* m = Serves(kRooms, scene) ? ManagerFor(scene) : nullptr;
    return m ? m->LayerCount() : 0;
}

void GameController::ShowMemo() {
    RoomManager* m = Active(kRooms);
    if (!m) return;
    if (showMemo)
        showMemo(m->Memo());
    else
        Log("GameController::ShowMemo: the memo pad is not part of the game yet");
}

void GameController::TouchButton(const std::string& methodName) {
    if (IsTutorialLayer || IsMenuLayer || !CanSwipe) return;
    RoomManager* m = Active(kButtons);
    if (!m) return;
    // A name that matches none of the three is dropped without a log, so a misspelt name shows
    // only as a button that does nothing.
    if (methodName == "TouchBackButton")
        m->TouchBackButton();
    else if (methodName == "TouchLeftButton")
        m->TouchLeftButton();
    else if (methodName == "TouchRightButton")
        m->TouchRightButton();
}

// The item canvas moves to the main camera while a window is open and back to the interface camera
// when it closes.
void GameController::Blur(bool flg) {
    RoomManager* m = Active(kRooms);
    if (!m) return;
    const RoomManager::BlurParts parts = m->Blur();
    SetShown(parts.globalVolume, flg);
    if (parts.itemCanvas) {
        parts.itemCanvas->renderMode = RenderMode::ScreenSpaceCamera;
        parts.itemCanvas->worldCamera = flg ? parts.mainCamera : parts.uiCamera;
    }
}

// The cameras are the reverse of those in `Blur`: the interface camera on opening, the main camera
// on closing. The two methods set the same canvas, so the later call decides its camera.
void GameController::BlurItem(bool flg) {
    RoomManager* m = Active(kRooms);
    if (!m) return;
    const RoomManager::BlurParts parts = m->Blur();
    if (parts.itemCanvas) {
        parts.itemCanvas->renderMode = RenderMode::ScreenSpaceCamera;
        parts.itemCanvas->worldCamera = flg ? parts.uiCamera : parts.mainCamera;
    }
    if (parts.headerCanvas) parts.headerCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    SetShown(parts.globalVolume, flg);
}

// A MiniGame on the current object takes the reward first and ends the call; the hint is reached
// only without one.
void GameController::ProvideIncenticve() {
    if (GameObject* current = GetCurrentObject())
        if (MiniGame* game = current->GetComponent<MiniGame>()) {
            game->Incentive();
            return;
        }
    if (!showNextHint) {
        Log("GameController::ProvideIncenticve: the hint window is not part of the game yet");
        return;
    }
    // With no current hint there is nothing to show.
    showNextHint();
}

void GameController::Escape(const std::string& nextSceneName, GameObject* object) {
    if (SoundManager* sound = SoundManager::instance()) {
        sound->StopBgm(3.0f);
        sound->PlaySe(SoundManager::WALK, 1.0f);
    }
    // `LoadScene` returns at once, so the growth and the touch block below start together with the
    // cover.
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(nextSceneName, 3.0f);
    if (object) {
        // Both axes grow from the x scale: an object at 0.5 goes to 0.55 in x and y. The 3.5 s
        // outlast the 3 s cover, so the object is still moving when the screen is fully covered.
        const float x = object->transform().LocalScale().x * 1.1f;
        tweens::Scale(object, {x, x, 0.0f}, 3.5f);
    }
    Common::TouchBlockWithTime(4.0f);
    HiddenButtons(4.0f);
}

void GameController::ScreenShot() {
    StartRoutine(TakeScreenShot());
}

// Hides the panels, captures the centre of the screen, saves it, then plays a white flash before
// the panels return. Each exit must call `showPanels(true)`, or the header and footer stay hidden.
Routine GameController::TakeScreenShot() {
    // Held as Refs because the scene may go while the routine waits. They are looked up once, so
    // the panels that were hidden are the ones shown again.
    Ref<GameObject> header = GetHeaderPanel();
    Ref<GameObject> footer = GetFooterPanel();
    auto showPanels = [header, footer](bool shown) {
        SetShown(header.Get(), shown);
        SetShown(footer.Get(), shown);
    };
    showPanels(false);

    // Shared with the load's completion, which may outlive this routine.
    struct Load {
        bool done = false;
        std::shared_ptr<TemplateAsset> asset;
    };
    auto load = std::make_shared<Load>();
    AssetManager::Current().LoadAsync<TemplateAsset>(
        "TouchBlock", [load](LoadStatus status, std::shared_ptr<TemplateAsset> t, const std::string& error) {
            if (status != LoadStatus::Succeeded || !t)
                LogError("Failed to load asset from address: TouchBlock. Error: " + error);
            else
                load->asset = std::move(t);
            // Set on failure too; otherwise the wait below would never end.
            load->done = true;
        });
    // The frame keeps `load` alive while the predicate is asked.
    // (A closure owning a shared_ptr inside co_await is freed twice by GCC 12.)
    co_await WaitUntil([state = load.get()] { return state->done; });
    GameObject* topCanvas = World::Current().Find("TopCanvas");
    Ref<GameObject> block = load->asset ? SceneLoader::Instantiate(*load->asset, topCanvas) : nullptr;
    if (!block) {
        // Without the block there is no flash: the panels come back and the photo is skipped.
        showPanels(true);
        co_return;
    }
    // The block is already in the scene when the frame is captured, so its image is made
    // transparent to stay out of the photo.
    if (Image* image = block->GetComponent<Image>()) image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // Waiting for the end of the frame lets the capture read a picture drawn without the panels.
    co_await EndOfFrame();

    // The screen centre; pixels beyond the screen's edge stay black.
    const int x0 = Screen::Width() / 2 - kPhotoWidth / 2;
    const int y0 = Screen::Height() / 2 - kPhotoHeight / 2;
    // Clips the photo's rectangle to the screen. On a screen 600 wide, x0 is -20, so cx is 0, cw
    // is 600 and `left` below is 20, which leaves 20 black columns on either side.
    const int cx = std::max(x0, 0), cy = std::max(y0, 0);
    const int cw = std::min(x0 + kPhotoWidth, Screen::Width()) - cx;
    const int ch = std::min(y0 + kPhotoHeight, Screen::Height()) - cy;
    Texture photo(kPhotoWidth, kPhotoHeight, Rgba{0, 0, 0, 255});
    if (cw > 0 && ch > 0) {
        const std::vector<uint8_t> rgb = CaptureRgb24(cx, cy, cw, ch);
        auto& pixels = photo.TopDownPixels();
        // Rows from the top: the captured block starts (y0 + 384) - (cy + ch) rows down.
        const int top = (y0 + kPhotoHeight) - (cy + ch);
        const int left = cx - x0;
        // The size test stops at the last whole row if the capture holds fewer bytes than asked
        // for; the remaining rows stay black.
        for (int row = 0; row < ch && static_cast<size_t>((row + 1) * cw * 3) <= rgb.size(); ++row)
            for (int col = 0; col < cw; ++col) {
                const uint8_t* p = &rgb[(row * cw + col) * 3];
                pixels[(top + row) * kPhotoWidth + left + col] = Rgba{p[0], p[1], p[2], 255};
            }
    }
    SavePng(photo, (PrivateFolder() / "screenshot.png").string());

    // The flash starts only after the capture, so the white never gets into the photo.
    if (Image* image = block->GetComponent<Image>()) image->color = {1.0f, 1.0f, 1.0f, 1.0f};
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::CAMERA_1, 1.0f);
    if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(block.Get(), 1.0f);
    co_await WaitSeconds(1.0f);
    co_await WaitSeconds(0.2f);
    // The block may have gone with its scene during the 1.2 s of waiting.
    if (block) Destroy(block.Get());
    showPanels(true);
}

VEYRA_PROCESS_RESET(controller_statics) {
    GameController::touchPoint = glm::vec3(0.0f);
    GameController::firstTouchPoint = glm::vec3(0.0f);
    GameController::showNextHint = {};
    GameController::showMemo = {};
}

}  // namespace veyra::game
