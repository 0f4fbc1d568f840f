/*
 * Runs the in-game menu: buttons are wired to Touch methods when the component is created, and
 * each press either acts in place or hides the menu and opens something else. Leave hides the
 * window but keeps GameController::IsMenuLayer set, and that flag is what lets the static
 * ShowAgain bring the menu back when a dialog or window closes. Dismiss is the real exit: it
 * restores the panels, hides the window and clears the flag, after which ShowAgain does nothing.
 * The vibration switch and the next-day hint keys live in DataManager and are read from it at each
 * use.
 */
#include "game/rooms/MenuSprite.h"


#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AlartSprite.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/GameController.h"
#include "game/core/HintManager.h"
#include "game/core/ItemManager.h"
#include "game/core/LocalDateTime.h"
#include "game/core/SoundManager.h"
#include "game/core/SpawnTemplate.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/MiniGame.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/ItemList.h"
#include "game/rooms/LanguageSprite.h"
#include "game/rooms/SettingSprite2.h"

namespace veyra::game {
namespace {

constexpr float kEntryVolume = 0.5f;

// With no SoundManager the press is silent and the caller carries on.
void PlayButtonSe(const char* clip, float volume) {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySe(clip, volume);
}

std::string Sentence(SentenceManager::SentenceType type) {
    SentenceManager* sentences = SentenceManager::Existing();
    return sentences ? sentences->GetSentence(type) : std::string();
}

/// The fade into the title with the music fading out alongside.
void LeaveForTitle() {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("TitleScene", MenuSprite::kLeaveSeconds);
    if (SoundManager* sound = SoundManager::Existing()) sound->StopBgm(MenuSprite::kLeaveSeconds);
}

}  // namespace

// Looked up through the bar on each call and not cached, so the result is null whenever the bar,
// its window or the component is absent.
MenuSprite* MenuSprite::Current() {
    ItemList* bar = ItemList::Current();
    return bar && bar->_menuSprite ? bar->_menuSprite->GetComponent<MenuSprite>() : nullptr;
}

// Static, so a callback that outlives the menu object can still call it. The IsMenuLayer test
// keeps a late callback from reopening a menu the player has already closed.
void MenuSprite::ShowAgain() {
    GameController* controller = GameController::Existing();
    if (!controller || !controller->IsMenuLayer) return;
    if (MenuSprite* menu = Current()) menu->gameObject()->SetActive(true);
}

void MenuSprite::PlaceBackButton(GameObject* button) {
    if (!button) return;
    GameController* controller = GameController::Existing();
    const RectTransform* footer = controller ? GetRect(controller->GetFooterPanel()) : nullptr;
    const float f = footer ? footer->Rect().height : 0.0f;
    // With a footer 200 high, y is 200 - 692.5 - 50 = -542.5; without a footer it is -742.5. A
    // taller footer pushes the button up by the same amount.
    button->transform().SetLocalPosition({0.0f, f - 692.5f - 50.0f, -900.0f});
}

void MenuSprite::CreateWindow(const std::string& key, std::function<void(GameObject*)> onReady) {
    auto parent = []() -> std::optional<GameObject*> {
        // Over the room's dim and the bar, as the menu itself is; "UICanvas" lies under both.
        for (const char* name : {"MenuCanvas", "UICanvas"})
            if (GameObject* canvas = World::Current().Find(name)) return canvas;
        LogError("MenuSprite: the scene has no canvas for a window");
        ShowAgain();
        return std::nullopt;
    };
    SpawnTemplate(key, parent, [onReady = std::move(onReady)](GameObject* window) {
        // A null window means the spawn failed, so onReady is skipped and need not handle null
        // itself.
        if (!window) return ShowAgain();
        if (onReady) onReady(window);
    });
}

// Both keys go or both stay: each early return leaves the store untouched, and the single Save
// comes after the two removals.
bool MenuSprite::SettleNextDayKeys(int currentHintId, int64_t now) {
    const std::string closed = DataManager::GetString(kCloseTimeKey, "");
    if (closed.empty()) return false;
    const std::optional<int64_t> at = LocalDateTime::Parse(closed);
    // Text that does not parse is logged and kept, so nothing is removed on the strength of an
    // unknown time.
    if (!at) {
        Log("MenuSprite: \"" + closed + "\" is not a date and time; the next-day keys stay");
        return false;
    }
    // The difference is in seconds. Closed at 100000, a call at 186399 gives 86399 and returns
    // false, while 186400 gives 86400 and passes. A closing time later than `now` gives a negative
    // difference and counts as less than a day. An absent "HintId" reads as 0, so it matches only
    // a current id of 0.
    if (now - *at < kDaySeconds || currentHintId != DataManager::GetInt(kHintIdKey, 0)) return false;
    DataManager::Remove(kCloseTimeKey);
    DataManager::Remove(kHintIdKey);
    DataManager::Save();
    return true;
}

void MenuSprite::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_title));
    f.Field(VEYRA_FIELD(_hint));
    f.Field(VEYRA_FIELD(_setting));
    f.Field(VEYRA_FIELD(_restart));
    f.Field(VEYRA_FIELD(_langage));
    f.Field(VEYRA_FIELD(_titleText));
    f.Field(VEYRA_FIELD(_hintText));
    f.Field(VEYRA_FIELD(_settingText));
    f.Field(VEYRA_FIELD(_restartText));
    f.Field(VEYRA_FIELD(_langageText));
    f.Field(VEYRA_FIELD(_vibeText));
    f.Field(VEYRA_FIELD(_backButtonText));
    f.Field(VEYRA_FIELD(_vibeButton));
    f.Field(VEYRA_FIELD(_closeButton));
    f.Field(VEYRA_FIELD(_panel));
    // The fields bound as Optional may be null, so code that touches _myApp, _myAppText, Follow or
    // Image tests them first.
    f.Field(VEYRA_FIELD(_myApp), Binding::Optional);
    f.Field(VEYRA_FIELD(_myAppText), Binding::Optional);
    f.Field(VEYRA_FIELD(Follow), Binding::Optional);
    f.Field(VEYRA_FIELD(Image), Binding::Optional);
    f.Field(VEYRA_FIELD(_backImage), Binding::Optional);
}

