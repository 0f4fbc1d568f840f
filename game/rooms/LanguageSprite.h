#pragma once
/// The language picker, opened from the menu: one button per language, a marker on the
/// current one, and a back button to the menu.
///
/// A tap on a language stores it (`SentenceManager::Set`, saved) and runs `SetText`, which
/// redoes what shows language at once: the menu's labels, the bar's bonus texts, the
/// picker itself and the hint table. Texts already on screen elsewhere keep their language
/// until they are built again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/SentenceManager.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class LanguageSprite : public Component {
    VEYRA_COMPONENT(LanguageSprite)
public:
    static constexpr const char* kTemplate = "LanguagePrefab";
    static constexpr float kCloseVolume = 0.7f;

    /// The language buttons; each has a child "Text" with the language's name.
    Ref<GameObject> Japanese, English, Simplified, Traditional, Korean;
    /// The marker that sits on the current language's button.
    Ref<GameObject> Image;
    Ref<GameObject> _backButton;
    Ref<Text> _backButtonText;
    /// The picker's heading.
    Ref<Text> _titleText;

    /// Makes the picker with `MenuSprite::CreateWindow` (the menu calls it).
    static void Create();

    /// The button of `lang`, or null for a value that is no language.
    GameObject* ButtonOf(SentenceManager::Lang lang) const;
    /// Stores `lang` and refreshes (the language buttons' taps).
    void Choose(SentenceManager::Lang lang);
    /// Refreshes the picker and everything else that shows language (see above).
    void SetText();
    /// The back button: the menu again, the picker gone.
    void TouchClose();

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
};

}  // namespace veyra::game
