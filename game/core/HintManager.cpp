/*
 * Chooses the hint that fits the player's progress, remembers which hints have been seen and asks
 * the interface to open a window with one. Setup must run first: it picks the table key for the
 * language and fills the two flag lists. ShowNextHint then drives the rest: GetHint walks the
 * table, testing rows with IsMet until one has no condition met, ChangeHint may swap the result,
 * and ShowHint or ShowAnswer saves the flag before calling openWindow. NextAnswerFlg links two
 * requests, turning the one after a text hint into an answer request.
 */
#include "game/core/HintManager.h"

#include <charconv>

#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "game/core/BonusManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/CsvData.h"
#include "game/core/CsvManager.h"
#include "game/core/DataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"

namespace veyra::game {
namespace {

/// Item numbers above this are bonus objects.
constexpr int kLastItemNumber = 1200;

// Yields at least one part, even for an empty cell, so callers may use front() unchecked.
// "1001|1002" gives two parts; "1001|" gives "1001" and an empty one.
std::vector<std::string> SplitAtBars(const std::string& cell) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar; (bar = cell.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(cell.substr(start, bar - start));
    parts.push_back(cell.substr(start));
    return parts;
}

/// The whole cell as a decimal number.
std::optional<int> ParseNumber(const std::string& cell) {
    int value = 0;
    const char* end = cell.data() + cell.size();
    auto [stop, error] = std::from_chars(cell.data(), end, value);
    // from_chars takes no leading space or plus sign and stops at the first non-digit, so "12a"
    // leaves stop short of end and is refused, as is a number too large for int.
    if (error != std::errc() || stop != end || cell.empty()) return std::nullopt;
    return value;
}

bool IsFlagKind(const std::string& key) {
    return key == "isGet" || key == "isUse" || key == "isComplate";
}

/// The cell of column `key` in `row` ("" when the row is too short or there is no column).
std::string Cell(const CsvData& table, const CsvData::Row& row, const char* key) {
    const CsvData::Row& keys = table.Keys();
    for (size_t k = 0; k < keys.size(); ++k)
        if (keys[k] == key) return k < row.size() ? row[k] : std::string();
    return {};
}

bool FlagAt(const std::vector<bool>& flags, int r) {
    return r >= 0 && r < static_cast<int>(flags.size()) && flags[r];
}

}  // namespace

void HintManager::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(debugButton), Binding::Optional);
    f.Field(VEYRA_FIELD(debugText), Binding::Optional);
}

void HintManager::OnCreated() {
    PersistentSingleton::OnCreated();
}

void HintManager::OnStarted() {
    if (IsInstance()) Setup();
}

void HintManager::Localize() {
    switch (static_cast<int>(SentenceManager::Get())) {
        case 1:
            csvDataPath = "Hint";
            break;
        case 2:
            csvDataPath = "Hint_English";
            break;
        case 3:
            csvDataPath = "Hint_Simplified";
            break;
        case 4:
            csvDataPath = "Hint_Traditional";
            break;
        case 5:
            csvDataPath = "Hint_Korean";
            break;
        default:
            csvDataPath = "Hint_English";
            break;
    }
}

CsvData* HintManager::Table() const {
    CsvManager* tables = CsvManager::Existing();
    if (!tables) {
        LogWarning("HintManager: no text-table manager; no hint table");
        return nullptr;
    }
    return tables->GetCsvData(csvDataPath);
}

void HintManager::Setup() {
    Localize();
    CsvData* table = Table();
    // A missing table counts as zero rows, so the table manager has to exist before this runs for
    // the saved lists to match. Both must fit: with 160 rows, lists of 160 and 159 entries clear
    // both.
    const size_t n = table ? table->Rows().size() : 0;
    const std::vector<bool> shown = DataManager::GetList(kShownKey, {});
    const std::vector<bool> answers = DataManager::GetList(kAnswerShownKey, {});
    if (shown.size() == n && answers.size() == n) {
        _hintFlgs = shown;
        _hintFlgs2 = answers;
    } else {
        // A table with another number of rows (a new version of the game): the flags start over.
        _hintFlgs.assign(n, false);
        _hintFlgs2.assign(n, false);
        Log("初期化 ");
        shown_.Store();
        answerShown_.StoreAndSave();
    }

    if (debugButton)
        Common::AddEventTrigger(debugButton.Get(), [text = debugText] {
            Graphic* graphic = text ? text->GetComponent<Graphic>() : nullptr;
            if (!graphic) return;
            const Color c = graphic->color;
            // Exact comparison works because the handler itself writes these zeros. Any other
            // colour counts as visible, so the first tap on red text hides it and the second
            // brings it back white.
            const bool clear = c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f;
            graphic->color = clear ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.0f, 0.0f, 0.0f, 0.0f};
        });
}

bool HintManager::IsMet(const std::string& key, int number, int r) const {
    if (!IsFlagKind(key)) return FlagAt(_hintFlgs, r);
    if (key == "isComplate") {
        ConditionManager* conditions = ConditionManager::Existing();
        return conditions && conditions->IsComplate(static_cast<ConditionType>(number));
    }
    // 1200 still goes to the item manager and 1201 to the bonus manager, where isGet and isUse
    // both come down to IsGet. A missing manager answers false, which leaves the row in play as if
    // the flag were not set.
    if (number > kLastItemNumber) {
        BonusManager* bonus = BonusManager::Existing();
        return bonus && bonus->IsGet(static_cast<BonusManager::BonusType>(number));
    }
    ItemManager* items = ItemManager::Existing();
    if (!items) return false;
    const ItemType type = static_cast<ItemType>(number);
    return key == "isGet" ? items->IsGet(type) : items->IsUse(type);
}