void MenuSprite::OnCreated() {
    if (_myApp) _myApp->SetActive(false);
    if (_panel) _panel->transform().SetLocalPosition({0.0f, kPanelY, 0.0f});
    // The handlers hold this Ref and test it on each press, so a press that comes after the menu
    // is destroyed does nothing.
    Ref<MenuSprite> self(this);
    // One row per button: a new entry needs its button and its Touch method here, and the loop
    // below does the wiring.
    const std::pair<GameObject*, void (MenuSprite::*)()> entries[] = {
        {_title.Get(), &MenuSprite::TouchTitle},       {_hint.Get(), &MenuSprite::TouchHint},
        {_setting.Get(), &MenuSprite::TouchSetting},   {_langage.Get(), &MenuSprite::TouchLanguage},
        {_restart.Get(), &MenuSprite::TouchRestart},   {_vibeButton.Get(), &MenuSprite::TouchVibe},
        {_closeButton.Get(), &MenuSprite::TouchClose},
    };
    for (const auto& [button, touch] : entries)
        Common::AddEventTrigger(button, [self, touch = touch] {
            if (self) (self.Get()->*touch)();
        });
    gameObject()->SetActive(false);
}

void MenuSprite::OnStarted() {
    if (RectTransform* rect = GetRect(gameObject())) {
        // Anchors at opposite corners with zero offsets make the window fill its parent, whatever
        // the parent's size.
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    Localize();
    PlaceBackButton(_closeButton.Get());
    ShowVibe();
}

// Runs again on every update, so code that activates one of these three objects sees it hidden at
// the next one.
void MenuSprite::Update() {
    for (GameObject* hidden : {Image.Get(), Follow.Get(), _myApp.Get()})
        if (hidden && hidden->ActiveSelf()) hidden->SetActive(false);
}

// Fetches each sentence anew, so calling it again after a language change refreshes the labels.
// Labels that are not bound are skipped.
void MenuSprite::Localize() {
    using S = SentenceManager::SentenceType;
    SentenceManager* sentences = SentenceManager::Existing();
    if (!sentences) return;
    const std::pair<Text*, S> labels[] = {
        {_backButtonText.Get(), S::Back},      {_titleText.Get(), S::Title},     {_hintText.Get(), S::Hint},
        {_settingText.Get(), S::Setting},      {_restartText.Get(), S::Restart}, {_myAppText.Get(), S::Game},
        {_langageText.Get(), S::LanguageText}, {_vibeText.Get(), S::Vibe},
    };
    for (const auto& [label, sentence] : labels)
        if (label) label->text = sentences->GetSentence(sentence);
    // The close button's label gets its text above but is not in this list, so its font is left as
    // it is.
    for (Text* label : {_titleText.Get(), _hintText.Get(), _settingText.Get(), _restartText.Get(), _myAppText.Get(),
                        _langageText.Get(), _vibeText.Get()})
        if (label) sentences->ChangeFont(label->gameObject(), SentenceManager::memoir_square);
}

// Leaves IsMenuLayer, the blur and the hidden panels alone: the menu still counts as open, which
// ShowAgain depends on.
void MenuSprite::Leave() {
    gameObject()->SetActive(false);
    PlayButtonSe(SoundManager::YES_BTN, kEntryVolume);
}

void MenuSprite::Ask(SentenceManager::SentenceType question, std::function<void()> onYes) {
    AlartSprite::Create(
        [question, onYes = std::move(onYes)](AlartSprite* dialog) {
            dialog->SetText(Sentence(question));
            // The dialog's back button is turned on here and answers the same as no.
            if (dialog->_backButton) dialog->_backButton->SetActive(true);
            Ref<AlartSprite> self(dialog);
            // This handler only runs onYes and does not show the menu again, because both callers
            // leave for the title on yes.
            dialog->AddButtonEvent(dialog->_yes.Get(), [onYes] {
                if (onYes) onYes();
            });
            // The menu is shown before the dialog is tested, so it comes back even if the dialog
            // has already gone.
            auto no = [self] {
                ShowAgain();
                if (self) self->Close();
            };
            dialog->AddButtonEvent(dialog->_no.Get(), no);
            Common::AddEventTrigger(dialog->_backButton.Get(), no);
        },
        &ShowAgain);
}

void MenuSprite::TouchTitle() {
    Leave();
    Ask(SentenceManager::SentenceType::TitleBackMessage, &LeaveForTitle);
}

void MenuSprite::TouchRestart() {
    Leave();
    Ask(SentenceManager::SentenceType::RestartDescription, [] {
        PlayButtonSe(SoundManager::YES_BTN, kEntryVolume);
        // The data is reset before the title scene is requested, and only on yes; answering no
        // leaves the store as it was.
        DataManager::ResetAllData();
        LeaveForTitle();
    });
}

void MenuSprite::TouchHint() {
    Leave();
    HintManager* hints = HintManager::Existing();
    // The hint id and the current view are both read before ProvideIncenticve, so the choices
    // below rest on the state at the moment of the press, not on what that call changes. Without a
    // HintManager the id is 0.
    const int current = hints ? hints->GetHint().id : 0;
    if (hints) SettleNextDayKeys(current, WallClockSeconds());
    GameController* controller = GameController::Existing();
    if (!controller) return ShowAgain();
    GameObject* view = controller->GetCurrentObject();
    const bool game = view && view->GetComponent<MiniGame>();
    // When the view is no mini game and the id is not 0, the method ends with the menu hidden and
    // IsMenuLayer still set, ready for ShowAgain.
    controller->ProvideIncenticve();
    // A mini game gives its hint on its own board and opens no window to come back from:
    // the menu closes so that the player sees it.
    if (game) return Dismiss();
    // With every hint done there is no window to come back from: the menu stays up.
    if (current == 0) ShowAgain();
}

void MenuSprite::TouchSetting() {
    Leave();
    SettingSprite2::Create();
}

void MenuSprite::TouchLanguage() {
    Leave();
    LanguageSprite::Create();
}

// `on` is the state before the press. A stored 1 becomes 0 with no pulse; a stored 0, or no value
// yet, becomes 1 and the device gives a short pulse as confirmation. The menu stays open, so Leave
// is not called.
void MenuSprite::TouchVibe() {
    const bool on = DataManager::GetInt("VIBE", 0) == 1;
    DataManager::SetInt("VIBE", on ? 0 : 1);
    DataManager::Save();
    ShowVibe();
    if (!on) VibrationManager::ShortVibration();
}

// Reads the store and not a parameter, so TouchVibe must write the new value before calling it.
void MenuSprite::ShowVibe() {
    // The type is written veyra::Image because the member named Image hides it inside this class.
    veyra::Image* picture = _vibeButton ? _vibeButton->GetComponent<veyra::Image>() : nullptr;
    if (picture) picture->LoadSprite(DataManager::GetInt("VIBE", 0) == 1 ? kVibeOn : kVibeOff);
}

void MenuSprite::TouchClose() {
    PlayButtonSe(SoundManager::NO_BTN, kEntryVolume);
    Dismiss();
}

void MenuSprite::Dismiss() {
    GameController* controller = GameController::Existing();
    if (controller) {
        if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(true);
        if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(true);
        controller->SetButtonActive();
        controller->Blur(false);
    }
    gameObject()->SetActive(false);
    // From here ShowAgain has no effect until the flag is set again.
    if (controller) controller->IsMenuLayer = false;

    ItemManager* items = ItemManager::Existing();
    // The rest concerns an item sprite that is still present under the menu; without one the menu
    // is fully closed at this point.
    if (!items || !items->_itemSprite) return;
    ConditionManager* conditions = ConditionManager::Existing();
    if (conditions && !conditions->IsComplate(ConditionType::ClearScene1)) GameManager::ShowJellyfish();
    items->_itemSprite->SetActive(true);
}

}  // namespace veyra::game
