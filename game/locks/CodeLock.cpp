/*
 * Runs a code lock from its row, its form and its stored answer. OnStarted checks the scene's
 * controls, shows the starting entry and wires the taps; Press changes _currentList and resets the
 * idle clock; Update judges the entry once the clock has run past kIdle. A correct entry with its
 * prerequisites met leads to Succeed, which records the progress and later calls CloseLayer to
 * open the parent view. _isSchedule gates both Press and Update, so clearing it stops the lock.
 */
#include "game/locks/CodeLock.h"

#include <charconv>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/locks/LockContainer.h"
#include "game/rooms/GameManager.h"
#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

namespace {

/// A name read as a whole decimal number, or nothing.
std::optional<int> NameValue(const GameObject* o) {
    if (!o) return std::nullopt;
    int v = 0;
    const std::string& s = o->name;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole name has to be used up: "3" gives 3, while "3a" and an empty name give nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

void CodeLock::PressFeedback() {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::VANITY_BTN, 1.0f);
    VibrationManager::ShortVibration();
}

// The form must be in place before DefaultEntry() is asked for the starting entry. A row with an
// empty lock name loads no answer, and CheckControls then refuses it.
CodeLock::CodeLock(LockRow row) : row_(std::move(row)) {
    if (const LockForm* form = FindLockForm(row_.lock)) form_ = *form;
    if (*row_.lock) answer_ = LockAnswers::Load(row_.scene, row_.lock);
    _defaultList = form_.DefaultEntry();
    _currentList = _defaultList;
}

void CodeLock::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_buttons));
}

// Everything later code takes for granted is proved here: an answer, enough dials, and names that
// parse as numbers in range. OnStarted and Press read those names and the answer without testing
// them again, so a new style needs its own checks here.
bool CodeLock::CheckControls() {
    const std::string where = std::string("Lock ") + row_.lock + ": ";
    const int n = static_cast<int>(_buttons.size());
    auto refuse = [&](const std::string& why) {
        LogError(where + why + "; the lock stays disarmed");
        return false;
    };
    if (!answer_) return refuse("no answer");
    switch (form_.style) {
        case LockStyle::PressWindow: {
            // One slot more than there are values, so that a value can be its own index; slot 0 is
            // unused. Two buttons may carry the same value, but no value may be missing.
            std::vector<bool> seen(form_.values + 1, false);
            for (const Ref<GameObject>& b : _buttons) {
                std::optional<int> v = NameValue(b.Get());
                if (!v || *v < 1 || *v > form_.values)
                    return refuse("button \"" + (b ? b->name : std::string("?")) + "\" is not a value from 1 to " +
                                  std::to_string(form_.values));
                seen[*v] = true;
            }
            for (int v = 1; v <= form_.values; ++v)
                if (!seen[v]) return refuse("no button for the value " + std::to_string(v));
            return true;
        }
        case LockStyle::PictureDials:
        case LockStyle::PictureDialsToBlank:
            // Picture dials are taken by their order in _buttons, not by name, and dials beyond
            // the form's length are ignored.
            if (n < form_.length)
                return refuse(std::to_string(n) + " dials for " + std::to_string(form_.length) + " entries");
            for (int i = 0; i < form_.length; ++i) {
                if (!_buttons[i]) return refuse("dial " + std::to_string(i + 1) + " is missing");
                for (int k = 1; k <= form_.values; ++k)
                    if (!_buttons[i]->FindChild(std::to_string(k)))
                        return refuse("dial " + std::to_string(i + 1) + " has no picture " + std::to_string(k));
            }
            return true;
        case LockStyle::DigitDials:
        case LockStyle::LetterDials: {
            if (n < form_.length)
                return refuse(std::to_string(n) + " dials for " + std::to_string(form_.length) + " entries");
            // Here the name gives the dial's position, counted from 1, so the order in _buttons
            // does not matter.
            std::vector<bool> seen(form_.length + 1, false);
            for (const Ref<GameObject>& b : _buttons) {
                std::optional<int> v = NameValue(b.Get());
                if (!v || *v < 1 || *v > form_.length)
                    return refuse("dial \"" + (b ? b->name : std::string("?")) + "\" is not a position from 1 to " +
                                  std::to_string(form_.length));
                if (!b->GetComponent<Button>() || !b->GetComponentInChildren<Text>(true))
                    return refuse("dial \"" + b->name + "\" has no button or no text");
                seen[*v] = true;
            }
            for (int v = 1; v <= form_.length; ++v)
                if (!seen[v]) return refuse("no dial at position " + std::to_string(v));
            return true;
        }
        default:
            return refuse("this style takes no taps here");
    }
}

