/*
 * Builds and runs a window that shows either a hint's text or its answer picture. `Create` spawns
 * the template and hands the component to the caller, whose `SetHint` call then fixes the mode
 * from `NextAnswerFlg` and fills in text, picture and button. That mode is kept in `_isAnswer`,
 * and the closing path depends on it: a text window clears the flag and brings back what lay
 * behind it, while an answer window just goes away.
 */
#include "game/rooms/HintSprite.h"

#include <algorithm>
#include <charconv>
#include <optional>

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
#include "game/rooms/ItemList.h"

namespace veyra::game {
namespace {

void PlaySe(const char* clip) {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySe(clip, 0.5f);
}

void SetFont(GameObject* textObject) {
    if (SentenceManager* sentences = SentenceManager::Existing(); sentences && textObject)
        sentences->ChangeFont(textObject, HintSprite::kFont);
}

// Accepts only text that is a number from first to last character: "12" gives 12, while "12%", "
// 12", "+12", an empty string and a number too large for int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// The interface height of the scene's footer panel (0 without one).
float FooterHeight() {
    GameController* controller = GameController::Existing();
    GameObject* footer = controller ? controller->GetFooterPanel() : nullptr;
    const RectTransform* rect = GetRect(footer);
    return rect ? rect->Rect().height : 0.0f;
}

// Sets the whole local position, so x goes back to 0 as well, and z too unless it is passed.
void SetY(GameObject* object, float y, float z = 0.0f) {
    if (!object) return;
    if (RectTransform* rect = GetRect(object))
        rect->SetLocalPosition({0.0f, y, z});
    else
        object->transform().SetLocalPosition({0.0f, y, z});
}

}  // namespace

void HintSprite::Create(std::function<void(HintSprite*)> callback) {
    // The canvas is looked up when this lambda is called, not when it is made, so the name fits
    // the menu state of that moment.
    auto parent = []() -> std::optional<GameObject*> {
        // From the menu: over the room's dim and the bar, with the menu.
        const char* name = GameController::WindowCanvasName();
        GameObject* canvas = World::Current().Find(name);
        if (!canvas) {
            LogWarning(std::string("HintSprite::Create: the scene has no ") + name + "; no hint window");
            return std::nullopt;
        }
        return canvas;
    };
    SpawnTemplate(kTemplate, parent, [callback = std::move(callback)](GameObject* copy) {
        // On failure the callback is not called at all, so callers cannot count on it to learn
        // that no window came.
        if (!copy) return;
        HintSprite* window = copy->GetComponent<HintSprite>();
        if (!window) {
            LogError(std::string("The template ") + kTemplate + " has no HintSprite on its root");
            // A copy without the component could not be filled or closed, so it is removed again.
            veyra::Destroy(copy);
            return;
        }
        if (callback) callback(window);
    });
}

void HintSprite::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_text));
    f.Field(VEYRA_FIELD(_backButton));
    f.Field(VEYRA_FIELD(_backButtonText));
    f.Field(VEYRA_FIELD(_button));
    f.Field(VEYRA_FIELD(_image));
}

void HintSprite::OnCreated() {
    if (_image) _image->SetActive(false);
    // The handler holds a reference it tests first, so a tap after the window has gone does
    // nothing.
    Ref<HintSprite> self(this);
    Common::AddEventTrigger(_backButton.Get(), [self] {
        if (self) self->TouchBackButton();
    });
}

void HintSprite::OnStarted() {
    // With a footer 100 high this gives 100 - 692.5 + 160 + 60 = -372.5; without a footer, -472.5.
    SetY(_backButton.Get(), BackButtonY(FooterHeight()));
    SentenceManager* sentences = SentenceManager::Existing();
    if (_backButtonText && sentences)
        _backButtonText->text = sentences->GetSentence(SentenceManager::SentenceType::Back);
    if (_backButtonText) SetFont(_backButtonText->gameObject());
    Ref<HintSprite> self(this);
    Common::AddEventTrigger(_button.Get(), [self] {
        if (self) self->TouchViewAnswerButton();
    });
}

