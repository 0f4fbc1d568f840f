/*
 * Runs a scene as a stack of views: it pushes and pops views above a wall, turns between walls,
 * and decides which navigation buttons show. `_viewObjects` is the stack, `_currentObject` its top
 * and `_count` the number of entries above the bottom one, so the three must change together.
 * `policy()` selects the behaviour that differs between scenes. Slides, letterboxes and black
 * fades finish in delayed steps after the call that started them has returned, so the state they
 * leave behind is settled only when those steps have run.
 */
#include "game/rooms/PlaySceneManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/CanvasManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/GameSprite.h"
#include "game/rooms/ItemList.h"

namespace veyra::game {
namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
Ref<PlaySceneManager>& CurrentSlot() {
    static Ref<PlaySceneManager> slot;
    return slot;
}

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kDark{0.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec2 kCentre{320.0f, 692.5f};

void PlaySwitch() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySe(SoundManager::SWITCHNG, PlaySceneManager::kSwitchVolume);
}

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetStripColour(const Ref<GameObject>& strip, glm::vec4 colour) {
    if (Image* image = strip ? strip->GetComponent<Image>() : nullptr) image->color = colour;
}

// Adds the group when the strip lacks one, so the result is null only for a missing strip.
CanvasGroup* GroupOf(const Ref<GameObject>& strip) {
    if (!strip) return nullptr;
    if (CanvasGroup* group = strip->GetComponent<CanvasGroup>()) return group;
    return strip->AddComponent<CanvasGroup>();
}

// `view` must not be null, since the branch for objects without a rect dereferences it.
void PlaceAt(GameObject* view, glm::vec3 position) {
    if (RectTransform* rect = GetRect(view))
        rect->SetLocalPosition(position);
    else
        view->transform().SetLocalPosition(position);
}

GameObject* CloseUpBackButton() {
    ItemManager* items = World::Current().FindFirst<ItemManager>(true);
    GameObject* closeUp = items ? items->_itemSprite.Get() : nullptr;
    return closeUp ? closeUp->FindDescendant("_backButton") : nullptr;
}

// The close-up counts as open as long as `_itemSprite` refers to an object, whether or not that
// object is active.
bool CloseUpOpen() {
    ItemManager* items = World::Current().FindFirst<ItemManager>(true);
    return items && items->_itemSprite;
}

GameSprite* SpriteOf(const Ref<GameObject>& view) {
    return view ? view->GetComponent<GameSprite>() : nullptr;
}

GameObject* BonusCaption() {
    ItemList* bar = ItemList::Current();
    return bar ? bar->BonusFindText.Get() : nullptr;
}

}  // namespace

PlaySceneManager* PlaySceneManager::Current() {
    return CurrentSlot().Get();
}

// With `turning` false the two turn buttons are not bound as fields; a button left null makes
// `Turn` return early.
void PlaySceneManager::ReflectShared(FieldVisitor& f, bool turning) {
    f.Field(VEYRA_FIELD(_slideObjects));
    f.Field(VEYRA_FIELD(_fadeLayer));
    f.Field(VEYRA_FIELD(_backButton));
    if (turning) {
        f.Field(VEYRA_FIELD(_leftButton));
        f.Field(VEYRA_FIELD(_rightButton));
    }
    f.Field(VEYRA_FIELD(_header));
    f.Field(VEYRA_FIELD(_footer));
    f.Field(VEYRA_FIELD(_headerPanel));
    f.Field(VEYRA_FIELD(_footerPanel));
    f.Field(VEYRA_FIELD(_canvas));
    f.Field(VEYRA_FIELD(_footerCanvas));
    f.Field(VEYRA_FIELD(_headerCanvas));
    f.Field(VEYRA_FIELD(_itemCanvas));
    f.Field(VEYRA_FIELD(_uiCanvas));
    f.Field(VEYRA_FIELD(_topCanvas));
    f.Field(VEYRA_FIELD(MainCamera));
    f.Field(VEYRA_FIELD(UICamera));
    f.Field(VEYRA_FIELD(ItemCanvas));
    f.Field(VEYRA_FIELD(HeaderCanvas));
    f.Field(VEYRA_FIELD(GlobalVoleme));
    f.Field(VEYRA_FIELD(_memo), Binding::Optional);
    f.Field(VEYRA_FIELD(_menu));
    f.Field(VEYRA_FIELD(_memoButton));
    f.Field(VEYRA_FIELD(_opening), Binding::Optional);
    f.Field(VEYRA_FIELD(isPlaying));
}

