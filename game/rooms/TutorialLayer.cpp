/*
 * Runs two tutorial overlays and a circling finger as chains of fades and delayed steps. Each
 * overlay's OnStarted hides its parts, starts the music, sets the layer flag and registers the
 * taps; a tap leads to TouchClose, in the paged overlay by way of TurnPage, and both end in
 * CloseOverlay, which gives the room back. A delayed step holds a Ref to its component and tests
 * it first, because the overlay may be gone by the time the step runs. Managers are looked up at
 * each use, and the work that needs one is skipped when it does not exist.
 */
#include "game/rooms/TutorialLayer.h"

#include <optional>
#include <string>

#include "engine/core/BindWeak.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SpawnTemplate.h"
#include "game/rooms/ItemList.h"
#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {
namespace {

using Sentence = SentenceManager::SentenceType;

/// A persistent manager when one exists, without the error `instance()` logs otherwise.
template <class T>
T* Existing() {
    return World::Current().FindFirst<T>(true) ? T::instance() : nullptr;
}

// The result is either empty or a real canvas, so a missing "UICanvas" is never handed on as a
// null parent.
std::optional<GameObject*> UiCanvas() {
    GameObject* canvas = World::Current().Find("UICanvas");
    if (!canvas) return std::nullopt;
    return canvas;
}

void ShowRoomPanels() {
    GameController* controller = Existing<GameController>();
    if (!controller) return;
    if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(true);
    if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(true);
}

// Adds the group on first use, so alpha can be read or set on an object whose template has none.
CanvasGroup& GroupOf(GameObject& object) {
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? *group : *object.AddComponent<CanvasGroup>();
}

/// The Text on `object` or, failing that, the first one below it.
Text* TextIn(GameObject* object) {
    if (!object) return nullptr;
    if (Text* own = object->GetComponent<Text>()) return own;
    return object->GetComponentInChildren<Text>(true);
}

/// Puts `sentence` into `label` in the font of the language. With `semiBold`, Japanese and
/// English get the semi-bold face, as inside the menu.
void Label(GameObject* label, Sentence sentence, bool semiBold) {
    SentenceManager* sentences = Existing<SentenceManager>();
    Text* text = TextIn(label);
    if (!sentences || !text) return;
    GameController* controller = Existing<GameController>();
    // The menu flag is borrowed to select the face: raised only around the ChangeFont call and
    // then put back, so a label made while the menu is open does not switch it off.
    const bool wasMenu = controller && controller->IsMenuLayer;
    if (controller && semiBold) controller->IsMenuLayer = true;
    sentences->ChangeFont(text->gameObject(), SentenceManager::memoir_square);
    if (controller) controller->IsMenuLayer = wasMenu;
    text->text = sentences->GetSentence(sentence);
}

// Without a manager or an object nothing fades and `then` is not called, so steps that must happen
// in any case can't hang on it.
void FadeIn(GameObject* object, float duration, ActionManager::Action then = {}) {
    if (ActionManager* actions = Existing<ActionManager>(); actions && object)
        actions->FadeIn(object, duration, std::move(then));
}

void FadeOut(GameObject* object, float duration, ActionManager::Action then = {}) {
    if (ActionManager* actions = Existing<ActionManager>(); actions && object)
        actions->FadeOut(object, duration, std::move(then));
}

/// The end of both overlays: touches blocked 1.6 s, a 1 s fade-out, then the panels come
/// back, the layer flag goes (and the blur, with `unblur`) and the overlay is destroyed.
void CloseOverlay(GameObject* overlay, bool unblur) {
    // The block outlasts the 1 s fade by 0.6 s, so it still holds when the panels come back.
    Common::TouchBlockWithTime(1.6f);
    // Held as a Ref because the overlay can be destroyed during the fade; the panels and the flag
    // are still restored then, and only the Destroy is skipped.
    Ref<GameObject> target(overlay);
    auto done = [target, unblur] {
        ShowRoomPanels();
        if (GameController* controller = Existing<GameController>()) {
            if (unblur) controller->Blur(false);
            controller->IsTutorialLayer = false;
        }
        if (target) Destroy(target.Get());
    };
    // With no manager to run the fade, the end step runs at once, so the room gets its panels and
    // arrows back either way.
    if (ActionManager* actions = Existing<ActionManager>())
        actions->FadeOut(overlay, 1.0f, done);
    else
        done();
}

/// An overlay that goes with its scene leaves no layer flag behind.
void DropLayerFlag() {
    // After a normal close the flag is already false and setting it again changes nothing; this
    // matters when the overlay is destroyed without TouchClose.
    if (GameController* controller = Existing<GameController>()) controller->IsTutorialLayer = false;
}

}  // namespace

