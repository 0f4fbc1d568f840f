#pragma once
/// The first room's paged overlay that explains the controls on a first visit, its
/// one-page variant, and the looping finger that draws a circle inside a page.
///
/// While an overlay is open `GameController::IsTutorialLayer` is set, so the wall arrows
/// ignore taps. A page turns on a tap once it is fully shown and the tap prompt is up; the
/// skip button closes the overlay from any page. Closing shows the room's header and footer
/// panels again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/time/Routine.h"

namespace veyra::game {

class TutorialLayer : public Component {
    VEYRA_COMPONENT(TutorialLayer)
public:
    static constexpr const char* kTemplate = "TutorialLayer";
    static constexpr const char* kWaterTrack = "Dusklane_water";

    /// The pages, in order; each has a child "Text" (its caption) and "JpLabel" (a picture
    /// caption, hidden).
    std::vector<Ref<GameObject>> _icons;
    /// The skip button; its label is the Text in it.
    Ref<GameObject> _skip;
    /// The tap prompt.
    Ref<GameObject> circle;
    /// Pointers moved onto the room's back button, arrows, menu and memo buttons and the
    /// item bar's first slot.
    Ref<GameObject> _backBtn, _leftBtn, _rightBtn, _menuBtn, _memoBtn, _itemBtn;
    /// The current page may be turned.
    bool flg = false;
    /// Index of the current page.
    int _count = 0;

    /// Loads the overlay under "UICanvas" in a later frame. When it cannot be made, the room
    /// goes on as after a close: its music starts and its panels are shown.
    static void Create();
    /// The room's two music tracks: `BGM_GAME1` and the water on the sub player.
    static void StartRoomMusic();

    /// Fades the overlay out; then the panels come back and the overlay is destroyed.
    /// A second call while closing is ignored.
    void TouchClose();
    /// Moves the pointers onto the room's buttons (world positions).
    void SetupCanvas();
    /// A tap on the overlay: turns the page when it may.
    void TurnPage();

    void Reflect(FieldVisitor& f) override;

protected:
    void OnStarted() override;
    void OnDestroy() override;

private:
    void ShowPromptLater(float seconds);
    bool _closing = false;
};

/// One page with a title, four lines and a closing line; a tap closes it once the closing
/// line has appeared.
class TutorialLayerSimple : public Component {
    VEYRA_COMPONENT(TutorialLayerSimple)
public:
    static constexpr const char* kTemplate = "TutorialLayerSimple";

    Ref<GameObject> title, text1, text2, text3, text4, finish;

    static void Create();
    /// Fades the overlay out; then the panels come back, the blur goes and the overlay is
    /// destroyed. A second call while closing is ignored.
    void TouchClose();

    void Reflect(FieldVisitor& f) override;

protected:
    void OnStarted() override;
    void OnDestroy() override;

private:
    bool _canClose = false;
    bool _closing = false;
};

/// A finger that draws one full circle about its pivot while a mark blinks, about every
/// 2.2 s, for as long as the object is active.
class SwipeCircleAction : public Component {
    VEYRA_COMPONENT(SwipeCircleAction)
public:
    /// The blinking mark, the finger and the pivot the finger turns about.
    Ref<GameObject> fade1, move, move_base;

    /// Starts the loop (again from its first step).
    void StartAction();

    void Reflect(FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnStarted() override;
    void OnDisable() override;

private:
    Routine Loop();
    RoutineId _loop;
};

}  // namespace veyra::game
