#pragma once
/// The small lock that a close-up model carries: number dials or a window of keys.
///
/// A lock close-up derives from its close-up base and from `CloseupLockBase`, gives its settings
/// and answer in its constructor, and calls `Judge` from its per-frame hook:
///
///     PenCase3d() : CloseupLockBase(*this, PenCase3dLock(), answer) {}
///     void Update() override { Judge(Time::DeltaTime()); }
///     void StartOpening() override { ... the case opens ... }
///
/// The model viewer presses: for a dial lock it checks `_isSchedule` itself and calls
/// `PushButton(dial index)` when the press animation ends; a window lock's `PushButton(key
/// value)` ignores presses once solved. After input has paused for more than 0.51 s each
/// frame judges the entry; a right entry whose prerequisite holds succeeds once: touches
/// blocked and the buttons hidden for `settings.blockTime`, the consumed item used, the
/// flag completed (saved at once), the lock disarmed, the entry back to a copy of the rest
/// entry, and `StartOpening` called 0.5 s later by a routine of the close-up.
///
/// The lock lives with its close-up: nothing of the entry is saved. A wrong entry gives no
/// sign.

#include <functional>
#include <vector>

#include "engine/core/EnumNames.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"

namespace veyra {
class Component;
}

namespace veyra::game {

/// How a press changes the entry.
enum class LockEntry {
    Dial,    ///< one value per dial; `PushButton(index)` steps that dial
    Window,  ///< the last N keys pressed, oldest first; `PushButton(value)` slides it
};
VEYRA_ENUM_NAMES(LockEntry, Dial, Window);

/// How a dial steps.
enum class DialStep {
    Up,     ///< 0, 1, ..., 9, 0
    UpTwo,  ///< 0, 2, 4, 6, 8, 0
    Down,   ///< a valve: 2, 1, 0, 2
};
VEYRA_ENUM_NAMES(DialStep, Up, UpTwo, Down);

/// What sets one lock apart from another. Everything else is shared.
struct LockSettings {
    LockEntry entry = LockEntry::Dial;
    DialStep step = DialStep::Up;
    /// Places of the entry (dials, or window length).
    int places = 4;
    /// A window's key values run from `firstKey` to `lastKey`.
    int firstKey = 1;
    int lastKey = 9;
    /// Value of every dial at rest (the valves rest at 2).
    int restValue = 0;
    /// A short vibration on each press.
    bool vibrate = true;
    /// The typewriter's window: no armed test of its own, `_time` goes to -0.05 as for a
    /// dial, the window rests on zeros only, and presses go to `_arr2` while
    /// `secondWindowFlag` is complete.
    bool typewriter = false;
    int secondWindowPlaces = 0;
    ConditionType secondWindowFlag = ConditionType::Not;
    /// Touch block and hidden buttons on success, seconds.
    float blockTime = 5.0f;
    /// Completed on success (`Not`: none).
    ConditionType flag = ConditionType::Not;
    /// The prerequisite: every item here used, every item here got, this flag complete.
    std::vector<ItemType> needsUsed;
    std::vector<ItemType> needsGot;
    ConditionType needsComplete = ConditionType::Not;
    /// Marked used on success (`Not`: none).
    ItemType consumes = ItemType::Not;
    /// A lock that can never open: `IsCorrect` answers false whatever the entry.
    bool neverOpens = false;
};

/// What the lock needs of the game. The default talks to the managers; tests give their own.
class LockServices {
public:
    virtual ~LockServices() = default;
    virtual bool IsUsed(ItemType type) const;
    virtual bool IsGot(ItemType type) const;
    virtual bool IsComplete(ConditionType type) const;
    virtual void Complete(ConditionType type);
    virtual void RemoveItem(ItemType type);
    virtual void Vibrate();
    /// Blocks every touch and hides the navigation buttons for `seconds`.
    virtual void BlockAndHide(float seconds);
    /// Runs `action` after `seconds` as a routine of `owner` (it never runs once the owner is
    /// switched off or destroyed).
    virtual void Delay(Component& owner, float seconds, std::function<void()> action);

    /// The process-wide default.
    static LockServices& Game();
};

/// The shared lock of the lock close-ups; the model viewer reaches it as a `CloseUpLock`.
class CloseupLockBase : public CloseUpLock {
public:
    /// Input must pause for more than this before an entry is judged.
    static constexpr float kJudgePause = 0.51f;
    /// Success to the start of the opening sequence.
    static constexpr float kOpeningDelay = 0.5f;

    /// `owner` runs the opening's delayed call; `answer` is `_correctList` (a wrong length
    /// never matches).
    CloseupLockBase(Component& owner, LockSettings settings, std::vector<int> answer,
                std::vector<int> answer2 = {});
    ~CloseupLockBase() override = default;
    CloseupLockBase(const CloseupLockBase&) = delete;
    CloseupLockBase& operator=(const CloseupLockBase&) = delete;

    /// The only input: a dial's index (dial lock) or a key's value (window lock).
    /// @warning A dial lock does not test `_isSchedule`: the viewer does before it presses.
    /// An index outside the dials is ignored.
    void PushButton(int s) override;
    /// Armed: the lock waits for input. True from construction until solved.
    bool IsSchedule() const override { return _isSchedule; }
    /// The per-frame judgement; call once per frame with the frame's duration.
    void Judge(float deltaSeconds);
    /// The entry equals an answer (in order and length) and the prerequisite holds.
    bool IsCorrect() const;
    bool PrerequisiteMet() const;
    /// The entry being worked (`_currentList` for dials, `_arr` or `_arr2` for windows).
    const std::vector<int>& Entry() const;

    /// Tests and tools swap the services (the default is `LockServices::Game()`).
    void SetServices(LockServices& services) { services_ = &services; }
    const LockSettings& Settings() const { return settings_; }

    std::vector<int> _defaultList;
    std::vector<int> _currentList;  ///< dial locks
    std::vector<int> _arr;          ///< window locks
    std::vector<int> _arr2;         ///< the typewriter's second window
    std::vector<int> _correctList;
    std::vector<int> _correctList2;
    std::vector<int> _defaultList2;
    float _time = 0.0f;
    bool _isSchedule = true;

protected:
    /// The member's opening sequence, 0.5 s after success.
    virtual void StartOpening() {}
    /// After a dial press (the jewellery box writes its label here).
    virtual void OnDialChanged(int /*index*/, int /*value*/) {}

private:
    static int NextDialValue(DialStep step, int value);
    bool UsingSecondWindow() const;
    void Succeed();

    Component& owner_;
    LockSettings settings_;
    LockServices* services_;
};

}  // namespace veyra::game
