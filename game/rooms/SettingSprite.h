#pragma once
/// The switch-style settings window: music, sound effects and vibration each on a switch
/// of its own, stored as 1 (on) or 0 (off).
///
/// A switch shows on only for a stored value of exactly 1: a music or effects volume of
/// 100 written by the volume window shows off, and the first tap stores 0.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class SettingSprite : public Component {
    VEYRA_COMPONENT(SettingSprite)
public:
    static constexpr const char* kTemplate = "SettingPrefab";
    static constexpr float kKnobX = 44.0f;
    static constexpr float kKnobSeconds = 0.2f;
    static constexpr float kSoundVolume = 0.7f;
    /// The sub player's water under the first room's music, started when music is switched on.
    static constexpr const char* kWaterClip = "Dusklane_water";

    /// Each switch: the background that takes its taps, the knob, the green "on" mark, a
    /// text caption and a picture caption (shown instead on a Japanese system).
    Ref<GameObject> _bgmBack, _seBack, _vibeBack;
    Ref<GameObject> _bgmCircle, _seCircle, _vibeCircle;
    Ref<GameObject> _bgmGreen, _seGreen, _vibeGreen;
    Ref<Text> _bgmText, _seText, _vibeText;
    Ref<GameObject> _bgmImage, _seImage, _vibeImage;
    Ref<GameObject> _backButton;
    Ref<Text> _backButtonText;

    /// Makes the window with `MenuSprite::CreateWindow`.
    static void Create();

    void ChangeBgm();
    void ChangeSe();
    void ChangeVibe();
    /// The back button: the window gone.
    void TouchClose();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

private:
    struct Switch {
        const char* key;
        GameObject* back;
        GameObject* circle;
        GameObject* green;
    };
    Switch Bgm() const { return {"BGM", _bgmBack.Get(), _bgmCircle.Get(), _bgmGreen.Get()}; }
    Switch Se() const { return {"SE", _seBack.Get(), _seCircle.Get(), _seGreen.Get()}; }
    Switch Vibe() const { return {"VIBE", _vibeBack.Get(), _vibeCircle.Get(), _vibeGreen.Get()}; }
    /// The look of a switch for its stored value.
    static void Show(const Switch& s);
    /// Flips the stored value (1 from 0, else 0), saves, and moves the knob: true when it
    /// is now on.
    static bool Flip(const Switch& s);
};

}  // namespace veyra::game
