/*
 * Builds the yes/no dialog from its template, wires its buttons and governs wall swiping while it
 * exists. Create spawns the copy and hands it to the caller's callback, and OnStarted later adds
 * the standard labels, fonts and the dialog's own tap handlers. Handlers the caller adds in the
 * callback are therefore registered ahead of the dialog's own. CanSwipe on the GameController is
 * shared state: OnStarted clears it and OnDestroy works it out again.
 */
#include "game/core/AlartSprite.h"

#include <memory>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/SpawnTemplate.h"

namespace veyra::game {
namespace {

/// A persistent manager when one exists, without the error `instance()` logs otherwise
/// (a scene started on its own, or the process shutting down).
template <class T>
T* Existing() {
    return World::Current().FindFirst<T>(true) ? T::instance() : nullptr;
}

void PlayButtonSe(const char* clip, float volume) {
    if (SoundManager* sound = Existing<SoundManager>()) sound->PlaySe(clip, volume);
}

std::string ActiveSceneName() { return World::Current().ActiveScene().Name(); }

}  // namespace

std::string AlartSprite::ParentCanvasFor(const std::string& sceneName) {
    // The match is exact, so "GameScene3" gives "UICanvas", while a name outside these lists ends
    // as "" and makes Create's parent lookup return null.
    for (const char* play : {"MiniGameScene", "GameScene", "GameScene2", "GameScene3", "GameScene4", "GameScene9",
                             "TutorialScene"})
        if (sceneName == play) return "UICanvas";
    if (sceneName == "TitleScene" || sceneName == "ClearScene") return "Canvas";
    return "";
}

void AlartSprite::Create(std::function<void(AlartSprite*)> onCreatedCallback, std::function<void()> onNotCreated) {
    auto parent = [] {
        // The scene name goes through SceneRole first, so the lists in ParentCanvasFor are
        // compared with the role and not with the raw scene name.
        std::string canvas = ParentCanvasFor(GameController::SceneRole(ActiveSceneName()));
        // Opened from the menu: over the room's dim and the bar, with the menu.
        if (canvas == "UICanvas") canvas = GameController::WindowCanvasName();
        return canvas.empty() ? nullptr : World::Current().Find(canvas);
    };
    // The parent is handed over as a function, not a looked-up object. Both callbacks are moved
    // into the completion handler, so the parameters must not be used after this call.
    SpawnTemplate(kTemplate, parent,
                  [callback = std::move(onCreatedCallback), failed = std::move(onNotCreated)](GameObject* copy) {
                      // Capturing by reference is enough here because answerNo is only called
                      // inside this handler. Each failing path returns through it, so a caller
                      // gets one of the two callbacks, not both.
                      auto answerNo = [&failed] {
                          if (failed) failed();
                      };
                      if (!copy) return answerNo();
                      AlartSprite* alart = copy->GetComponent<AlartSprite>();
                      if (!alart) {
                          LogError(std::string("The template ") + kTemplate + " has no AlartSprite on its root");
                          // The copy already exists at this point, so it has to be destroyed or a
                          // panel that nobody can answer would be left behind.
                          veyra::Destroy(copy);
                          return answerNo();
                      }
                      if (callback) callback(alart);
                  });
}

void AlartSprite::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_text));
    f.Field(VEYRA_FIELD(_yes));
    f.Field(VEYRA_FIELD(_no));
    f.Field(VEYRA_FIELD(_backButton));
    f.Field(VEYRA_FIELD(_backButtonText));
    f.Field(VEYRA_FIELD(fade));
}

void AlartSprite::OnCreated() {
    // The button is hidden here and not in OnStarted, which runs after the creation callback and
    // would undo a caller's choice to show it.
    if (_backButton) _backButton->SetActive(false);
}

Text* AlartSprite::LabelOf(GameObject* button) {
    GameObject* label = button ? button->FindChild("Text") : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}

