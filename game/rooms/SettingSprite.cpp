/*
 * Runs a settings window of three on/off switches that share one implementation: a small struct
 * bundles a switch's storage key with its objects, and the same two helpers draw and flip it. On
 * start the window paints each switch from the stored value, picks text or picture captions and
 * wires the taps. A tap stores and saves the new value first and slides the knob, then the
 * switch's own handler applies the sound or vibration side. Nothing is left to save when the
 * window closes.
 */
#include "game/rooms/SettingSprite.h"

#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Common.h"
#include "game/core/DataManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/rooms/MenuSprite.h"

namespace veyra::game {
namespace {

// Sets whether the background receives taps. A null object, or one without a `Graphic`, is
// ignored, so callers need not check.
void SetTaps(GameObject* back, bool taps) {
    if (Graphic* graphic = back ? back->GetComponent<Graphic>() : nullptr) graphic->raycastTarget = taps;
}

void PlaySe(const char* clip) {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySe(clip, SettingSprite::kSoundVolume);
}

}  // namespace

// A window whose root lacks the component would have no working switches or back button, so it is
// logged and destroyed at once.
void SettingSprite::Create() {
    MenuSprite::CreateWindow(kTemplate, [](GameObject* window) {
        if (!window->GetComponent<SettingSprite>()) {
            LogError(std::string("The template ") + kTemplate + " has no SettingSprite on its root");
            veyra::Destroy(window);
        }
    });
}

void SettingSprite::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_bgmBack));
    f.Field(VEYRA_FIELD(_seBack));
    f.Field(VEYRA_FIELD(_vibeBack));
    f.Field(VEYRA_FIELD(_bgmCircle));
    f.Field(VEYRA_FIELD(_seCircle));
    f.Field(VEYRA_FIELD(_vibeCircle));
    f.Field(VEYRA_FIELD(_bgmGreen));
    f.Field(VEYRA_FIELD(_seGreen));
    f.Field(VEYRA_FIELD(_vibeGreen));
    f.Field(VEYRA_FIELD(_bgmText));
    f.Field(VEYRA_FIELD(_seText));
    f.Field(VEYRA_FIELD(_vibeText));
    f.Field(VEYRA_FIELD(_bgmImage));
    f.Field(VEYRA_FIELD(_seImage));
    f.Field(VEYRA_FIELD(_vibeImage));
    f.Field(VEYRA_FIELD(_backButton));
    f.Field(VEYRA_FIELD(_backButtonText));
}

void SettingSprite::OnStarted() {
    using S = SentenceManager::SentenceType;
    SentenceManager* sentences = SentenceManager::Existing();
    if (sentences) {
        if (_backButtonText) _backButtonText->text = sentences->GetSentence(S::Back);
        for (Text* text : {_bgmText.Get(), _seText.Get(), _vibeText.Get(), _backButtonText.Get()})
            if (text) sentences->ChangeFont(text->gameObject(), SentenceManager::memoir_square);
    }
    // Puts the knobs in place without a tween, so the window opens already showing the stored
    // state.
    for (const Switch& s : {Bgm(), Se(), Vibe()}) Show(s);

    // The picture captions are drawn in Japanese; elsewhere the captions are texts.
    const bool pictures = Device::SystemLanguage() == SystemLanguage::Japanese;
    const std::pair<Text*, S> captions[] = {
        {_bgmText.Get(), S::Bgm}, {_seText.Get(), S::Se}, {_vibeText.Get(), S::Vibe}};
    // The text is active exactly when its picture is not, so a caption never shows twice.
    for (const auto& [text, sentence] : captions) {
        if (!text) continue;
        text->gameObject()->SetActive(!pictures);
        if (!pictures && sentences) text->text = sentences->GetSentence(sentence);
    }
    for (GameObject* image : {_bgmImage.Get(), _seImage.Get(), _vibeImage.Get()})
        if (image) image->SetActive(pictures);

    // The handlers hold a `Ref` and test it, so a tap delivered after the window is destroyed does
    // nothing.
    Ref<SettingSprite> self(this);
    const std::pair<GameObject*, void (SettingSprite::*)()> taps[] = {{_bgmBack.Get(), &SettingSprite::ChangeBgm},
                                                                      {_seBack.Get(), &SettingSprite::ChangeSe},
                                                                      {_vibeBack.Get(), &SettingSprite::ChangeVibe},
                                                                      {_backButton.Get(), &SettingSprite::TouchClose}};
    // `touch = touch` makes a real copy of the member pointer; a structured binding cannot be
    // captured by its bare name before C++20.
    for (const auto& [target, touch] : taps)
        Common::AddEventTrigger(target, [self, touch = touch] {
            if (self) (self.Get()->*touch)();
        });
}

void SettingSprite::Show(const Switch& s) {
    // A key never stored reads as 0 and so shows off, with the knob at x = -44; a stored 1 puts it
    // at 44.
    const bool on = DataManager::GetInt(s.key, 0) == 1;
    if (s.circle) s.circle->transform().SetLocalPosition({on ? kKnobX : -kKnobX, 0.0f, 0.0f});
    if (s.green) s.green->SetActive(on);
}

bool SettingSprite::Flip(const Switch& s) {
    // `on` is the new state, not the old one: a stored 0 gives true and 1 is written.
    const bool on = DataManager::GetInt(s.key, 0) == 0;
    DataManager::SetInt(s.key, on ? 1 : 0);
    DataManager::Save();
    if (s.green) s.green->SetActive(on);
    // Taps stay off while the knob slides, for 0.2 s, so that a second flip cannot start a
    // competing tween on the same knob.
    SetTaps(s.back, false);
    // The completion callback holds the background by `Ref` because the window may close during
    // the slide. Without a knob there is no tween to wait for, so taps return at once; otherwise
    // the switch would stay dead.
    if (s.circle)
        tweens::LocalMove(s.circle, {on ? kKnobX : -kKnobX, 0.0f, 0.0f}, kKnobSeconds)
            .OnComplete([back = Ref<GameObject>(s.back)] { SetTaps(back.Get(), true); });
    else
        SetTaps(s.back, true);
    return on;
}

void SettingSprite::ChangeBgm() {
    const bool on = Flip(Bgm());
    PlaySe(on ? SoundManager::YES_BTN : SoundManager::NO_BTN);
    SoundManager* sound = SoundManager::Existing();
    if (!sound) return;
    // Switching off only silences the music, it does not stop it. Switching on therefore starts
    // the clips only when nothing is playing, and otherwise the running track becomes audible
    // again.
    sound->volume.bgm = on ? 1.0f : 0.0f;
    if (on && !sound->IsBgmPlaying()) {
        sound->PlayBgm(SoundManager::BGM_GAME1);
        sound->PlayBgmSub(kWaterClip, 1.0f);
    }
}

void SettingSprite::ChangeSe() {
    // The result is ignored because the tap sound is the same in both directions.
    Flip(Se());
    PlaySe(SoundManager::YES_BTN);
}

void SettingSprite::ChangeVibe() {
    const bool on = Flip(Vibe());
    // Vibrates only when switched on, as a sample of the setting, and after the new value is
    // stored.
    if (on) VibrationManager::ShortVibration();
    PlaySe(on ? SoundManager::YES_BTN : SoundManager::NO_BTN);
}

void SettingSprite::TouchClose() {
    PlaySe(SoundManager::NO_BTN);
    veyra::Destroy(gameObject());
}

}  // namespace veyra::game
