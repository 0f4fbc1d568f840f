#pragma once
/// The in-game menu: back to the title, a hint, the volume window, the language picker, a
/// restart from the beginning, the vibration switch, and closing.
///
/// The window is an object of the play scene (the bar's `_menuSprite`, made from the
/// template "MenuSprite"); it hides itself when created and the bar's menu button shows it,
/// hides the header and footer, blurs the room and sets `GameController::IsMenuLayer`.
/// Every entry but the vibration switch and close hides the window and opens something
/// else; what it opens shows the window again when it closes while `IsMenuLayer` is set
/// (`ShowAgain`). `TouchClose` undoes what the menu button did.
///
/// The windows the menu opens (the language picker, the volume window) are templates made
/// by `CreateWindow` on the menu's own canvas "MenuCanvas", so that they draw over the
/// room's dim and the bar as the menu does ("UICanvas", the room's canvas, lies under both).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/SentenceManager.h"

namespace veyra {
class Text;
}

namespace veyra::game {

class MenuSprite : public Component {
    VEYRA_COMPONENT(MenuSprite)
public:
    static constexpr const char* kTemplate = "MenuSprite";
    static constexpr const char* kVibeOn = "vibe on@3x";
    static constexpr const char* kVibeOff = "vibe off@3x";
    /// Where the entries' panel sits in the window.
    static constexpr float kPanelY = -100.0f;
    /// The title and restart answers' fade into the title scene (and the music's fade-out).
    static constexpr float kLeaveSeconds = 2.0f;
    /// The next-day hint keys written when the game is paused before the escape.
    static constexpr const char* kCloseTimeKey = "AppCloseTime";
    static constexpr const char* kHintIdKey = "HintId";
    static constexpr int64_t kDaySeconds = 24 * 60 * 60;

    /// The entry buttons.
    Ref<GameObject> _title, _hint, _setting, _restart, _langage;
    /// Their labels, the vibration label and the close button's label.
    Ref<Text> _titleText, _hintText, _settingText, _restartText, _langageText, _vibeText, _backButtonText;
    /// The vibration switch; its picture shows the saved state.
    Ref<GameObject> _vibeButton;
    Ref<GameObject> _closeButton;
    /// The entries' panel.
    Ref<GameObject> _panel;
    /// Links to the maker's other apps and social media, and a picture: kept hidden.
    Ref<GameObject> _myApp;
    Ref<Text> _myAppText;
    Ref<GameObject> Follow, Image;
    /// The window's background.
    Ref<GameObject> _backImage;

    /// The menu of the loaded scene's bar, or null.
    static MenuSprite* Current();
    /// Shows the menu window again when `GameController::IsMenuLayer` is set (a window
    /// opened from it is closing).
    static void ShowAgain();
    /// Puts a window's back button just above the scene's footer panel: local position
    /// (0, f - 692.5 - 50, -900), f the footer's height (0 without one).
    static void PlaceBackButton(GameObject* button);
    /// Loads the window template `key` under the scene's "MenuCanvas" (else "UICanvas") and hands its root to
    /// `onReady`. When it cannot be made (logged by the spawn) the menu shows again, so the
    /// player is never left with neither.
    static void CreateWindow(const std::string& key, std::function<void(GameObject*)> onReady);

    /// The next-day hint keys: when "AppCloseTime" (`LocalDateTime`'s form, as the pause
    /// writes it) is at least a whole day before `now` and
    /// "HintId" is `currentHintId`, both keys are removed and the store saved (true).
    static bool SettleNextDayKeys(int currentHintId, int64_t now);

    /// Sets the labels in the current language.
    void Localize();
    void TouchTitle();
    void TouchHint();
    void TouchSetting();
    void TouchLanguage();
    void TouchRestart();
    void TouchVibe();
    void TouchClose();

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

private:
    /// Hides the window and plays the entry sound (every entry that opens something else).
    void Leave();
    /// The yes/no question of the title and restart entries; `onYes` runs on yes.
    void Ask(SentenceManager::SentenceType question, std::function<void()> onYes);
    /// The switch's picture for the saved "VIBE".
    void ShowVibe();
    /// Everything `TouchClose` does but its sound.
    void Dismiss();
};

}  // namespace veyra::game