HintManager::Hint HintManager::HintOfRow(const CsvData& table, int r) const {
    const CsvData::Row& row = table.Rows()[r];
    return Hint{
        .text = Cell(table, row, "text"),
        .id = kFirst + r,
        .isOpen = FlagAt(_hintFlgs, r),
        .isOpen2 = FlagAt(_hintFlgs2, r),
        .fileName = Cell(table, row, "fileName"),
    };
}

HintManager::Hint HintManager::GetHint() const {
    CsvData* table = Table();
    if (!table) return {};
    const int rows = static_cast<int>(table->Rows().size());
    for (int r = 0; r < rows; ++r) {
        const CsvData::Row& row = table->Rows()[r];
        const std::vector<std::string> numbers = SplitAtBars(Cell(*table, row, "conditionId"));
        const std::vector<std::string> keys = SplitAtBars(Cell(*table, row, "conditionKey"));
        // A row with an empty first kind cannot become the current hint this way, though
        // GetHint(id) still returns it.
        if (keys.front().empty()) continue;
        bool obsolete = false;
        // One met condition settles the row, so later numbers are neither parsed nor reported. A
        // malformed row is marked obsolete too and drops out the same way.
        for (size_t j = 0; j < numbers.size() && !obsolete; ++j) {
            // Only surplus numbers are caught: "1001|1002" with "isGet" fails at j = 1 unless 1001
            // has been got, while surplus kinds are not looked at.
            if (j >= keys.size()) {
                LogError(csvDataPath + ": hint " + std::to_string(kFirst + r) +
                         " has more numbers than kinds; skipped");
                obsolete = true;
                break;
            }
            const std::optional<int> number = ParseNumber(numbers[j]);
            // The own-text kind does not use its number, so a cell that does not parse is accepted
            // there and passed on as 0.
            if (!number && IsFlagKind(keys[j])) {
                LogError(csvDataPath + ": hint " + std::to_string(kFirst + r) + " names the flag \"" + numbers[j] +
                         "\", which is not a number; skipped");
                obsolete = true;
                break;
            }
            obsolete = IsMet(keys[j], number.value_or(0), r);
        }
        if (!obsolete) return ChangeHint(HintOfRow(*table, r));
    }
    return {};
}

HintManager::Hint HintManager::GetHint(int id) const {
    CsvData* table = Table();
    const int r = id - kFirst;
    if (!table || r < 0 || r >= static_cast<int>(table->Rows().size())) {
        LogWarning("HintManager::GetHint: " + csvDataPath + " has no hint " + std::to_string(id));
        return {};
    }
    return HintOfRow(*table, r);
}

HintManager::Hint HintManager::ChangeHint(const Hint& hint) const {
    // The replacements come from GetHint(id), which does not call back here, so one swap cannot
    // lead to another.
    const bool chairHint = hint.id == 3024 || hint.id == 3051 || hint.id == 3052 || hint.id == 3070;
    if (!chairHint) return hint;
    const int chair = DataManager::GetInt("Chair", 0);
    // The hint that stays where the chair stands: 3024 at 1, 3051 and 3052 at 2, 3070 at 4.
    if (chair == 0) {
        if (hint.id == 3024) return GetHint(3023);
        if (hint.id == 3070) return GetHint(3160);
        return GetHint(3050);
    }
    // With the chair at 2, hint 3051 stays but 3024 becomes 3022; at 3 none of the four stays.
    const bool keeps = (chair == 1 && hint.id == 3024) || (chair == 2 && (hint.id == 3051 || hint.id == 3052)) ||
                       (chair == 4 && hint.id == 3070);
    return keeps ? hint : GetHint(3022);
}

void HintManager::ShowHint(const Hint& hint) {
    if (!shown_.Set(hint.id, true, "HintManager::ShowHint")) return;
    // Saved before the window is requested, so the hint counts as shown even when no window opens.
    shown_.StoreAndSave();
    if (!openWindow) {
        Log("HintManager::ShowHint: the hint window is not part of the game yet");
        return;
    }
    Ref<HintManager> self(this);
    const bool hasAnswer = !hint.fileName.empty();
    openWindow(hint, [self, hasAnswer](GameObject* window) {
        if (!self || !window) return;
        self->hintSprite = window;
        // Set only once the window is there: openWindow chooses answer mode from this flag as it
        // opens, so setting it earlier would open the text hint as an answer.
        if (hasAnswer) self->NextAnswerFlg = true;
    });
}

void HintManager::ShowAnswer(const Hint& hint) {
    if (!answerShown_.Set(hint.id, true, "HintManager::ShowAnswer")) return;
    answerShown_.StoreAndSave();
    if (!openWindow) {
        Log("HintManager::ShowAnswer: the hint window is not part of the game yet");
        return;
    }
    openWindow(hint, {});
}

bool HintManager::ShowNextHint() {
    HintManager* hints = Existing();
    if (!hints) return false;
    const Hint hint = hints->GetHint();
    if (hint.id == 0) return false;
    if (hints->NextAnswerFlg)
        hints->ShowAnswer(hint);
    else
        hints->ShowHint(hint);
    // True means a hint was chosen and handed on, not that a window opened.
    return true;
}

// openWindow is static and outlives any one manager, so it has to be emptied explicitly or the old
// callback would stay in place.
VEYRA_PROCESS_RESET(hint_window_seam) {
    HintManager::openWindow = {};
}

}  // namespace veyra::game
