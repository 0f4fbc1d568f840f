#pragma once
/// The scene-independent game controller: the interface-layer flags that views, windows and
/// the font choice consult, the facade over the loaded scene's manager, the shared touch
/// point, the reward router, the room exit, the blur and the in-game photo.
///
/// Forwarding picks the manager by the scene's name: most operations by the active scene's,
/// `GetCurrentObject` and `GetLayerCount` by the fader's `currentSceneName`, which names
/// the old scene until just before the new one is uncovered. A scene without a manager (or
/// one the operation does not serve) ignores the call; getters answer null, counts 0.

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/RoomManager.h"

namespace veyra::game {

class GameController : public PersistentSingleton<GameController> {
    VEYRA_COMPONENT(GameController)
public:
    static constexpr const char* TUTORIAL_SCENE = "TutorialScene";
    static constexpr const char* GAME_SCENE1 = "GameScene";
    static constexpr const char* GAME_SCENE2 = "GameScene2";
    static constexpr const char* GAME_SCENE3 = "GameScene3";
    static constexpr const char* GAME_SCENE4 = "GameScene4";
    static constexpr const char* GAME_SCENE9 = "GameScene9";
    static constexpr const char* MINI_GAME_SCENE = "MiniGameScene";

    /// A tutorial overlay is open.
    bool IsTutorialLayer = false;
    /// The menu, or a window opened from it, is open. Japanese and English texts get the
    /// semi-bold face while it is set (`SentenceManager::ChangeFont`).
    bool IsMenuLayer = false;
    /// The room navigation buttons answer only while it is set.
    bool CanSwipe = true;
    /// The message toast that is showing, or none.
    Ref<Component> MessageFrame;

    /// The current touch and where it began, in reference units from the screen centre
    /// (z 0); written every frame by the scene managers that sample it.
    static inline glm::vec3 touchPoint{0.0f};
    static inline glm::vec3 firstTouchPoint{0.0f};

    /// The memo pad is open.
    bool IsTouch() const { return _isTouch; }
    void SetIsTouch(bool touch) { _isTouch = touch; }

    /// Makes `find` the way to reach the manager of `sceneName` (it answers null while that
    /// manager does not exist).
    static void RegisterRoomManager(const std::string& sceneName, std::function<RoomManager*()> find);
    /// Makes the scene `standIn` (a test-only scene) play the part of `scene`: while it is
    /// loaded, forwarding, touch blocks and dialogs treat it as `scene`.
    static void RegisterStandIn(const std::string& standIn, const std::string& scene);
    /// The scene whose part `sceneName` plays: itself, or the scene a stand-in stands for.
    static std::string SceneRole(const std::string& sceneName);

    // --- forwarding ---
    void HiddenButtons(float time);
    void SetButtonActive();
    void BlackFadeInOut(std::function<void()> action, float duration);
    GameObject* GetHeaderPanel() const;
    GameObject* GetFooterPanel() const;
    /// The interface canvas object of the active scene's manager.
    GameObject* GetUiCanvas() const;
    /// The canvas a window (yes/no dialog, hint window) of a play scene goes under:
    /// "MenuCanvas" while the menu layer is up and the scene has one, else "UICanvas".
    /// @warning "UICanvas" draws under the room's dim and the item bar, so a window opened
    /// from the menu must not go there: it would be dimmed with the bar's buttons in front.
    static const char* WindowCanvasName();
    GameObject* GetBackButton() const;
    GameObject* GetCurrentObject() const;
    int GetLayerCount() const;
    void ShowMemo();
    /// "TouchBackButton", "TouchLeftButton" or "TouchRightButton" on the manager; nothing
    /// while a tutorial or menu layer is up or swiping is not allowed.
    void TouchButton(const std::string& methodName);
    /// A window opens over the room (true) or closes (false).
    void Blur(bool flg);
    /// An item close-up opens (true) or closes (false).
    void BlurItem(bool flg);

    /// The reward: the running mini game's `Incentive`, else the next hint or its answer.
    void ProvideIncenticve();
    /// Leaves the room for `nextSceneName` with a 3 s fade while `object` grows.
    void Escape(const std::string& nextSceneName, GameObject* object);
    /// Takes the 640 x 384 photo of the screen centre into the private folder's
    /// "screenshot.png" (a routine over a few frames).
    void ScreenShot();

    // --- what later parts of the game fill in; empty ones log ---
    /// Shows the next hint (or its answer); false when there is no current hint.
    static inline std::function<bool()> showNextHint;
    /// Opens the memo pad held on `memo`.
    static inline std::function<void(GameObject* memo)> showMemo;

private:
    RoomManager* ManagerFor(const std::string& sceneName) const;
    RoomManager* Active(const char* const* served) const;
    Routine TakeScreenShot();

    bool _isTouch = false;
};

}  // namespace veyra::game