void PlaySceneManager::OnCreated() {
    CurrentSlot() = this;
    // Walls set in the scene data take precedence; the defaults fill in only an empty list.
    if (_slideObjects.empty()) _slideObjects = DefaultWalls();
    for (const Ref<GameObject>& wall : _slideObjects) SetShown(wall, false);
    _count = 0;
    _currentViewTyep = ViewType::View1;
    _currentObject = _slideObjects.empty() ? Ref<GameObject>() : _slideObjects.front();
    // The stack gets one entry even when there are no walls (a null one), so `back()` is valid for
    // the pops and turns that follow.
    _viewObjects = {_currentObject};
    SetShown(_currentObject, true);
    for (auto [button, method] :
         {std::pair{_leftButton, "TouchLeftButton"}, std::pair{_rightButton, "TouchRightButton"},
          std::pair{_backButton, "TouchBackButton"}}) {
        // Without the controller only the back button is wired, directly to this manager; the turn
        // buttons get no handler here.
        if (!ButtonsThroughController()) {
            Ref<PlaySceneManager> self(this);
            if (button == _backButton)
                Common::AddEventTrigger(button.Get(), [self] {
                    if (self) self->TouchBackButton();
                });
            continue;
        }
        // Captures just the method's name and looks the controller up at the tap, so it need not
        // exist yet when the scene is created.
        Common::AddEventTrigger(button.Get(), [method] {
            if (GameController* controller = GameController::instance()) controller->TouchButton(method);
        });
    }
    // Comes last, so that the scene's own start finds the first wall shown, the stack filled and
    // the buttons wired.
    StartScene();
}

void PlaySceneManager::OnDestroy() {
    // Clears the slot only while it still names this manager: if the next scene's manager has
    // already registered itself, it must stay.
    if (CurrentSlot().Get() == this) CurrentSlot().Reset();
}

void PlaySceneManager::Update() {
    if (isPlaying && policy().sampleTouch) SampleTouch();
}

void PlaySceneManager::SampleTouch() {
    if (!_touch_manager) return;
    _touch_manager->update();
    if (!_touch_manager->_touch_flag) return;
    // Touch points are published relative to `kCentre`: a touch at (320, 692.5) becomes (0, 0),
    // one at (420, 692.5) becomes (100, 0).
    const glm::vec3 p(_touch_manager->_touch_position - kCentre, 0.0f);
    switch (_touch_manager->_touch_phase) {
        // The start of a touch sets both points; later movement and the release change
        // `touchPoint` alone, so the difference between the two is the drag since the touch began.
        case TouchPhase::Began:
            GameController::touchPoint = p;
            GameController::firstTouchPoint = p;
            break;
        case TouchPhase::Stationary:
            break;
        default:
            GameController::touchPoint = p;
            break;
    }
}

void PlaySceneManager::BlockThenMusic(std::function<void()> music) {
    Common::TouchBlockWithTime(2.0f);
    // Runs as a routine of this component, so the music is not started if the scene goes within
    // the two seconds.
    StartRoutine(ActionManager::DelayMethod(2.0f, std::move(music)));
}

// --- the stack ---

