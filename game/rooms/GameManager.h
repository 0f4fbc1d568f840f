#pragma once
/// The first room's scene manager ("GameScene"): the view stack, the turns between the four
/// walls, the navigation buttons and their rule, the black fade, the letterbox strips, the
/// bar layout, the scene's start-up and the per-frame touch point.
///
/// The stack's first entry is the wall the player faces; each view opened from it is pushed
/// on top and the back button pops the top. Only the top view is shown. The walls are
/// indexed by `ViewType` (`View1` 0, `View2` 1, `View4` 2, `View3` 3), so that turning right
/// from `View1` shows `View2`, then `View4`, then `View3`.
///
///     GameManager::instance()->ShowSprite(desk);   // opens the desk view
///     GameManager::instance()->CloseObject(1);     // back to where it was opened from
///
/// The scene-specific steps (the flags set at start, the music, the tutorial) sit in
/// `StartScene` and `StartBeforeFirstFrame`, so that the other scenes' managers can share
/// the rest.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/RoomManager.h"
#include "game/core/TouchManager.h"

namespace veyra::game {

class GameManager : public Component, public RoomManager {
    VEYRA_COMPONENT(GameManager)
public:
    enum class ViewType : int { View1 = 0, View2 = 1, View4 = 2, View3 = 3 };

    static constexpr float kSlideDistance = 988.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kStripSeconds = 0.2f;
    static constexpr float kSwitchVolume = 0.5f;

    /// The scene's manager while it exists.
    static GameManager* instance();

    // --- the view stack ---
    /// Index 0 is the current wall, the last entry the shown view.
    std::vector<Ref<GameObject>> _viewObjects;
    /// The four walls by `ViewType`.
    std::vector<Ref<GameObject>> _slideObjects;
    Ref<GameObject> _currentObject;
    /// Views above the wall (stack length - 1).
    int _count = 0;
    ViewType _currentViewTyep = ViewType::View1;

    // --- buttons, bars, canvases ---
    Ref<GameObject> _fadeLayer;
    Ref<GameObject> _backButton, _leftButton, _rightButton;
    /// The letterbox strips; colour (0, 0, 0, 0) means no letterbox is up.
    Ref<GameObject> _header, _footer;
    Ref<GameObject> _headerPanel, _footerPanel;
    Ref<GameObject> _canvas, _footerCanvas, _headerCanvas, _itemCanvas, _uiCanvas, _topCanvas;
    Ref<Camera> MainCamera, UICamera;
    Ref<Canvas> ItemCanvas, HeaderCanvas;
    Ref<GameObject> GlobalVoleme;
    Ref<GameObject> _memo, _menu, _memoButton, _opening;
    /// The walls, by their class names.
    Ref<GameObject> View1, View2, View3, View4;
    /// The screw game's view, opened from the board on wall 1.
    Ref<GameObject> ScrewRemoverGame;

    std::unique_ptr<StateManager::TouchManager> _touch_manager;
    /// Per-frame touch sampling is on only while set.
    bool isPlaying = false;

    // --- the stack ---
    /// Pushes `view` and shows it. A view already on the stack is not pushed again (logged).
    void ShowSprite(GameObject* view);
    /// Pops `n` views (no more than the depth; nothing at depth 0), then reloads and
    /// applies the button rule.
    void CloseObject(int n);
    /// Reloads the four walls at depth 0, else the whole stack.
    void LoadSprite();

    // --- RoomManager ---
    void TouchBackButton() override;
    void TouchLeftButton() override { Turn(-1); }
    void TouchRightButton() override { Turn(+1); }
    void SetButtonActive() override;
    void BlackFadeInOut(std::function<void()> action, float duration) override;
    void hiddenButtons(float time) override;
    GameObject* HeaderPanel() const override { return _headerPanel.Get(); }
    GameObject* FooterPanel() const override { return _footerPanel.Get(); }
    GameObject* BackButton() const override { return _backButton.Get(); }
    GameObject* CurrentObject() const override { return _currentObject.Get(); }
    int LayerCount() const override { return static_cast<int>(_viewObjects.size()); }
    GameObject* Memo() const override { return _memo.Get(); }
    BlurParts Blur() const override;

    /// Sizes the header and footer panels for the screen and reports the canvas size.
    void SetupCanvas();
    /// The wall after `index` turning by `step` (+1 right, -1 left).
    static int NextWall(int index, int step) { return (index + step + 4) % 4; }
    /// Header and footer heights for the current screen.
    static float HeaderHeight();
    static float FooterHeight();
    /// A letterbox is up (the strips' colour is not clear) or the strips are off.
    bool LetterboxBusy() const;

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void OnDestroy() override;

protected:
    /// The flags and services of this scene's start (before any first frame).
    virtual void StartScene();
    /// Music and tutorial before the first frame; `opened` is flag 2006 `Opening1`.
    virtual void StartBeforeFirstFrame(bool opened);

private:
    void Turn(int step);
    Routine FinishTurn(Ref<GameObject> oldWall, Ref<GameObject> nextWall, int nextIndex);
    Routine RunBlackFade(std::function<void()> action, float duration);
    void SampleTouch();
    void SetPanelsShown(bool shown);
    void SetBarButtonsShown(bool shown);
    void EndLetterbox();
};

}  // namespace veyra::game