std::string HintSprite::TextOf(const HintManager::Hint& hint) {
    std::string text = hint.text;
    // The reference is followed once: "5" takes the text of hint 3004, and a number found there
    // stays as it is. Without a hint manager the result is empty.
    if (std::optional<int> line = WholeNumber(text)) {
        HintManager* hints = HintManager::Existing();
        text = hints ? hints->GetHint(*line + kReferenceOffset).text : std::string();
    }
    return ExpandSentenceMarkup(text);
}

void HintSprite::SetHint(const HintManager::Hint& hint) {
    HintManager* hints = HintManager::Existing();
    SentenceManager* sentences = SentenceManager::Existing();
    if (_button) {
        _button->SetActive(hint.fileName == "1");
        if (GameObject* label = _button->FindChild("Text")) {
            SetFont(label);
            if (Text* text = label->GetComponent<Text>(); text && sentences)
                text->text = sentences->GetSentence(SentenceManager::SentenceType::ViewAnswerButton);
        }
    }
    _hint = hint;
    // Counted in the raw text, before the markup is expanded. Two "%" put the button at -260, none
    // at -100; a numeric reference also gives -100, however long the text it points to.
    const int blankLines = static_cast<int>(std::count(hint.text.begin(), hint.text.end(), '%'));

    // Fixed here for the window's life, so a later change of the flag does not alter how this
    // window closes.
    _isAnswer = hints && hints->NextAnswerFlg;
    if (_isAnswer) {
        // Its own name, so that scripts tell it from the text window below it.
        gameObject()->name = kAnswerName;
        if (_text) _text->text.clear();
        // The picture is switched on only once it has loaded and has its own size.
        if (_image)
            Common::LoadTexture(std::to_string(hint.id), _image.Get(), [](GameObject* image) {
                if (Image* picture = image->GetComponent<Image>()) picture->SetNativeSize();
                image->SetActive(true);
            });
        // Overrides the state set from `fileName` above, so this must stay after it.
        if (_button) _button->SetActive(false);
    } else if (_text) {
        _text->text = TextOf(hint);
    }
    if (_text) SetFont(_text->gameObject());
    // Below the text: lower by one step for each blank line of the hint's own text.
    SetY(_button.Get(), ButtonY(WholeNumber(hint.text) ? 0 : blankLines));
}

void HintSprite::TouchViewAnswerButton() {
    HintManager* hints = HintManager::Existing();
    // The answer's state is asked of the manager, not read from the `_hint` copy kept here.
    if (hints && hints->GetHint().isOpen2) {
        if (GameController* controller = GameController::Existing()) controller->ProvideIncenticve();
        return;
    }
    ShowViewAnswer();
}

void HintSprite::ShowViewAnswer() {
    PlaySe(SoundManager::YES_BTN);
    if (GameController* controller = GameController::Existing()) controller->ProvideIncenticve();
}

void HintSprite::TouchBackButton() {
    PlaySe(SoundManager::NO_BTN);
    HintManager* hints = HintManager::Existing();
    if (hints && !_isAnswer) hints->NextAnswerFlg = false;
    // The manager's reference is dropped only when it is empty or points to this window; another
    // window registered there stays known.
    if (hints && (!hints->hintSprite || hints->hintSprite.Get() == gameObject())) hints->hintSprite = nullptr;
    // `_isAnswer` is still read below, so the code counts on the component outliving this call.
    veyra::Destroy(gameObject());
    if (_isAnswer) return;
    // Back to where the hint was asked for: the menu, or the close-up the bar's button hid.
    GameController* controller = GameController::Existing();
    if (controller && controller->IsMenuLayer) {
        // In the menu layer the function ends here even when there is no menu object to show, so
        // the close-up stays hidden.
        if (ItemList* bar = ItemList::Current(); bar && bar->_menuSprite) bar->_menuSprite->SetActive(true);
        return;
    }
    if (ItemManager* items = ItemManager::Existing(); items && items->_itemSprite) items->_itemSprite->SetActive(true);
}

}  // namespace veyra::game