void PlaySceneManager::ShowSprite(GameObject* view) {
    if (!view) return;
    // Under this policy a push is refused while the controller reports `IsTouch`, and the view is
    // switched off in case the caller had already shown it.
    if (policy().refusePushWhileMemo)
        if (GameController* controller = GameController::instance(); controller && controller->IsTouch()) {
            view->SetActive(false);
            return;
        }
    // A view may stand in the stack only once: with two entries, popping the upper one would run
    // its `Close` and hide it while the lower one still counts on it.
    for (const Ref<GameObject>& entry : _viewObjects)
        if (entry.Get() == view) {
            LogWarning("ShowSprite: " + view->Path() + " is already open; ignored");
            return;
        }
    PlaceAt(view, {0.0f, 0.0f, 0.0f});
    ++_count;
    SetShown(_currentObject, false);
    _viewObjects.push_back(view);
    _currentObject = view;
    view->SetActive(true);
    // A view that has not started yet is left alone here; `PlaceholderView`, for one, loads itself
    // when it starts.
    if (GameSprite* sprite = view->GetComponent<GameSprite>(); sprite && sprite->init) sprite->Load();
    // The switch sound is left out while the fade layer is active, so a push made behind a black
    // fade is silent.
    if (policy().pushSound && !(_fadeLayer && _fadeLayer->ActiveSelf())) PlaySwitch();
    SetButtonActive();
}

void PlaySceneManager::CloseObject(int n) {
    // More than the depth would pop the wall (or the menu) itself: only the views above go.
    n = std::min(n, _count);
    if (n <= 0) return;
    // Views go one at a time from the top, each getting its `Close` while still shown and on the
    // stack. With wall, A and B open, n = 5 is cut to 2: B closes and A shows, then A closes and
    // the wall shows, leaving `_count` at 0.
    for (int i = 0; i < n; ++i) {
        --_count;
        Ref<GameObject> top = _currentObject;
        if (GameSprite* sprite = SpriteOf(top)) sprite->Close();
        _viewObjects.pop_back();
        SetShown(top, false);
        _currentObject = _viewObjects.back();
        SetShown(_currentObject, true);
    }
    switch (policy().pop) {
        case Policy::Pop::ReloadThenButtons:
            LoadSprite();
            SetButtonActive();
            break;
        case Policy::Pop::ButtonsThenShown: {
            // Must precede the test below, which reads the turn buttons to tell whether a wall is
            // on show. If it is, the walls are reloaded too, and the current one then gets `Load`
            // twice in a row.
            SetButtonActive();
            if (GameSprite* sprite = SpriteOf(_currentObject); sprite && sprite->init) sprite->Load();
            if (_leftButton && _leftButton->ActiveSelf() && _rightButton && _rightButton->ActiveSelf())
                for (const Ref<GameObject>& wall : _slideObjects)
                    if (GameSprite* sprite = SpriteOf(wall); sprite && sprite->init) sprite->Load();
            break;
        }
        case Policy::Pop::Bare:
            break;
    }
}

void PlaySceneManager::LoadSprite() {
    // With only the bottom entry left, all walls are reloaded, because `Turn` brings in a
    // neighbour without loading it. Otherwise the stack is reloaded, including the wall beneath.
    // The list is a copy, so a `Load` that pushes or pops does not disturb the loop.
    const std::vector<Ref<GameObject>> views = _viewObjects.size() == 1 ? _slideObjects : _viewObjects;
    for (const Ref<GameObject>& view : views)
        if (GameSprite* sprite = SpriteOf(view); sprite && sprite->init) sprite->Load();
}

void PlaySceneManager::TouchBackButton() {
    // The call can arrive by name through the controller, so a hidden button is checked here as
    // well.
    if (!_backButton || !_backButton->ActiveSelf()) return;
    // An open toast goes together with the view, and the reference is cleared at once instead of
    // waiting for the destruction.
    if (GameController* controller = GameController::instance()) {
        if (Component* toast = controller->MessageFrame.Get()) Destroy(toast->gameObject());
        controller->MessageFrame.Reset();
    }
    PlaySwitch();
    CloseObject(1);
}

// --- turning ---

