#pragma once
/// The common view of the mini games: a room view that a scene manager pushes and pops.
///
/// A game runs in one of two modes, fixed at its first frame by the active scene: menu mode
/// in "MiniGameScene" (a level select, left through a confirmation), room mode anywhere else
/// (a tutorial first; a clear may complete a progress flag and close the view).
///
/// The base holds what every game shares: the button row (hint, help, restart, another
/// level, skip) with its labels, the tutorial pages, the 30-second skip bar and the skip
/// dialog, the dialogs offering another level or game, the level-select panel, loading a
/// level template under `_base`, the pause state and the shared `ClearFlg`. Scene objects
/// are named after the fields that bind them.
///
/// Virtual slots, in order: `OnCreated`, `Load`, `CanMix`, `Mix`, `Close` (the view's), then
/// `OnStarted`, `CreateStage`, `StartSkipBar`, `CanShowHint`, `Incentive`, `Setup`,
/// `Restart`, `StartTutorial`, `FinishTutorial`, `Tutorial`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/time/Routine.h"
#include "game/core/ConditionType.h"
#include "game/core/SentenceManager.h"
#include "game/core/TouchManager.h"
#include "game/rooms/GameSprite.h"

namespace veyra {
class Image;
}

namespace veyra::game {

class MiniGame : public GameSprite {
    VEYRA_COMPONENT(MiniGame)
public:
    static constexpr const char* kMenuScene = "MiniGameScene";
    static constexpr const char* kButtonFont = "NotoSansJP-VariableFont_wght";
    /// Header height the button row is laid out for.
    static constexpr float kLayoutHeaderHeight = 205.0f;
    static constexpr float kSkipSeconds = 30.0f;
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.85f};
    /// A cleared level's button in the coloured level select.
    static constexpr Color kStageClearedColor{0.0f, 0.68235296f, 0.9411765f, 1.0f};

    StateManager::TouchManager _touch_manager;
    Ref<GameObject> _skipButton;
    Ref<GameObject> _skipTutorialButton;
    Ref<GameObject> _restartButton;
    Ref<GameObject> _selectButton;  ///< may be absent
    Ref<GameObject> _hintButton;
    Ref<GameObject> _helpButton;
    /// The loaded level, or null (none yet, destroyed, or between a restart and its load).
    Ref<GameObject> _stage;
    Ref<GameObject> _base;
    Ref<GameObject> _tutorial;
    Ref<GameObject> _bar;
    Ref<GameObject> _skipText;
    Ref<GameObject> _stageSelect;  ///< may be absent
    Ref<GameObject> _stageSelectBackButton;
    std::vector<Ref<Image>> PageButtons;
    ConditionType TuorialCondition = ConditionType::Tutorial;
    /// The current level number as decimal text.
    std::string _stageName;
    /// True in menu mode.
    bool _isEscape = false;
    /// Set by a confirmed skip: the next `Incentive` of any game clears its level instead
    /// of hinting. Cleared by any game's `Close`.
    static inline bool ClearFlg = false;
    int32_t _tutorialCount = 0;
    std::vector<Ref<GameObject>> _tutorialLayers;
    /// True while a dialog of the game is open and while the view is closed.
    bool Pause = false;

    // --- the view's slots ---
    /// Sets 60 frames per second, then hides the view.
    void OnCreated() override;
    /// `Pause` off; the item bar's slots hidden (and its memo button outside the menu).
    void Load() override;
    bool CanMix() override { return false; }
    void Mix() override {}
    /// The bar's slots shown again, `Pause` on, `ClearFlg` off (the memo button back
    /// outside the menu).
    void Close() override;

    // --- the game's slots ---
    /// The base start-up: the button row, its labels and taps, the mode, and in room mode
    /// the tutorial.
    void OnStarted() override;
    /// Loads the level template `stageAddress` in a later frame and puts a copy under
    /// `_base`, stretched over it; then `onCreatedCallback(copy)`. A failed load is logged.
    virtual void CreateStage(const std::string& stageAddress, std::function<void(GameObject*)> onCreatedCallback);
    /// Fills the skip bar over 30 s; then the skip button wakes.
    virtual void StartSkipBar();
    /// The hint button is shown and takes taps.
    virtual bool CanShowHint();
    /// The hint, or with `ClearFlg` the clear of the current level. Nothing in the base.
    virtual void Incentive() {}
    /// Prepares a freshly loaded level; the base only ends the pause.
    virtual void Setup();
    /// The base part: the hint button shown, tappable and white again.
    virtual void Restart();
    virtual void StartTutorial();
    /// Ends the tutorial over 0.5 s, then runs `action`.
    virtual void FinishTutorial(std::function<void()> action);
    /// Turns to the next tutorial page.
    virtual void Tutorial();

    /// The yes/no dialog with the sentence `sentenceType`: for `OtherStage` yes opens the
    /// level select, for `OtherMiniGame` it leaves the game for the menu.
    void ShowAlert(SentenceManager::SentenceType sentenceType);
    /// The skip dialog: yes sets `ClearFlg` and calls `Incentive`.
    void Skip();
    /// A black outline (1.5, 1.5) on a label.
    static void AddOutLine(GameObject* obj);
    void SetupStageSelect();
    void ShowClearLabel();

    /// How the menu scene's manager takes a game off its stack (pop one view, refresh the
    /// back button). Set by that manager; while unset, leaving a menu game only logs.
    static inline std::function<void()> closeMenuGame;

    void Reflect(FieldVisitor& f) override;

protected:
    /// The whole text as a decimal level number; 0 for anything else.
    static int LevelNumber(std::string_view text);
    /// The hint is spent: the hint button turns grey and takes no more taps.
    void SpendHintButton();
    /// A game's saved clear count under `key` (0 when there is none).
    static int SavedCount(const char* key);
    /// Raises the saved count under `key` to `count` and saves; a lower count changes nothing.
    static void RaiseSavedCount(const char* key, int count);
    /// The level a room starts on after `count` clears: the next one, never past `lastLevel`
    /// (the count is shared with menu mode and survives a new game, so it may reach past the
    /// last level).
    static int NextRoomLevel(int count, int lastLevel);
    /// Puts the sentences `first`, `first` + 1, … into the tutorial pages' labels, in the
    /// button font.
    void LabelTutorialPages(SentenceManager::SentenceType first);
    /// Loads the level template `key` (see `CreateStage`), keeps the copy in `_stage` and
    /// calls `Setup`, unless the view is gone by then.
    void CreateStageAndSetup(const std::string& key);

    /// A routine on this view that runs `action` after `seconds` (stops when it is hidden).
    void After(float seconds, std::function<void()> action);
    /// The label (child "Text") of a button, or null.
    static GameObject* LabelOf(GameObject* button);
    /// Turns a button's taps, press effect and picture on or off.
    static void SetButtonLive(GameObject* button, bool live);
    /// Opacity of a tutorial page (its group's alpha times its picture's).
    static float PageAlpha(GameObject* page);
    /// The coloured level select: button i labelled i + 1 (child "Text"), live exactly when
    /// `count` >= i, coloured `kStageClearedColor` when cleared (i < `count`), white when open
    /// and grey when locked; a tap on a button calls `push` with it (bound once per button).
    void FillColouredStageSelect(const std::vector<Ref<GameObject>>& buttons, int count,
                                 std::function<void(GameObject*)> push);

private:
    void TapPanel();
    std::vector<Ref<GameObject>> boundStageButtons_;
};

}  // namespace veyra::game
