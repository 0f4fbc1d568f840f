#pragma once
/// The hint window over the room: a hint's text with a button to its answer picture (when
/// it has one), or the answer picture itself. Made from the template "HintSpritePrefab"
/// under "UICanvas" ("MenuCanvas" while the menu is up, `GameController::WindowCanvasName`) by the hints
/// (`HintManager::ShowHint`, `ShowAnswer`), which fill it with `SetHint` right after creation. A text window and an
/// answer window may be open at once, the answer above.
///
/// The mode is decided when the window is filled: an answer window while
/// `HintManager::NextAnswerFlg` is set, else a text window. Closing a text window forgets
/// the offer of its answer (the flag is cleared) and returns to the menu when the hint was
/// asked for from it (`GameController::IsMenuLayer`), else shows again the close-up that
/// the bar's hint button hid.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/HintManager.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class HintSprite : public Component {
    VEYRA_COMPONENT(HintSprite)
public:
    static constexpr const char* kTemplate = "HintSpritePrefab";
    static constexpr const char* kFont = "NotoSansJP-VariableFont_wght";
    /// The name of an answer window's object (a text window keeps the template's root name,
    /// "HintSprite").
    static constexpr const char* kAnswerName = "HintAnswerSprite";
    /// A hint text that is a number N stands for the text of hint N + this (the line of
    /// the table's sheet, whose first line is the column keys).
    static constexpr int kReferenceOffset = 2999;

    /// The hint text.
    Ref<Text> _text;
    /// The way back and its label.
    Ref<GameObject> _backButton;
    Ref<Text> _backButtonText;
    /// The view-answer button; its label is the child "Text".
    Ref<GameObject> _button;
    /// The answer picture; shown only in an answer window.
    Ref<GameObject> _image;
    /// The hint shown.
    HintManager::Hint _hint;

    /// Loads a new window under `GameController::WindowCanvasName()` ("UICanvas", or
    /// "MenuCanvas" while the menu is up) at the origin with unit scale and hands it to
    /// `callback`, in a later frame. Nothing is made (logged) when the template fails or
    /// the scene has no such canvas.
    static void Create(std::function<void(HintSprite*)> callback);

    /// Fills the window with `hint` (see the class comment for the mode).
    void SetHint(const HintManager::Hint& hint);
    /// The button sound, then the reward, which opens the answer window above this one
    /// (what the view-answer button does for an answer not seen before; one seen before
    /// opens without the sound).
    void ShowViewAnswer();
    /// The back button: closes this window (see the class comment).
    void TouchBackButton();

    /// This window shows an answer picture.
    bool IsAnswer() const { return _isAnswer; }
    /// The text a hint's text cell stands for: the cell itself, or for a number N the text
    /// of hint N + 2999; markup ("#", "%", "*") turned into text.
    static std::string TextOf(const HintManager::Hint& hint);
    /// Where the view-answer button goes for a hint whose own text holds `blankLines` "%".
    static float ButtonY(int blankLines) { return -80.0f * static_cast<float>(blankLines) - 100.0f; }

    /// Where the back button goes over a footer panel `footerHeight` high: just above the
    /// item bar's strip, which the bar's canvas draws in front of this window.
    static float BackButtonY(float footerHeight) { return footerHeight - 692.5f + kBarStrip + 60.0f; }
    /// The height of the item bar's strip above the footer panel.
    static constexpr float kBarStrip = 160.0f;

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;

private:
    void TouchViewAnswerButton();

    bool _isAnswer = false;
};

}  // namespace veyra::game