void PlaySceneManager::Turn(int step) {
    const float distance = policy().slideDistance;
    const Ref<GameObject>& button = step < 0 ? _leftButton : _rightButton;
    // Turning needs a positive slide distance, exactly four walls and the matching button on show,
    // which also rules out turns while a letterbox hides the buttons.
    if (distance <= 0.0f || _slideObjects.size() != 4 || !button || !button->ActiveSelf()) return;
    PlaySwitch();
    const int next = NextWall(static_cast<int>(_currentViewTyep), step);
    Ref<GameObject> oldWall = _slideObjects[static_cast<int>(_currentViewTyep)];
    Ref<GameObject> nextWall = _slideObjects[next];
    if (!oldWall || !nextWall) return;
    // The next wall enters from the side of the button and the old one leaves the opposite way.
    // With a distance of 100, step -1 places the next wall at -100 and sends the old one to +100.
    const float side = step < 0 ? -distance : distance;
    PlaceAt(nextWall.Get(), {side, 0.0f, 0.0f});
    nextWall->SetActive(true);
    tweens::LocalMove(oldWall.Get(), {-side, 0.0f, 0.0f}, kSlideSeconds).SetEase(Ease::InOutSine);
    tweens::LocalMove(nextWall.Get(), {0.0f, 0.0f, 0.0f}, kSlideSeconds).SetEase(Ease::InOutSine);
    // The index and the stack name the old wall until `FinishTurn` runs, so touches are blocked
    // for the length of the slide to keep a second turn or a push from starting in between.
    Common::TouchBlockWithTime(kSlideSeconds);
    StartRoutine(FinishTurn(oldWall, nextWall, next));
}

// The references are passed by value because the coroutine outlives the call in `Turn` and needs
// its own copies after the wait.
Routine PlaySceneManager::FinishTurn(Ref<GameObject> oldWall, Ref<GameObject> nextWall, int nextIndex) {
    co_await WaitSeconds(kSlideSeconds);
    SetShown(oldWall, false);
    _currentViewTyep = static_cast<ViewType>(nextIndex);
    _currentObject = nextWall;
    // The top entry is replaced, not pushed, so the depth and `_count` stay as they were.
    _viewObjects.back() = nextWall;
}

// --- buttons ---

bool PlaySceneManager::LetterboxBusy() const {
    // The header itself is the busy marker: it is busy when inactive (as `HideHeaderOnly` leaves
    // it) or when its colour differs from clear. `kDark` has a squared distance of 0.25, far above
    // the 1e-10 allowed for rounding.
    if (!_header) return false;
    if (!_header->ActiveSelf()) return true;
    const Image* image = _header->GetComponent<Image>();
    if (!image) return false;
    const glm::vec4 d = image->color - kClear;
    return glm::dot(d, d) >= 1e-10f;
}

void PlaySceneManager::SetButtonActive() {
    if (policy().buttons == Policy::Buttons::BackOnly) {
        SetShown(_backButton, _count != 0);
        return;
    }
    if (GameObject* back = CloseUpBackButton()) back->SetActive(true);
    // During a letterbox the buttons stay as they are; `EndLetterbox` calls this method again once
    // the strips are clear.
    if (LetterboxBusy()) return;
    const bool closeUp = CloseUpOpen();
    // Under `BonusWalls` a pushed view may itself act as a wall: it then keeps the turn buttons
    // and has no back button.
    const bool asWall =
        policy().buttons == Policy::Buttons::BonusWalls && _count > 0 && CountsAsWall(_currentObject.Get());
    // On a wall with no close-up the turn buttons show; at `_count` 2 on an ordinary view the back
    // button shows instead; with a close-up open all three are off.
    SetShown(_leftButton, (_count == 0 || asWall) && !closeUp);
    SetShown(_rightButton, (_count == 0 || asWall) && !closeUp);
    SetShown(_backButton, _count > 0 && !closeUp && !asWall);
}

