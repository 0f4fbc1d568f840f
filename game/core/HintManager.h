#pragma once
/// The hints: which row of the hint table belongs to the player's progress, the saved
/// "shown" flags of every row, and the opening of the hint window with one.
///
/// Row r of the hint table of the current language is hint 3001 + r. A row lists progress
/// flags ("conditionId", numbers joined by "|") with the kind of each ("conditionKey":
/// "isGet", "isUse", "isComplate", or any other word for "this row's text has been shown");
/// the current hint is the first row none of whose flags is set. Four hints that depend on
/// where the movable chair stands ("Chair") are swapped for others (`ChangeHint`).
///
/// Two flags per row are saved: the text has been shown ("isOpen") and the answer picture
/// has been shown ("isOpen2"). They belong to row numbers, so every language's table holds
/// the same rows in the same order.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/FlagList.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class CsvData;

class HintManager : public PersistentSingleton<HintManager> {
    VEYRA_COMPONENT(HintManager)
public:
    /// One hint, copied by value. The empty hint has id 0, no text, no file name.
    struct Hint {
        /// The "text" cell (it may be the number of another hint's line, see `HintSprite`).
        std::string text;
        /// 3001 + the row; 0 in the empty hint.
        int id = 0;
        /// The text has been shown.
        bool isOpen = false;
        /// The answer picture has been shown.
        bool isOpen2 = false;
        /// The "fileName" cell; "1" when an answer picture exists (its key is the id).
        std::string fileName;
    };

    static constexpr int kFirst = 3001;
    static constexpr const char* kShownKey = "isOpen";
    static constexpr const char* kAnswerShownKey = "isOpen2";

    /// Opens a hint window filled with `hint` (in answer mode when `NextAnswerFlg` is set at
    /// that moment) and hands its object to `onOpened`; nothing is handed over when the
    /// window cannot be made. Filled by the interface when it registers; empty, no window
    /// opens.
    static inline std::function<void(const Hint& hint, std::function<void(GameObject* window)> onOpened)> openWindow;

    /// Text shown, one per row (saved as "isOpen").
    std::vector<bool> _hintFlgs;
    /// Answer shown, one per row (saved as "isOpen2").
    std::vector<bool> _hintFlgs2;
    /// The open text window, if any (cleared by the window when it closes).
    Ref<GameObject> hintSprite;
    /// The next hint request shows the answer of the current hint: set when a text hint
    /// with an answer picture is shown, cleared when its text window closes. Not saved.
    bool NextAnswerFlg = false;
    /// The key of the current language's hint table.
    std::string csvDataPath = "Hint_English";
    /// A debugging aid set in the scene: a tap on the button shows or hides the text.
    Ref<GameObject> debugButton, debugText;

    /// The table key of the current language: "Hint", "Hint_English", "Hint_Simplified",
    /// "Hint_Traditional" or "Hint_Korean" ("Hint_English" for an unknown language).
    void Localize();
    /// Builds the flag lists from the store (both cleared, stored and saved when either
    /// saved list does not hold one flag per row) and wires the debugging aid.
    void Setup();
    /// The hint for the current progress (after `ChangeHint`); the empty hint when every
    /// row is done. A row whose kinds and numbers do not pair up is skipped with an error.
    Hint GetHint() const;
    /// The hint of that id as the table holds it; the empty hint (logged) when the table
    /// has no such row.
    Hint GetHint(int id) const;
    /// The hint that stands in for `hint` where the chair stands ("Chair"); others as given.
    Hint ChangeHint(const Hint& hint) const;
    /// Marks the text shown, saves, and opens the text window; `NextAnswerFlg` is set when
    /// the hint has an answer picture. A hint the table does not hold is refused (logged).
    void ShowHint(const Hint& hint);
    /// Marks the answer shown, saves, and opens the window in answer mode (call it while
    /// `NextAnswerFlg` is set). A hint the table does not hold is refused (logged).
    void ShowAnswer(const Hint& hint);
    /// The reward's hint: the current hint's answer while `NextAnswerFlg` is set, else its
    /// text. False, with nothing shown, when there is no current hint or no manager.
    static bool ShowNextHint();

    void Reflect(FieldVisitor& f) override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    /// The current language's table; null without a table manager.
    CsvData* Table() const;
    /// The row `r` as a hint.
    Hint HintOfRow(const CsvData& table, int r) const;
    /// Whether one condition of a row is met; `r` is the row (for the own-text kind).
    bool IsMet(const std::string& key, int number, int r) const;

    FlagSet shown_{kShownKey, kFirst, _hintFlgs};
    FlagSet answerShown_{kAnswerShownKey, kFirst, _hintFlgs2};
};

}  // namespace veyra::game