// --- TutorialLayer ---

void TutorialLayer::StartRoomMusic() {
    // Called when either overlay starts and also when one can't be made, so the room has its music
    // in both cases.
    SoundManager* sound = Existing<SoundManager>();
    if (!sound) return;
    sound->PlayBgm(SoundManager::BGM_GAME1);
    sound->PlayBgmSub(kWaterTrack, 1.0f);
}

void TutorialLayer::Create() {
    SpawnTemplate(kTemplate, UiCanvas, [](GameObject* copy) {
        // A good copy needs nothing here: its OnStarted starts the music and its close shows the
        // panels.
        if (copy && copy->GetComponent<TutorialLayer>()) return;
        // Without the overlay the room must still start: as after its close.
        if (copy) Destroy(copy);
        StartRoomMusic();
        ShowRoomPanels();
    });
}

void TutorialLayer::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_icons));
    f.Field(VEYRA_FIELD(_skip));
    f.Field(VEYRA_FIELD(circle));
    f.Field(VEYRA_FIELD(_backBtn));
    f.Field(VEYRA_FIELD(_leftBtn));
    f.Field(VEYRA_FIELD(_rightBtn));
    f.Field(VEYRA_FIELD(_menuBtn));
    f.Field(VEYRA_FIELD(_memoBtn));
    f.Field(VEYRA_FIELD(_itemBtn));
    f.Field(VEYRA_FIELD(flg));
    f.Field(VEYRA_FIELD(_count));
}

// The timeline: the overlay fades in from 0 s, the first page from 1 s, when the pointers are also
// placed, and the skip button from 2 s. The tap prompt follows 4 s after the first page's fade, at
// about 6 s.
void TutorialLayer::OnStarted() {
    if (GameController* controller = Existing<GameController>()) controller->IsTutorialLayer = true;
    // Alpha is zeroed before the fade starts, so the overlay does not show at full strength first.
    GroupOf(*gameObject()).alpha = 0.0f;
    for (const Ref<GameObject>& page : _icons)
        if (page) page->SetActive(false);
    if (circle) circle->SetActive(false);
    if (_skip) _skip->SetActive(false);
    Label(_skip.Get(), Sentence::Skip, true);

    StartRoomMusic();
    FadeIn(gameObject(), 1.0f);

    for (size_t i = 0; i < _icons.size(); ++i) {
        GameObject* page = _icons[i].Get();
        if (!page) continue;
        if (GameObject* picture = page->FindChild("JpLabel")) picture->SetActive(false);
        if (GameObject* caption = page->FindChild("Text")) {
            caption->SetActive(true);
            // Page i takes the sentence i places after TutorialLongPress, so the third page (i =
            // 2) gets the value two further on. The enumerators must stay consecutive and in page
            // order; an empty entry in `_icons` still uses up its number.
            Label(caption, static_cast<Sentence>(static_cast<int>(Sentence::TutorialLongPress) + static_cast<int>(i)),
                  true);
        }
    }

    StartRoutine(ActionManager::DelayMethod(1.0f, [self = Ref<TutorialLayer>(this)] {
        // With no pages the chain ends here, and TurnPage does nothing either, which leaves the
        // skip button as the way out.
        if (!self || self->_icons.empty()) return;
        FadeIn(self->_icons.front().Get(), 1.0f, [self] {
            if (self) self->ShowPromptLater(4.0f);
        });
    }));
    StartRoutine(ActionManager::DelayMethod(1.0f, BindWeak(this, &TutorialLayer::SetupCanvas)));
    StartRoutine(ActionManager::DelayMethod(2.0f, [self = Ref<TutorialLayer>(this)] {
        if (self) FadeIn(self->_skip.Get(), 1.0f);
    }));

    Common::AddEventTrigger(gameObject(), BindWeak(this, &TutorialLayer::TurnPage));
    if (_skip) Common::AddEventTrigger(_skip.Get(), BindWeak(this, &TutorialLayer::TouchClose));
}

void TutorialLayer::ShowPromptLater(float seconds) {
    StartRoutine(ActionManager::DelayMethod(seconds, [self = Ref<TutorialLayer>(this)] {
        // A prompt still pending when the overlay is closed must not appear during the fade-out or
        // allow another turn.
        if (!self || self->_closing) return;
        if (self->circle) self->circle->SetActive(true);
        self->flg = true;
    }));
}