void PlaySceneManager::SetBarButtonsShown(bool shown) {
    if (ItemList* bar = ItemList::Current()) {
        SetShown(bar->_menuButton, shown);
        SetShown(bar->_memoButton, shown);
        SetShown(bar->itemList, shown);
    }
    if (policy().letterbox == Policy::Letterbox::BarsAndBonusCaption)
        if (GameObject* caption = BonusCaption()) caption->SetActive(shown);
}

void PlaySceneManager::SetPanelsShown(bool shown) {
    SetShown(_headerPanel, shown);
    SetShown(_footerPanel, shown);
}

void PlaySceneManager::HideHeaderOnly(float time) {
    // A call while the header is already hidden is ignored, so the first call's timer stands and
    // is not extended.
    if (!_header || !_header->ActiveSelf()) return;
    _header->SetActive(false);
    Ref<GameObject> header = _header;
    Tween::DelayedCall(time, [header] {
        if (header) header->SetActive(true);
    });
}

// Hides the controls for `time` seconds in one of three ways: the header alone by policy, dark
// strips from 1 s upwards, or a plain transparency change for shorter times. Apart from the
// header-only way, a call during a running letterbox is dropped: 3 s requested halfway through a 2
// s letterbox still ends with the first.
void PlaySceneManager::hiddenButtons(float time) {
    if (policy().letterbox == Policy::Letterbox::HeaderOnly) {
        HideHeaderOnly(time);
        return;
    }
    if (LetterboxBusy()) return;
    Ref<PlaySceneManager> self(this);
    if (time >= 1.0f) {
        for (const Ref<GameObject>& strip : {_footer, _header}) {
            if (!strip) continue;
            // The strips start flat and grow to full height. The dark colour is also what
            // `LetterboxBusy` recognises, so it must be set for as long as the letterbox runs.
            strip->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
            SetStripColour(strip, kDark);
            tweens::ScaleAxis(strip.Get(), 1, 1.0f, kStripSeconds);
        }
        SetShown(_backButton, false);
        SetShown(_leftButton, false);
        SetShown(_rightButton, false);
        if (GameObject* back = CloseUpBackButton()) back->SetActive(false);
        SetBarButtonsShown(false);
        // Closing starts `kStripSeconds` early so that the strips are flat again at about `time`,
        // when `EndLetterbox` runs.
        Tween::DelayedCall(time - kStripSeconds, [self] {
            if (!self) return;
            for (const Ref<GameObject>& strip : {self->_footer, self->_header}) {
                if (!strip) continue;
                // Full height is restored after the closing move; otherwise the strip would stay
                // flat, with everything under it, once the letterbox is over.
                tweens::ScaleAxis(strip.Get(), 1, 0.0f, kStripSeconds).OnComplete([strip] {
                    if (strip) strip->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
                });
            }
        });
        Tween::DelayedCall(time, [self] {
            if (self) self->EndLetterbox();
        });
        return;
    }
    // Alpha is used here because the strips stay active and clear, so `LetterboxBusy` remains
    // false and `SetButtonActive` keeps working during the short hide.
    for (const Ref<GameObject>& strip : {_footer, _header})
        if (CanvasGroup* group = GroupOf(strip)) group->alpha = 0.0f;
    Tween::DelayedCall(time, [self] {
        if (!self) return;
        for (const Ref<GameObject>& strip : {self->_footer, self->_header})
            if (CanvasGroup* group = GroupOf(strip)) group->alpha = 1.0f;
    });
}

void PlaySceneManager::EndLetterbox() {
    if (ItemManager* items = ItemManager::instance(); items && items->_itemList) items->_itemList->SetActive(true);
    // The colours must be cleared before `SetButtonActive`, which would otherwise still find the
    // letterbox busy and leave the navigation buttons hidden.
    SetStripColour(_footer, kClear);
    SetStripColour(_header, kClear);
    SetBarButtonsShown(true);
    SetButtonActive();
}

// --- black fade ---

