#include "game/rooms/MenuSprite.h"

#include <cstdio>
#include <ctime>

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

/// Seconds since the epoch of a broken-down local time, or none when it is not one.
std::optional<int64_t> LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 60)
        return std::nullopt;
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&t);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<int64_t>(seconds);
}

}  // namespace

MenuSprite* MenuSprite::Current() {
    ItemList* bar = ItemList::Current();
    return bar && bar->_menuSprite ? bar->_menuSprite->GetComponent<MenuSprite>() : nullptr;
}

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
        if (!window) return ShowAgain();
        if (onReady) onReady(window);
    });
}

std::optional<int64_t> MenuSprite::ParseLocalDateTime(const std::string& text) {
    int a = 0, b = 0, c = 0, hour = 0, minute = 0, second = 0, used = 0;
    char s1 = 0, s2 = 0, t = 0;
    // Year first: "2026-12-29 22:08:00", "2026/12/29 22:08:00", "2026-12-29T22:08:00".
    if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c%2d:%2d:%2d%n", &a, &s1, &b, &s2, &c, &t, &hour, &minute, &second,
                    &used) == 9 &&
        s1 == s2 && (s1 == '-' || s1 == '/') && (t == ' ' || t == 'T') &&
        text.find_first_not_of(' ', used) == std::string::npos)
        return LocalSeconds(a, b, c, hour, minute, second);
    // Month first with a 12-hour clock: "12/29/2026 10:08:00 PM".
    char half[3] = {};
    used = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2s%n", &a, &b, &c, &hour, &minute, &second, half, &used) ==
            7 &&
        text.find_first_not_of(' ', used) == std::string::npos) {
        const std::string h = half;
        if ((h != "AM" && h != "PM") || hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (h == "PM" ? 12 : 0);
        return LocalSeconds(c, a, b, hour, minute, second);
    }
    return std::nullopt;
}

bool MenuSprite::SettleNextDayKeys(int currentHintId, int64_t now) {
    const std::string closed = DataManager::GetString(kCloseTimeKey, "");
    if (closed.empty()) return false;
    const std::optional<int64_t> at = ParseLocalDateTime(closed);
    if (!at) {
        Log("MenuSprite: \"" + closed + "\" is not a date and time; the next-day keys stay");
        return false;
    }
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
    f.Field(VEYRA_FIELD(_myApp), Binding::Optional);
    f.Field(VEYRA_FIELD(_myAppText), Binding::Optional);
    f.Field(VEYRA_FIELD(Follow), Binding::Optional);
    f.Field(VEYRA_FIELD(Image), Binding::Optional);
    f.Field(VEYRA_FIELD(_backImage), Binding::Optional);
}

void MenuSprite::OnCreated() {
    if (_myApp) _myApp->SetActive(false);
    if (_panel) _panel->transform().SetLocalPosition({0.0f, kPanelY, 0.0f});
    Ref<MenuSprite> self(this);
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
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    Localize();
    PlaceBackButton(_closeButton.Get());
    ShowVibe();
}

void MenuSprite::Update() {
    for (GameObject* hidden : {Image.Get(), Follow.Get(), _myApp.Get()})
        if (hidden && hidden->ActiveSelf()) hidden->SetActive(false);
}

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
    for (Text* label : {_titleText.Get(), _hintText.Get(), _settingText.Get(), _restartText.Get(), _myAppText.Get(),
                        _langageText.Get(), _vibeText.Get()})
        if (label) sentences->ChangeFont(label->gameObject(), SentenceManager::memoir_square);
}

void MenuSprite::Leave() {
    gameObject()->SetActive(false);
    PlayButtonSe(SoundManager::YES_BTN, kEntryVolume);
}

void MenuSprite::Ask(SentenceManager::SentenceType question, std::function<void()> onYes) {
    AlartSprite::Create(
        [question, onYes = std::move(onYes)](AlartSprite* dialog) {
            dialog->SetText(Sentence(question));
            if (dialog->_backButton) dialog->_backButton->SetActive(true);
            Ref<AlartSprite> self(dialog);
            dialog->AddButtonEvent(dialog->_yes.Get(), [onYes] {
                if (onYes) onYes();
            });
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
        DataManager::ResetAllData();
        LeaveForTitle();
    });
}

void MenuSprite::TouchHint() {
    Leave();
    HintManager* hints = HintManager::Existing();
    const int current = hints ? hints->GetHint().id : 0;
    if (hints) SettleNextDayKeys(current, WallClockSeconds());
    GameController* controller = GameController::Existing();
    if (!controller) return ShowAgain();
    GameObject* view = controller->GetCurrentObject();
    const bool game = view && view->GetComponent<MiniGame>();
    controller->ProvideIncenticve();
    // With every hint done there is no window to come back from: the menu stays up.
    if (current == 0 && !game) ShowAgain();
}

void MenuSprite::TouchSetting() {
    Leave();
    SettingSprite2::Create();
}

void MenuSprite::TouchLanguage() {
    Leave();
    LanguageSprite::Create();
}

void MenuSprite::TouchVibe() {
    const bool on = DataManager::GetInt("VIBE", 0) == 1;
    DataManager::SetInt("VIBE", on ? 0 : 1);
    DataManager::Save();
    ShowVibe();
    if (!on) VibrationManager::ShortVibration();
}

void MenuSprite::ShowVibe() {
    veyra::Image* picture = _vibeButton ? _vibeButton->GetComponent<veyra::Image>() : nullptr;
    if (picture) picture->LoadSprite(DataManager::GetInt("VIBE", 0) == 1 ? kVibeOn : kVibeOff);
}

void MenuSprite::TouchClose() {
    GameController* controller = GameController::Existing();
    if (controller) {
        if (GameObject* header = controller->GetHeaderPanel()) header->SetActive(true);
        if (GameObject* footer = controller->GetFooterPanel()) footer->SetActive(true);
        controller->SetButtonActive();
        controller->Blur(false);
    }
    gameObject()->SetActive(false);
    PlayButtonSe(SoundManager::NO_BTN, kEntryVolume);
    if (controller) controller->IsMenuLayer = false;

    ItemManager* items = ItemManager::Existing();
    if (!items || !items->_itemSprite) return;
    ConditionManager* conditions = ConditionManager::Existing();
    if (conditions && !conditions->IsComplate(ConditionType::ClearScene1)) GameManager::ShowJellyfish();
    items->_itemSprite->SetActive(true);
}

}  // namespace veyra::game
