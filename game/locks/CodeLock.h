#pragma once
/// The code-lock skeleton: one view class per lock, configured by its row.
///
/// A lock view holds its controls (`_buttons`, in entry order) and judges the entry each
/// frame once input has rested for more than 0.51 s: a right entry whose prerequisite holds
/// completes the lock's flag, consumes its item, disarms the lock, resets the entry and,
/// 1 s later, switches the parent view on, calls its open operation and pops the lock.
///
/// The styles keep their differences: picture dials and press windows register their taps
/// with `Common::AddEventTrigger` (dropped during a scene fade) and reset the idle timer
/// before the change; digit and letter dials listen on their `Button` directly and reset
/// it after the sound. Press windows forget their entry in `Load`; dials keep it.
///
/// The answer comes from the answer file (`LockAnswers`). A missing or unfitting answer,
/// or controls that do not fit the lock (too few, a name out of range), are logged at
/// start-up and leave the lock disarmed.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"
#include "game/locks/LockAnswers.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

/// The variation points of one lock class.
struct LockRow {
    const char* lock = "";
    /// The scene whose answers hold the lock's entry.
    const char* scene = "GameScene";
    /// The scene manager's field (the view's object name); empty: named like the class.
    const char* field = "";
    /// Completed on success; `Not` for locks whose parent's sequence completes it.
    ConditionType flag = ConditionType::Not;
    /// The prerequisite: items that must be got, items that must be used, a flag.
    std::vector<ItemType> needGot;
    std::vector<ItemType> needUsed;
    ConditionType needFlag = ConditionType::Not;
    /// Marked used on success (`Not`: none).
    ItemType consumed = ItemType::Not;
    /// Touch block and hidden buttons on success.
    float block = 2.0f;
    /// The manager field of the parent view and the open operation to call on it.
    const char* parent = "";
    int operation = 0;
    /// From success to the hand-over.
    float handOver = 1.0f;
    /// The hand-over starts the parent's timed sequence (`StartAction`) instead of its open
    /// operation.
    bool startsSequence = false;

    /// The manager field that holds the lock's view.
    const char* Field() const { return *field ? field : lock; }
};

class CodeLock : public GameSprite {
    VEYRA_COMPONENT(CodeLock)
public:
    /// Idle time the entry must rest above before it is judged.
    static constexpr float kIdle = 0.51f;
    /// From success to the hand-over, unless the row says otherwise.
    static constexpr float kHandOver = 1.0f;

    /// The input controls, in entry order (scene data).
    std::vector<Ref<GameObject>> _buttons;

    // --- state (set by the class, not scene data) ---
    std::vector<int> _defaultList;
    /// The entry: dial values, the press window, digits, or letter positions.
    std::vector<int> _currentList;
    float _time = 0.0f;
    bool _isSchedule = true;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    bool CanMix() override { return false; }

    const LockRow& Row() const { return row_; }
    const LockForm& Form() const { return form_; }
    LockStyle Style() const { return form_.style; }
    /// The checked answer, or null when the lock is unsolvable.
    const LockAnswer* Answer() const { return answer_ ? &*answer_ : nullptr; }
    /// True once start-up found the controls fit the lock.
    bool ControlsFit() const { return controlsFit_; }
    /// The entry equals the answer and the prerequisite holds.
    bool IsCorrect() const;
    bool PrerequisiteHolds() const;

    /// The view held by the manager field `name` (else the object of that name with a view).
    static GameObject* FindView(const std::string& name);

    /// The press on control `i` (what a tap on it runs).
    virtual void Press(int i);

protected:
    explicit CodeLock(LockRow row);
    CodeLock() : CodeLock(LockRow{}) {}

    void OnStarted() override;
    void Update() override;

    /// Success: block, flag, item, disarm, reset, and the delayed hand-over.
    void Succeed();
    /// The hand-over 1 s after success: the parent switched on and opened (skipped, with a
    /// log line, while the scene has no parent view), then the lock popped.
    virtual void CloseLayer();
    /// The press sound and vibration.
    static void PressFeedback();
    /// Checks the controls against the lock; logs and answers false when they do not fit.
    bool CheckControls();
    void ShowDial(int i, int value);
    /// The letter shown by a digit or letter control.
    void SetControlText(int i, const std::string& text);
    std::string TextOf(int value) const;
    int DigitShown(int i) const;

    LockRow row_;
    LockForm form_;
    std::optional<LockAnswer> answer_;
    bool controlsFit_ = false;
    /// Letter dials: the remembered position of each dial.
    std::vector<int> positions_;
};

}  // namespace veyra::game
