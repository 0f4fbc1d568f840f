/*
 * Runs a settings window with two volume sliders that move in steps of ten. On start the sliders
 * take the stored volumes, and the slider handler then brings the percentage labels and the live
 * sound volumes into line. Moving a slider changes only the live volume; the values are written to
 * storage when the window closes, which also brings the menu back.
 */
#include "game/rooms/SettingSprite2.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/MenuSprite.h"

namespace veyra::game {
// When the template is unusable the menu is shown again here, because no window remains whose back
// button could do it.
void SettingSprite2::Create() {
    MenuSprite::CreateWindow(kTemplate, [](GameObject* window) {
        if (!window->GetComponent<SettingSprite2>()) {
            LogError(std::string("The template ") + kTemplate + " has no SettingSprite2 on its root");
            veyra::Destroy(window);
            MenuSprite::ShowAgain();
        }
    });
}

// For example, 44 gives 40, 45 (4.5 tenths) gives 40, and 55 (5.5 tenths) gives 60.
int SettingSprite2::Snap(float value) {
    // Banker's rounding of the tenths: the default rounding mode takes halves to even.
    return static_cast<int>(std::nearbyint(value / 10.0f)) * 10;
}

std::string SettingSprite2::Shown(int value) {
    return std::to_string(value) + " %";
}

void SettingSprite2::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_sliderBGM));
    f.Field(VEYRA_FIELD(_sliderSE));
    f.Field(VEYRA_FIELD(_bgmText));
    f.Field(VEYRA_FIELD(_seText));
    f.Field(VEYRA_FIELD(BGM));
    f.Field(VEYRA_FIELD(SE));
    f.Field(VEYRA_FIELD(_closeButtonText));
    f.Field(VEYRA_FIELD(_backButton));
    f.Field(VEYRA_FIELD(_backButtonText));
}

void SettingSprite2::OnStarted() {
    MenuSprite::PlaceBackButton(_backButton.Get());
    // Integer division drops the ones, unlike `Snap`: a stored 87 opens at 80, not 90. A 1 stored
    // by the switch-style window opens at 0.
    if (_sliderBGM) _sliderBGM->SetValue(static_cast<float>(DataManager::GetInt("BGM", 0) / 10 * 10));
    if (_sliderSE) _sliderSE->SetValue(static_cast<float>(DataManager::GetInt("SE", 0) / 10 * 10));
    using S = SentenceManager::SentenceType;
    if (SentenceManager* sentences = SentenceManager::Existing()) {
        const std::pair<Text*, S> labels[] = {{_backButtonText.Get(), S::Back},
                                              {_closeButtonText.Get(), S::Setting},
                                              {BGM.Get(), S::Bgm},
                                              {SE.Get(), S::Se}};
        for (const auto& [label, sentence] : labels)
            if (label) label->text = sentences->GetSentence(sentence);
        for (Text* text :
             {_backButtonText.Get(), _bgmText.Get(), _seText.Get(), _closeButtonText.Get(), BGM.Get(), SE.Get()})
            if (text) sentences->ChangeFont(text->gameObject(), SentenceManager::memoir_square);
    }
    Ref<SettingSprite2> self(this);
    Common::AddEventTrigger(_backButton.Get(), [self] {
        if (self) self->TouchClose();
    });
    // Must follow the `SetValue` calls above, since it reads the sliders to fill the labels and
    // the live volumes.
    SetSlider();
}

void SettingSprite2::SetSlider() {
    SoundManager* sound = SoundManager::Existing();
    auto snap = [](Slider* slider, Text* shown, float* live) {
        if (!slider) return;
        const int value = Snap(slider->Value());
        // Writing the snapped value back makes the handle jump to the step. A multiple of ten
        // snaps to itself, so running this again changes nothing.
        slider->SetValue(static_cast<float>(value));
        if (shown) shown->text = Shown(value);
        // Converts percent to the sound manager's scale: 70 becomes 0.7. Without a sound manager
        // `live` is null, and only the slider and label change.
        if (live) *live = static_cast<float>(value) * 0.01f;
    };
    snap(_sliderBGM.Get(), _bgmText.Get(), sound ? &sound->volume.bgm : nullptr);
    snap(_sliderSE.Get(), _seText.Get(), sound ? &sound->volume.se : nullptr);
}

void SettingSprite2::SetVolume() {
    // The cast loses nothing for a slider already snapped to a whole multiple of ten.
    if (_sliderBGM) DataManager::SetInt("BGM", static_cast<int>(_sliderBGM->Value()));
    if (_sliderSE) DataManager::SetInt("SE", static_cast<int>(_sliderSE->Value()));
    DataManager::Save();
}

// The volumes are read from the sliders, so they are stored before the window is destroyed.
void SettingSprite2::TouchClose() {
    if (MenuSprite* menu = MenuSprite::Current()) menu->gameObject()->SetActive(true);
    SetVolume();
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySe(SoundManager::NO_BTN, kCloseVolume);
    veyra::Destroy(gameObject());
}

}  // namespace veyra::game