void AlartSprite::OnStarted() {
    if (GameController* controller = Existing<GameController>()) controller->CanSwipe = false;

    // The standard labels replace whatever the creation callback put there.
    SentenceManager* sentences = Existing<SentenceManager>();
    auto setLabel = [sentences](Text* label, SentenceManager::SentenceType type) {
        if (label && sentences) label->text = sentences->GetSentence(type);
    };
    setLabel(LabelOf(_yes.Get()), SentenceManager::SentenceType::Yes);
    setLabel(LabelOf(_no.Get()), SentenceManager::SentenceType::No);
    // In a play scene the back button belongs just above the footer panel; until the scene
    // managers report that panel it keeps the template's place, as in the title and clear
    // scenes.
    setLabel(_backButtonText.Get(), SentenceManager::SentenceType::Back);

    // The message label takes part in the font change only; its text stays as the caller set it.
    // The list may hold nulls, since LabelOf returns null for a missing button or a missing child
    // "Text".
    if (sentences)
        for (Text* text : {_text.Get(), _backButtonText.Get(), LabelOf(_yes.Get()), LabelOf(_no.Get())})
            if (text) sentences->ChangeFont(text->gameObject(), SentenceManager::memoir_square);

    // The handlers hold a Ref and test it before use, because a caller's action for the same tap
    // may already have closed the dialog.
    Ref<AlartSprite> self(this);
    if (_backButton)
        Common::AddEventTrigger(_backButton.Get(), [self] {
            PlayButtonSe(SoundManager::NO_BTN, 0.5f);
            ItemManager* items = Existing<ItemManager>();
            GameController* controller = Existing<GameController>();
            // The item picture comes back only outside the menu layer. Without a controller the
            // inner test is false, so the picture is shown.
            if (items && items->_itemSprite && !(controller && controller->IsMenuLayer))
                items->_itemSprite->SetActive(true);
            if (self) self->Close();
        });
    // Yes and no only lock the answers here. Closing the dialog is left to the caller's action,
    // unlike the back button, which closes it itself.
    if (_yes)
        Common::AddEventTrigger(_yes.Get(), [self] {
            PlayButtonSe(SoundManager::YES_BTN, 0.5f);
            if (self) self->LockAnswers();
        });
    if (_no)
        Common::AddEventTrigger(_no.Get(), [self] {
            PlayButtonSe(SoundManager::NO_BTN, 0.5f);
            if (self) self->LockAnswers();
        });
}

// Touches are stopped through raycastTarget on the graphics, so the buttons stay visible and
// active. The back button is not in the list and still responds.
void AlartSprite::LockAnswers() {
    for (GameObject* button : {_yes.Get(), _no.Get()})
        if (button)
            for (Graphic* graphic : button->GetComponentsInChildren<Graphic>(true)) graphic->raycastTarget = false;
}

void AlartSprite::AddButtonEvent(GameObject* target, std::function<void()> action) {
    // Worked out once at registration, so `_yes` must already be bound. Any other target, the back
    // button included, gets the NO_BTN sound.
    const bool isYes = target && target == _yes.Get();
    Common::AddEventTrigger(target, [isYes, action = std::move(action)] {
        // This sound comes on top of the one OnStarted's handler plays at 0.5. A yes tap in
        // "ClearScene" skips this one and keeps only the other.
        if (!isYes) PlayButtonSe(SoundManager::NO_BTN, 0.7f);
        else if (ActiveSceneName() != "ClearScene") PlayButtonSe(SoundManager::YES_BTN, 0.7f);
        if (action) action();
    });
}

void AlartSprite::SetText(const std::string& text) {
    if (_text) _text->text = text;
}

void AlartSprite::CustomButton() {
    if (_no) _no->SetActive(false);
    if (!_yes) return;
    // Only the height is kept: a yes button at (-120, -80) moves to (0, -80). The RectTransform's
    // position is preferred, with the plain transform as fallback.
    const RectTransform* rect = GetRect(_yes.Get());
    const float y = rect ? rect->LocalPosition().y : _yes->transform().LocalPosition().y;
    _yes->transform().SetLocalPosition({0.0f, y, 0.0f});
}

void AlartSprite::Close() { veyra::Destroy(gameObject()); }

void AlartSprite::OnDestroy() {
    // Swiping returns only if the menu layer is not up: with IsMenuLayer true, CanSwipe stays
    // false after the dialog is gone.
    if (GameController* controller = Existing<GameController>()) controller->CanSwipe = !controller->IsMenuLayer;
}

}  // namespace veyra::game