void TutorialLayer::TurnPage() {
    // `_count` equals the number of pages once the last one has been turned, so this test also
    // keeps the index below in range.
    if (_closing || !flg || _count >= static_cast<int>(_icons.size())) return;
    GameObject* page = _icons[static_cast<size_t>(_count)].Get();
    // A page still fading in has not reached alpha 1, and the tap is dropped without using up the
    // prompt.
    if (!page || GroupOf(*page).alpha != 1.0f) return;
    // Cleared at once, so a second tap does nothing until ShowPromptLater allows the next turn.
    flg = false;
    if (circle) circle->SetActive(false);
    // 1.2 s covers the old page's 1 s fade-out and the 0.2 s pause before the next page.
    Common::TouchBlockWithTime(1.2f);
    FadeOut(page, 1.0f);
    // Counted up now, while the steps below run later and read the new value. With three pages,
    // turning the third makes it 3, so `last` is true and the overlay closes instead of indexing
    // past the end.
    ++_count;
    StartRoutine(ActionManager::DelayMethod(1.0f, [self = Ref<TutorialLayer>(this)] {
        if (!self) return;
        const bool last = self->_count >= static_cast<int>(self->_icons.size());
        self->StartRoutine(ActionManager::DelayMethod(0.2f, [self, last] {
            if (!self) return;
            if (last) return self->TouchClose();
            FadeIn(self->_icons[static_cast<size_t>(self->_count)].Get(), 1.0f);
        }));
        // Counted from the tap, the next page is fully shown at 1 + 0.2 + 1 = 2.2 s and the prompt
        // comes at 1 + 4 = 5 s, so the alpha test in TurnPage is met by then.
        if (!last) self->ShowPromptLater(4.0f);
    }));
}

void TutorialLayer::SetupCanvas() {
    PlaySceneManager* manager = World::Current().FindFirst<PlaySceneManager>();
    ItemList* bar = ItemList::Current();
    // A pointer shows only over a button that is switched on (the back button is off at a wall).
    auto pointAt = [](GameObject* pointer, GameObject* button) {
        if (!pointer) return;
        const bool shown = button && button->ActiveSelf();
        pointer->SetActive(shown);
        if (!shown) return;
        // Interface elements of different canvases meet in screen pixels.
        RectTransform* from = GetRect(button);
        RectTransform* to = GetRect(pointer);
        // Without a rect on both sides, the plain transform position is copied instead.
        if (from && to)
            to->SetWorldPosition(from->WorldPosition());
        else
            pointer->transform().SetPosition(button->transform().Position());
    };
    if (manager) {
        pointAt(_backBtn.Get(), manager->_backButton.Get());
        pointAt(_leftBtn.Get(), manager->_leftButton.Get());
        pointAt(_rightBtn.Get(), manager->_rightButton.Get());
    }
    if (bar) {
        pointAt(_menuBtn.Get(), bar->_menuButton.Get());
        pointAt(_memoBtn.Get(), bar->_memoButton.Get());
        // An item bar may have no slots, and front() on an empty vector is undefined.
        if (!bar->_itemObjects.empty()) pointAt(_itemBtn.Get(), bar->_itemObjects.front().Get());
    }
}

void TutorialLayer::TouchClose() {
    // The skip button and the last page turn can both ask for the close; a second pass would start
    // another fade and another end step.
    if (_closing) return;
    _closing = true;
    flg = false;
    CloseOverlay(gameObject(), false);
}

void TutorialLayer::OnDestroy() { DropLayerFlag(); }

// --- TutorialLayerSimple ---

void TutorialLayerSimple::Create() {
    SpawnTemplate(kTemplate, UiCanvas, [](GameObject* copy) {
        if (copy && copy->GetComponent<TutorialLayerSimple>()) return;
        if (copy) Destroy(copy);
        // The same fallback as for the paged overlay: no page to close, so music and panels come
        // at once.
        TutorialLayer::StartRoomMusic();
        ShowRoomPanels();
    });
}

void TutorialLayerSimple::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(title));
    f.Field(VEYRA_FIELD(text1));
    f.Field(VEYRA_FIELD(text2));
    f.Field(VEYRA_FIELD(text3));
    f.Field(VEYRA_FIELD(text4));
    f.Field(VEYRA_FIELD(finish));
}

