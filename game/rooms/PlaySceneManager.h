#pragma once
/// The common scene manager of every play scene: the view stack, the turns between four
/// walls, the navigation buttons and their rule, the black fade, the letterbox strips, the
/// bar layout and the per-frame touch point.
///
/// The stack's first entry is the wall the player faces (or the menu, in the mini-game
/// scene); each view opened from it is pushed on top and the back button pops the top.
/// Only the top view is shown. The walls are indexed by `ViewType` (`View1` 0, `View2` 1,
/// `View4` 2, `View3` 3), so that turning right from the first wall shows the second, then
/// the fourth, then the third.
///
/// What the scenes do differently is one `Policy` per manager (`GameManager`,
/// `GameManager2`, `GameManager3`, `GameManager4`, `MiniGameManager`), and each scene's
/// start-up is its own `StartScene` (at creation) and `OnStarted` (before the first frame).
///
///     PlaySceneManager::Current()->ShowSprite(desk);   // opens the desk view
///     PlaySceneManager::Current()->CloseObject(1);     // back to where it was opened from

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/core/RoomManager.h"
#include "game/core/TouchManager.h"

namespace veyra::game {

class PlaySceneManager : public Component, public RoomManager {
public:
    enum class ViewType : int { View1 = 0, View2 = 1, View4 = 2, View3 = 3 };

    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kStripSeconds = 0.2f;
    static constexpr float kSwitchVolume = 0.5f;

    /// How one scene's manager differs from the first room's.
    struct Policy {
        /// How a pop ends.
        enum class Pop {
            ReloadThenButtons,  ///< reload (the walls at depth 0, else the stack), then the button rule
            ButtonsThenShown,   ///< button rule, the shown view, then the walls only while both arrows show
            Bare,               ///< nothing: the caller applies the button rule
        };
        /// Which button rule applies.
        enum class Buttons {
            Walls,       ///< arrows at depth 0, back above it
            BonusWalls,  ///< as `Walls`, and a shown view that `CountsAsWall` acts as a wall
            BackOnly,    ///< back iff depth > 0; no arrows
        };
        /// What the letterbox hides.
        enum class Letterbox { Bars, BarsAndBonusCaption, HeaderOnly };
        /// Header and footer heights.
        enum class Layout { Room, MiniGame };

        /// Units a wall slides in a turn; 0 when the scene has no turning.
        float slideDistance = 988.0f;
        /// A push while the memo pad is open only hides the view again.
        bool refusePushWhileMemo = false;
        /// A push plays the switch sound (unless the black layer shows).
        bool pushSound = true;
        Pop pop = Pop::ReloadThenButtons;
        Buttons buttons = Buttons::Walls;
        Letterbox letterbox = Letterbox::Bars;
        Layout layout = Layout::Room;
        /// The touch point is written every frame while `isPlaying`.
        bool sampleTouch = true;
    };

    /// The manager of the loaded play scene, or null.
    static PlaySceneManager* Current();
    /// This scene's differences.
    virtual const Policy& policy() const = 0;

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

    std::unique_ptr<StateManager::TouchManager> _touch_manager;
    /// Per-frame touch sampling is on only while set.
    bool isPlaying = false;

    // --- the stack ---
    /// Pushes `view` and shows it. A view already on the stack is not pushed again (logged).
    virtual void ShowSprite(GameObject* view);
    /// Pops `n` views (no more than the depth: the wall or the menu never goes; nothing at
    /// depth 0), then ends as the policy says.
    virtual void CloseObject(int n);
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
    GameObject* UiCanvas() const override { return _uiCanvas.Get(); }
    BlurParts Blur() const override;

    /// Sizes the header and footer panels for the screen and reports the canvas size.
    void SetupCanvas();
    /// The wall after `index` turning by `step` (+1 right, -1 left).
    static int NextWall(int index, int step) { return (index + step + 4) % 4; }
    /// Header and footer heights of a room on the current screen.
    static float HeaderHeight();
    static float FooterHeight();
    /// A letterbox is up (the strips' colour is not clear) or the strips are off.
    bool LetterboxBusy() const;

    void OnCreated() override;
    void Update() override;
    void OnDestroy() override;

protected:
    /// One scene manager class's instance slot.
    template <class T>
    static Ref<T>& SlotOf() {
        static Ref<T> slot;
        return slot;
    }
    /// The fields every manager shares; `turning` adds the arrows.
    void ReflectShared(FieldVisitor& f, bool turning);
    /// The walls in `ViewType` order when the scene file gives none (the menu alone in the
    /// mini-game scene).
    virtual std::vector<Ref<GameObject>> DefaultWalls() const = 0;
    /// The flags and services of this scene's start, at creation after the stack set-up.
    virtual void StartScene() {}
    /// Under `Buttons::BonusWalls`: the shown view acts as a wall.
    virtual bool CountsAsWall(const GameObject*) const { return false; }
    /// The navigation buttons call the controller (true) or this manager directly.
    virtual bool ButtonsThroughController() const { return true; }

    void SetPanelsShown(bool shown);
    /// Blocks touches for 2 s and runs `music` 2 s later (a later visit's start).
    void BlockThenMusic(std::function<void()> music);

private:
    void Turn(int step);
    Routine FinishTurn(Ref<GameObject> oldWall, Ref<GameObject> nextWall, int nextIndex);
    Routine RunBlackFade(std::function<void()> action, float duration);
    void SampleTouch();
    void SetBarButtonsShown(bool shown);
    void EndLetterbox();
    void HideHeaderOnly(float time);
};

/// A scene manager class with its own static `instance`, set at creation and cleared when
/// that manager goes.
template <class T>
class PlaySceneManagerOf : public PlaySceneManager {
public:
    /// The scene's manager while it exists.
    static T* instance() { return SlotOf<T>().Get(); }
    void OnCreated() override {
        SlotOf<T>() = static_cast<T*>(this);
        PlaySceneManager::OnCreated();
    }
    void OnDestroy() override {
        if (SlotOf<T>().Get() == this) SlotOf<T>().Reset();
        PlaySceneManager::OnDestroy();
    }
};

}  // namespace veyra::game