void CodeLock::OnStarted() {
    controlsFit_ = CheckControls();
    // A lock that failed the check gets no listeners and never judges, but the view itself still
    // loads.
    if (!controlsFit_) _isSchedule = false;
    const bool solved = row_.flag != ConditionType::Not && ConditionManager::instance() &&
                        ConditionManager::instance()->IsComplate(row_.flag);
    Ref<CodeLock> self(this);
    if (controlsFit_) {
        switch (form_.style) {
            case LockStyle::PictureDials:
            case LockStyle::PictureDialsToBlank:
                for (int i = 0; i < form_.length; ++i) {
                    // A solved lock shows its answer again. _currentList keeps the default entry,
                    // so the pictures and the list differ until a dial is pressed.
                    const int shown = solved ? answer_->values[i] : _currentList[i];
                    // From here on the dial's name holds the value it shows; Press reads it back,
                    // so nothing else may rename the dial.
                    _buttons[i]->name = std::to_string(shown);
                    ShowDial(i, shown);
                    Common::AddEventTrigger(_buttons[i].Get(), [self, i] {
                        if (self) self->Press(i);
                    });
                }
                break;
            case LockStyle::PressWindow:
                for (const Ref<GameObject>& b : _buttons) {
                    // The press window passes the button's value to Press, whereas the dial styles
                    // pass a position counted from 0.
                    const int value = *NameValue(b.Get());
                    Common::AddEventTrigger(b.Get(), [self, value] {
                        if (self) self->Press(value);
                    });
                }
                break;
            case LockStyle::DigitDials:
            case LockStyle::LetterDials:
                positions_.assign(form_.length, 0);
                for (const Ref<GameObject>& b : _buttons) {
                    // Names count from 1 and the lists from 0: the dial named "1" drives entry 0.
                    const int i = *NameValue(b.Get()) - 1;
                    SetControlText(
                        i, solved ? TextOf(form_.style == LockStyle::DigitDials ? answer_->values[i] : positions_[i])
                                  : TextOf(_currentList[i]));
                    b->GetComponent<Button>()->AddListener([self, i] {
                        if (self) self->Press(i);
                    });
                }
                break;
            default:
                break;
        }
    }
    init = true;
    Load();
}

// Clears a half-typed press window; the dial styles keep their entry, which stays visible on the
// dials.
void CodeLock::Load() {
    if (form_.style == LockStyle::PressWindow) _currentList = _defaultList;
}

std::string CodeLock::TextOf(int value) const {
    // A value outside the alphabet gives an empty text, so such an entry shows as a blank dial.
    if (form_.style == LockStyle::LetterDials)
        return answer_ && value >= 0 && value < static_cast<int>(answer_->alphabet.size()) ? answer_->alphabet[value]
                                                                                           : "";
    return std::to_string(value);
}

void CodeLock::ShowDial(int i, int value) {
    GameObject* dial = _buttons[i].Get();
    // At most one picture stays on; value 0 matches none and leaves the dial blank.
    for (int k = 1; k <= form_.values; ++k)
        if (GameObject* picture = dial->FindChild(std::to_string(k))) picture->SetActive(k == value);
}

// Writes to every dial with this position's name, so dials that share a position show the same
// text.
void CodeLock::SetControlText(int i, const std::string& text) {
    for (const Ref<GameObject>& b : _buttons)
        if (b && NameValue(b.Get()) == i + 1)
            if (Text* t = b->GetComponentInChildren<Text>(true)) t->text = text;
}

// Falls back on the stored entry when the text is not exactly one digit.
int CodeLock::DigitShown(int i) const {
    for (const Ref<GameObject>& b : _buttons)
        if (b && NameValue(b.Get()) == i + 1)
            if (Text* t = b->GetComponentInChildren<Text>(true))
                if (t->text.size() == 1 && t->text[0] >= '0' && t->text[0] <= '9') return t->text[0] - '0';
    return _currentList[i];
}

void CodeLock::Press(int i) {
    if (!_isSchedule) return;
    switch (form_.style) {
        case LockStyle::PictureDials:
        case LockStyle::PictureDialsToBlank: {
            _time = 0.0f;
            // The old value comes from the name rather than _currentList, so on a solved lock a
            // press goes on from the picture shown.
            const int old = *NameValue(_buttons[i].Get());
            // With four pictures, 4 is followed by 1 on a plain dial, and by 0 and then 1 on a
            // dial that wraps to blank.
            const int next = old == form_.values ? (form_.style == LockStyle::PictureDials ? 1 : 0) : old + 1;
            ShowDial(i, next);
            _buttons[i]->name = std::to_string(next);
            _currentList[i] = next;
            PressFeedback();
            break;
        }
        case LockStyle::PressWindow:
            _time = 0.0f;
            // Drops the oldest press and adds the newest, so the length stays the same: 1 2 3 1 2
            // followed by a 3 becomes 2 3 1 2 3. Wrong presses need no reset, as they move out of
            // the window.
            _currentList.erase(_currentList.begin());
            _currentList.push_back(i);
            PressFeedback();
            break;
        case LockStyle::DigitDials: {
            // The digit shown, which after a restart on a solved lock is the answer's.
            const int shown = DigitShown(i);
            const int next = shown == 9 ? 0 : shown + 1;
            SetControlText(i, TextOf(next));
            _currentList[i] = next;
            PressFeedback();
            _time = 0.0f;
            break;
        }
        case LockStyle::LetterDials: {
            const int last = static_cast<int>(answer_->alphabet.size()) - 1;
            // With 26 letters the position after 25 is 0.
            positions_[i] = positions_[i] == last ? 0 : positions_[i] + 1;
            SetControlText(i, TextOf(positions_[i]));
            _currentList[i] = positions_[i];
            PressFeedback();
            _time = 0.0f;
            break;
        }
        default:
            break;
    }
}

