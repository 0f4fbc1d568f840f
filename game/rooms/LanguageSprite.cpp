/*
 * Handles the language choice while the menu is open. Tap handlers go through `Choose`, which
 * stores the language first and then runs `SetText`, the one place that rewrites texts, fonts and
 * the marker from the stored value. `SetText` also runs once at start, so a fresh picker opens in
 * the current language. Each manager is looked up on the spot and skipped when absent.
 */
#include "game/rooms/LanguageSprite.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/GameController.h"
#include "game/core/HintManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/MenuSprite.h"

namespace veyra::game {
namespace {

using Lang = SentenceManager::Lang;
// Drives both the tap wiring in `OnStarted` and the label fonts in `SetText`. A new language needs
// an entry here and a case in `ButtonOf`.
constexpr Lang kLanguages[] = {Lang::Japanese, Lang::English, Lang::Simplified, Lang::Traditional, Lang::Korean};

}  // namespace

void LanguageSprite::Create() {
    // The callback checks the created window: without the component nothing would wire its
    // buttons, so it is destroyed and the menu asked to show again.
    MenuSprite::CreateWindow(kTemplate, [](GameObject* window) {
        if (!window->GetComponent<LanguageSprite>()) {
            LogError(std::string("The template ") + kTemplate + " has no LanguageSprite on its root");
            veyra::Destroy(window);
            MenuSprite::ShowAgain();
        }
    });
}

void LanguageSprite::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(Japanese));
    f.Field(VEYRA_FIELD(English));
    f.Field(VEYRA_FIELD(Simplified));
    f.Field(VEYRA_FIELD(Traditional));
    f.Field(VEYRA_FIELD(Korean));
    f.Field(VEYRA_FIELD(Image));
    f.Field(VEYRA_FIELD(_backButton));
    f.Field(VEYRA_FIELD(_backButtonText));
    f.Field(VEYRA_FIELD(_titleText), Binding::Optional);
}

GameObject* LanguageSprite::ButtonOf(Lang lang) const {
    switch (lang) {
        case Lang::Japanese:
            return Japanese.Get();
        case Lang::English:
            return English.Get();
        case Lang::Simplified:
            return Simplified.Get();
        case Lang::Traditional:
            return Traditional.Get();
        case Lang::Korean:
            return Korean.Get();
    }
    // Reached only by a value outside the five cases, such as a bad cast.
    return nullptr;
}

void LanguageSprite::OnStarted() {
    SetText();
    // The handlers hold a `Ref` and test it, so a tap that arrives after the picker is destroyed
    // does nothing.
    Ref<LanguageSprite> self(this);
    for (Lang lang : kLanguages)
        Common::AddEventTrigger(ButtonOf(lang), [self, lang] {
            if (self) self->Choose(lang);
        });
    Common::AddEventTrigger(_backButton.Get(), [self] {
        if (self) self->TouchClose();
    });
}

void LanguageSprite::Choose(Lang lang) {
    SentenceManager::Set(lang);
    SetText();
}

void LanguageSprite::SetText() {
    if (MenuSprite* menu = MenuSprite::Current()) menu->Localize();
    if (BonusManager* bonus = BonusManager::Existing()) bonus->Setup();
    // Set on opening as well as after each choice, since both run `SetText`.
    if (GameController* controller = GameController::Existing()) controller->IsMenuLayer = true;
    MenuSprite::PlaceBackButton(_backButton.Get());
    SentenceManager* sentences = SentenceManager::Existing();
    if (_backButtonText && sentences)
        _backButtonText->text = sentences->GetSentence(SentenceManager::SentenceType::Back);
    if (_titleText && sentences) {
        _titleText->text = sentences->GetSentence(SentenceManager::SentenceType::LanguageText);
        sentences->ChangeFont(_titleText->gameObject(), SentenceManager::memoir_square);
    }
    // Copies the button's local position, which puts the marker on the button only while both
    // share the same parent space.
    if (GameObject* current = ButtonOf(SentenceManager::Get()); current && Image)
        Image->transform().SetLocalPosition(current->transform().LocalPosition());
    // Only the font of these labels changes; their text stays as the template has it.
    if (sentences)
        for (Lang lang : kLanguages)
            if (GameObject* button = ButtonOf(lang))
                if (GameObject* label = button->FindChild("Text"))
                    sentences->ChangeFont(label, SentenceManager::memoir_square);
    if (HintManager* hints = HintManager::Existing()) hints->Localize();
}

void LanguageSprite::TouchClose() {
    // The menu object is made active again before the picker is destroyed.
    if (MenuSprite* menu = MenuSprite::Current()) menu->gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySe(SoundManager::NO_BTN, kCloseVolume);
    veyra::Destroy(gameObject());
}

}  // namespace veyra::game