void PlaySceneManager::BlackFadeInOut(std::function<void()> action, float duration) {
    // Timeline for a duration of 1: the cover starts fading in at 0 s, the action runs at 1.5 s,
    // the fade-out starts at 2 s, and touches and controls are held back until 3 s. Without a fade
    // layer the action and the blocking keep the same times.
    if (_fadeLayer)
        if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(_fadeLayer.Get(), duration);
    StartRoutine(RunBlackFade(std::move(action), duration));
    Common::TouchBlockWithTime(3.0f * duration);
    // The tripled time decides the look: a duration of 0.5 gives 1.5 s and the dark strips, one of
    // 0.3 gives 0.9 s and the plain hide.
    hiddenButtons(3.0f * duration);
}

Routine PlaySceneManager::RunBlackFade(std::function<void()> action, float duration) {
    co_await WaitSeconds(1.5f * duration);
    // Runs half a duration after the fade-in's time is up and half a duration before the fade-out,
    // so the change of view falls while the cover is closed.
    if (action) action();
    co_await WaitSeconds(0.5f * duration);
    if (_fadeLayer)
        if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(_fadeLayer.Get(), duration);
}

// --- layout ---

namespace {

// Height above the safe area, whose y counts from the bottom edge: a screen 2000 high with y = 100
// and a safe height of 1800 gives 2000 - 1900 = 100.
float TopInset() {
    const glm::vec4 safe = Screen::SafeArea();
    return static_cast<float>(Screen::Height()) - (safe.y + safe.w);
}

}  // namespace

float PlaySceneManager::HeaderHeight() {
    // The fixed height replaces the sum, so the inset is not added on these devices.
    if (CanvasManager::isPhoneX()) return 170.0f;
    return TopInset() + 120.0f;
}

float PlaySceneManager::FooterHeight() {
    return CanvasManager::isPhoneX() ? 160.0f : 120.0f;
}

void PlaySceneManager::SetupCanvas() {
    const float topInset = TopInset();
    const bool room = policy().layout == Policy::Layout::Room;
    Log("safeTopPadding " + std::to_string(static_cast<int>(std::lround(topInset))));
    // Other layouts use a base of 100 in place of 120: with an inset of 40 the header is 160 high
    // in a room and 140 elsewhere.
    const float header = room ? HeaderHeight() : (CanvasManager::isPhoneX() ? 170.0f : topInset + 100.0f);
    const float footer = room ? FooterHeight() : (CanvasManager::isPhoneX() ? 160.0f : 100.0f);
    // Only the height is changed; the panel keeps its own width delta.
    if (RectTransform* rect = GetRect(_headerPanel.Get())) rect->SetSizeDelta({rect->SizeDelta().x, header});
    if (RectTransform* rect = GetRect(_footerPanel.Get())) rect->SetSizeDelta({rect->SizeDelta().x, footer});
    if (room && CanvasManager::GetFrameOutWidthFlg())
        for (const Ref<GameObject>& canvas :
             {_canvas, _footerCanvas, _headerCanvas, _itemCanvas, _uiCanvas, _topCanvas})
            if (CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr)
                scaler->matchWidthOrHeight = 0.5f;
    Ref<GameObject> canvas = _canvas;
    // The canvas size is read half a second later, not straight after the scaler changes above.
    // The callback holds the canvas and not this manager, so it gives up quietly if the canvas has
    // gone by then.
    Tween::DelayedCall(0.5f, [canvas] {
        Canvas* c = canvas ? canvas->GetComponent<Canvas>() : nullptr;
        CanvasManager* metrics = World::Current().FindFirst<CanvasManager>(true);
        if (!c || !metrics) return;
        metrics->width = c->Size().x;
        metrics->height = c->Size().y;
    });
    if (ItemManager* items = ItemManager::instance()) items->SetDefaultPosition();
}

RoomManager::BlurParts PlaySceneManager::Blur() const {
    // These are plain pointers that keep nothing alive, and each is null when its field is unset,
    // so use them at once and do not store them.
    return {GlobalVoleme.Get(), ItemCanvas.Get(), HeaderCanvas.Get(), MainCamera.Get(), UICamera.Get()};
}

}  // namespace veyra::game