// Every listed item and the flag must hold. A missing manager counts as not met, but only if the
// row asks for something from it.
bool CodeLock::PrerequisiteHolds() const {
    ItemManager* items = ItemManager::instance();
    for (ItemType t : row_.needGot)
        if (!items || !items->IsGet(t)) return false;
    for (ItemType t : row_.needUsed)
        if (!items || !items->IsUse(t)) return false;
    if (row_.needFlag != ConditionType::Not)
        if (!ConditionManager::instance() || !ConditionManager::instance()->IsComplate(row_.needFlag)) return false;
    return true;
}

bool CodeLock::IsCorrect() const {
    if (!answer_) return false;
    if (form_.style == LockStyle::LetterDials) {
        // Letters are compared as text, so a letter that stands twice in the alphabet is accepted
        // from either position.
        for (int i = 0; i < form_.length; ++i)
            if (TextOf(_currentList[i]) != answer_->letters[i]) return false;
    } else if (_currentList != answer_->values && (answer_->values2.empty() || _currentList != answer_->values2)) {
        return false;
    }
    return PrerequisiteHolds();
}

void CodeLock::Update() {
    _time += Time::DeltaTime();
    // Waiting for the pause keeps a dial that only passes through the right value from opening the
    // lock. The test repeats each frame after that, so a prerequisite met later completes a
    // standing entry without another press.
    if (_time > kIdle && _isSchedule && IsCorrect()) Succeed();
}

// Progress is recorded at once and only the view change waits for handOver, so the flag does not
// depend on the delayed step. The row's block should be longer than its handOver, or touches come
// back before the view has changed.
void CodeLock::Succeed() {
    Common::TouchBlockWithTime(row_.block);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(row_.block);
    if (row_.flag != ConditionType::Not)
        if (ConditionManager* conditions = ConditionManager::instance()) conditions->ComplateCondition(row_.flag);
    if (row_.consumed != ItemType::Not)
        if (ItemManager* items = ItemManager::instance()) items->RemoveItem(row_.consumed);
    // Without this Update would find the same entry correct on the next frame and succeed again.
    _isSchedule = false;
    _currentList = _defaultList;
    Ref<CodeLock> self(this);
    StartRoutine(ActionManager::DelayMethod(row_.handOver, [self] {
        if (self) self->CloseLayer();
    }));
}

// The manager's own view comes first. The search by name accepts only an object with a GameSprite,
// since other objects may bear the same name.
GameObject* CodeLock::FindView(const std::string& name) {
    if (GameManager* manager = GameManager::instance())
        if (GameObject* view = manager->View(name)) return view;
    for (GameObject* o : World::Current().FindAllNamed(name))
        if (o->GetComponent<GameSprite>()) return o;
    return nullptr;
}

void CodeLock::CloseLayer() {
    GameObject* parent = *row_.parent ? FindView(row_.parent) : nullptr;
    if (!parent) {
        // The parent's wall is not built in this scene: close all the same.
        LogWarning(std::string("Lock ") + row_.lock + ": no parent view " + row_.parent + "; closing without it");
    } else {
        parent->SetActive(true);
        LockContainer* container = nullptr;
        // The cast finds the container by its interface, whatever the component's class; the first
        // match is used, and container ends up null when there is none.
        for (const auto& c : parent->Components())
            if ((container = dynamic_cast<LockContainer*>(c.get()))) break;
        if (!container)
            LogError(std::string("Lock ") + row_.lock + ": " + row_.parent + " opens nothing");
        else if (row_.startsSequence)
            container->StartAction();
        else
            container->OpenAction(row_.operation);
    }
    // Runs on every path, even when no parent was found or it opens nothing, so the player is not
    // left on a lock that no longer reacts.
    if (PlaySceneManager* manager = PlaySceneManager::Current()) manager->CloseObject(1);
}

}  // namespace veyra::game