// The blur comes at once, the page fades in from 2 s to 3 s, and at 7 s the closing line starts to
// fade in and taps begin to count.
void TutorialLayerSimple::OnStarted() {
    GameController* controller = Existing<GameController>();
    if (controller) controller->Blur(true);
    TutorialLayer::StartRoomMusic();
    if (controller) controller->IsTutorialLayer = true;
    GroupOf(*gameObject()).alpha = 0.0f;
    if (finish) finish->SetActive(false);

    SentenceManager* sentences = Existing<SentenceManager>();
    const bool japanese = sentences && sentences->GetKey() == "Japanese";
    const std::pair<GameObject*, Sentence> labels[] = {
        {title.Get(), Sentence::Tutorial},    {text1.Get(), Sentence::Tutorial1}, {text2.Get(), Sentence::Tutorial2},
        {text3.Get(), Sentence::Tutorial3},   {text4.Get(), Sentence::Tutorial4}, {finish.Get(), Sentence::CloseItem},
    };
    for (const auto& [label, sentence] : labels) {
        Text* text = TextIn(label);
        if (!text || !sentences) continue;
        // Japanese text keeps the font set in the template; for other languages the font is
        // changed before the text is set.
        if (!japanese) sentences->ChangeFont(text->gameObject(), SentenceManager::memoir_square);
        text->text = sentences->GetSentence(sentence);
    }

    Ref<TutorialLayerSimple> self(this);
    StartRoutine(ActionManager::DelayMethod(2.0f, [self] {
        if (!self) return;
        FadeIn(self->gameObject(), 1.0f);
        self->StartRoutine(ActionManager::DelayMethod(5.0f, [self] {
            if (!self) return;
            FadeIn(self->finish.Get(), 1.0f);
            self->_canClose = true;
        }));
    }));
    // The tap is registered from the start but has no effect until `_canClose` is set, so an early
    // tap can't close a page nobody has read.
    Common::AddEventTrigger(gameObject(), [self] {
        if (self && self->_canClose) self->TouchClose();
    });
}

void TutorialLayerSimple::TouchClose() {
    if (_closing) return;
    _closing = true;
    // Asks for the blur to be removed, as the counterpart of the Blur(true) in OnStarted.
    CloseOverlay(gameObject(), true);
}

void TutorialLayerSimple::OnDestroy() { DropLayerFlag(); }

// --- SwipeCircleAction ---

void SwipeCircleAction::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(fade1));
    f.Field(VEYRA_FIELD(move));
    f.Field(VEYRA_FIELD(move_base));
}

namespace {
bool CloseUpOpen() {
    ItemManager* items = Existing<ItemManager>();
    return items && items->_itemSprite;
}
}  // namespace

// With no close-up open the loop starts at each enable; otherwise OnStarted starts it. Should both
// apply, StartAction stops the first loop before it starts the second.
void SwipeCircleAction::OnEnable() {
    if (!CloseUpOpen()) StartAction();
}

void SwipeCircleAction::OnStarted() {
    if (CloseUpOpen()) StartAction();
}

// The id is forgotten, so the next StartAction does not try to stop a loop from before the
// disable.
void SwipeCircleAction::OnDisable() { _loop = {}; }

void SwipeCircleAction::StartAction() {
    // Two loops at once would both turn the same pivot and fade the same finger.
    if (_loop) StopRoutine(_loop);
    _loop = StartRoutine(Loop());
}

Routine SwipeCircleAction::Loop() {
    for (;;) {
        if (fade1) {
            fade1->SetActive(true);
            if (ActionManager* actions = Existing<ActionManager>()) {
                // The blink from the previous pass is stopped first, so blinks don't pile up on
                // the mark.
                actions->StopBlinking(fade1.Get());
                actions->Blink(fade1.Get(), 1.0f);
            }
        }
        if (move) {
            move->SetActive(true);
            // The previous pass faded the finger out, so it needs its full alpha back before it
            // draws again.
            GroupOf(*move.Get()).alpha = 1.0f;
        }
        if (move_base) move_base->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        co_await WaitSeconds(0.2f);
        // -360 degrees is the same orientation as 0, so a turn by the shortest way would not move
        // at all; this mode makes it go the whole way round.
        if (move_base) tweens::LocalRotate(move_base.Get(), {0.0f, 0.0f, -360.0f}, 1.0f, tweens::RotateMode::FastBeyond360);
        co_await WaitSeconds(1.0f);
        // The fade takes the first 0.2 s of the last wait, leaving the finger unseen for about 0.8
        // s before the next circle.
        if (move) FadeOut(move.Get(), 0.2f);
        co_await WaitSeconds(1.0f);
    }
}

}  // namespace veyra::game
