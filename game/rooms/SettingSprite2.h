#pragma once
/// The volume window, opened from the menu: a slider each for music and sound effects in
/// steps of ten per cent, heard while dragging and stored when the window closes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra {
class Slider;
class Text;
}  // namespace veyra

namespace veyra::game {

class SettingSprite2 : public Component {
    VEYRA_COMPONENT(SettingSprite2)
public:
    static constexpr const char* kTemplate = "SettingPrefab2";
    static constexpr float kCloseVolume = 0.7f;

    /// The sliders (0 to 100, set in the template) and the texts showing their values.
    Ref<Slider> _sliderBGM, _sliderSE;
    Ref<Text> _bgmText, _seText;
    /// The captions of the two sliders.
    Ref<Text> BGM, SE;
    /// The window's heading.
    Ref<Text> _closeButtonText;
    Ref<GameObject> _backButton;
    Ref<Text> _backButtonText;

    /// Makes the window with `MenuSprite::CreateWindow` (the menu calls it).
    static void Create();
    /// A slider value snapped to a step of ten, halves to the even step (25 gives 20, 35
    /// gives 40).
    static int Snap(float value);
    /// The text of a value: "40 %".
    static std::string Shown(int value);

    /// Snaps both sliders, shows their values and applies them to the live volumes.
    void SetSlider();
    /// Stores both slider values in "BGM" and "SE" and saves.
    void SetVolume();
    /// The back button: the menu again, the values stored, the window gone.
    void TouchClose();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void Update() override { SetSlider(); }
};

}  // namespace veyra::game
