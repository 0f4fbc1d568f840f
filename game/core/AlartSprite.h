#pragma once
/// The yes/no dialog: a message with a yes and a no button (and an optional back button),
/// loaded from the template "AlartSprite" and handed to the caller to fill in.
///
///     AlartSprite::Create([](AlartSprite* dialog) {
///         dialog->SetText(text);
///         dialog->AddButtonEvent(dialog->_yes.Get(), [dialog = Ref<AlartSprite>(dialog)] {
///             ...;
///             if (dialog) dialog->Close();
///         });
///         dialog->AddButtonEvent(dialog->_no.Get(), [dialog = Ref<AlartSprite>(dialog)] {
///             if (dialog) dialog->Close();
///         });
///     });
///
/// The callback runs before the dialog's first frame; at that first frame the dialog sets
/// the yes, no and back labels from the sentence table, so labels set in the callback are
/// lost (change them later, e.g. with a delayed call). It is answered once: after a yes or
/// no tap neither button reacts again. While a dialog exists the wall arrows are off
/// (`GameController::CanSwipe`).

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class AlartSprite : public Component {
    VEYRA_COMPONENT(AlartSprite)
public:
    static constexpr const char* kTemplate = "AlartSprite";

    /// The message.
    Ref<Text> _text;
    /// The two answers; each has an Image (its hit area) and a child "Text" with its label.
    Ref<GameObject> _yes;
    Ref<GameObject> _no;
    /// A way back, switched off at creation; callers that offer it switch it on.
    Ref<GameObject> _backButton;
    Ref<Text> _backButtonText;
    /// A backdrop behind the panel, off in the template.
    Ref<GameObject> fade;

    /// Loads a new dialog, places it on the scene's canvas at the origin with unit scale
    /// and calls `onCreatedCallback(dialog)`, all in a later frame. When the dialog cannot
    /// be made (template missing or broken) that is logged, the callback never runs and
    /// `onNotCreated` runs instead: the caller goes on as if the question were answered no.
    /// @warning A caller whose only way on is an answer must pass `onNotCreated`, or a
    /// missing template leaves the player stuck.
    static void Create(std::function<void(AlartSprite*)> onCreatedCallback, std::function<void()> onNotCreated = {});
    /// The canvas a dialog goes under in `sceneName`: "UICanvas" in play scenes, "Canvas"
    /// in the title and clear scenes, none ("") elsewhere. In a play scene `Create` puts it
    /// under `GameController::WindowCanvasName()` ("MenuCanvas" while the menu is up).
    static std::string ParentCanvasFor(const std::string& sceneName);

    /// Sets the message as given (no markup conversion).
    void SetText(const std::string& text);
    /// A tap on `target` (`_yes`, `_no` or `_backButton`) plays its button sound and runs
    /// `action`, before the dialog's own handling of that tap. Yes in "ClearScene" plays
    /// no sound of its own here.
    void AddButtonEvent(GameObject* target, std::function<void()> action);
    /// Makes a one-button notice: hides `_no` and centres `_yes` horizontally.
    void CustomButton();
    /// Destroys the dialog.
    void Close();

    /// The label (child "Text") of a button, or null.
    static Text* LabelOf(GameObject* button);

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroy() override;

private:
    /// Yes and no stop taking touches (the dialog has been answered).
    void LockAnswers();
};

}  // namespace veyra::game
