#pragma once
/// The clear scene: where a story ends (the first room's exit, the bonus stage's ending).
///
/// Before its first frame it records the clear (flag 2002, "Kettle" = 0, the bonus stage
/// reset) so that leaving in any way keeps it, and shows the clear picture in the
/// interface language. After a first-room clear it shows the bonus-stage notice with the
/// review question on top; after the full clear (all ten bonus objects) it plays the clear
/// animation with its music, and background taps then ask for the review and leave.
/// Leaving fades the scene's own cover in and returns to "TitleScene" through the fader.
///
/// The component sits on the clear scene's "Canvas"; its object fields bind to the
/// descendants of the same names.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra::game {

class AlartSprite;

class ClearManager : public Component {
    VEYRA_COMPONENT(ClearManager)
public:
    Ref<GameObject> _icon;
    /// The "CLEAR" picture, in the interface language.
    Ref<GameObject> _sentence;
    Ref<GameObject> _touchBlock;
    /// The scene's own full-screen cover, faded in before leaving.
    Ref<GameObject> _fadeImage;
    /// The background; the tap area after the full clear.
    Ref<GameObject> _imageBack;

    /// All ten bonus objects were found.
    bool _isClear = false;
    /// Progress of the tap sequence: 0 waiting, 3 review shown, -100 leaving.
    int _count = 0;

    /// The clear picture's key for the system and interface languages: "clear" + the
    /// language key for Chinese and Korean systems, else "clearEnglish".
    static std::string ClearPictureKey();

    /// Asks for a store review (a yes/no dialog).
    void ShowReviewAlert();
    void ShowAndroidReview();
    /// One background tap (or the automatic run after a first-room clear).
    void TapSequence();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;

private:
    void Setup();
    void ClearAnimation();
    void ShowBonusStageNotice();
    void SetupNotice(AlartSprite& dialog);
    void SetupReview(AlartSprite& dialog);
    void LeaveScene();
};

}  // namespace veyra::game
