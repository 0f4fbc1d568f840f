/*
 * Turns presses on a close-up's dials or keys into an entry and, after a pause, compares it with
 * the answer. PushButton changes the entry and puts _time back; Judge adds each frame's time and,
 * past kJudgePause, asks IsCorrect, which also checks the prerequisite. A match goes to Succeed,
 * which rewards, disarms and resets the lock. The game is reached through LockServices, so the
 * judging works with whichever services object is set.
 */
#include "game/closeups/CloseupLockBase.h"

#include <utility>

#include "engine/core/Component.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/VibrationManager.h"

namespace veyra::game {

// A missing manager reads as "not used", so a prerequisite fails rather than passes when the
// game's managers are not there.
bool LockServices::IsUsed(ItemType type) const {
    ItemManager* items = ItemManager::instance();
    return items && items->IsUse(type);
}

bool LockServices::IsGot(ItemType type) const {
    ItemManager* items = ItemManager::instance();
    return items && items->IsGet(type);
}

bool LockServices::IsComplete(ConditionType type) const {
    ConditionManager* conditions = ConditionManager::instance();
    return conditions && conditions->IsComplate(type);
}

void LockServices::Complete(ConditionType type) {
    if (ConditionManager* conditions = ConditionManager::instance()) conditions->ComplateCondition(type);
}

void LockServices::RemoveItem(ItemType type) {
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(type);
}

void LockServices::Vibrate() { VibrationManager::ShortVibration(); }

void LockServices::BlockAndHide(float seconds) { RotateObject::Block(seconds); }

void LockServices::Delay(Component& owner, float seconds, std::function<void()> action) {
    owner.StartRoutine(ActionManager::DelayMethod(seconds, std::move(action)));
}

// Built on the first call and kept until the program ends, so the pointer each lock takes in its
// constructor stays valid.
LockServices& LockServices::Game() {
    static LockServices services;
    return services;
}

namespace {

// Five dials resting at 0 give 0 0 0 0 0. A plain nine-key window gives eight zeros and a final
// -1, and that -1 is pushed out only by the ninth press.
std::vector<int> RestEntry(const LockSettings& s, int places) {
    if (s.entry == LockEntry::Dial) return std::vector<int>(static_cast<size_t>(places), s.restValue);
    std::vector<int> window(static_cast<size_t>(places), 0);
    // An untouched window matches no answer (the typewriter's rests on zeros alone).
    if (!s.typewriter && !window.empty()) window.back() = -1;
    return window;
}

// Drops the oldest key and appends the new one, so the length stays the same: 3 1 4 with key 5
// becomes 1 4 5.
void Slide(std::vector<int>& window, int value) {
    if (window.empty()) return;
    window.erase(window.begin());
    window.push_back(value);
}

}  // namespace

CloseupLockBase::CloseupLockBase(Component& owner, LockSettings settings, std::vector<int> answer,
                         std::vector<int> answer2)
    : _correctList(std::move(answer)),
      _correctList2(std::move(answer2)),
      owner_(owner),
      settings_(std::move(settings)),
      services_(&LockServices::Game()) {
    // The parameter was moved from in the initialiser list, so the rest entry must be read from
    // settings_.
    _defaultList = RestEntry(settings_, settings_.places);
    // Each entry is a list of its own with the rest entry's content.
    if (settings_.entry == LockEntry::Dial) _currentList = _defaultList;
    else _arr = _defaultList;
    if (settings_.secondWindowPlaces > 0) {
        _defaultList2 = RestEntry(settings_, settings_.secondWindowPlaces);
        _arr2 = _defaultList2;
    }
}

// UpTwo wraps at exactly 8, so a dial stepped that way has to rest on an even value. Down wraps
// from 0 to 2, and Up from 9 to 0.
int CloseupLockBase::NextDialValue(DialStep step, int value) {
    switch (step) {
        case DialStep::UpTwo: return value == 8 ? 0 : value + 2;
        case DialStep::Down: return value == 0 ? 2 : value - 1;
        case DialStep::Up: break;
    }
    return value == 9 ? 0 : value + 1;
}

bool CloseupLockBase::UsingSecondWindow() const {
    return settings_.typewriter && settings_.secondWindowFlag != ConditionType::Not &&
           services_->IsComplete(settings_.secondWindowFlag);
}

const std::vector<int>& CloseupLockBase::Entry() const {
    if (settings_.entry == LockEntry::Dial) return _currentList;
    return UsingSecondWindow() ? _arr2 : _arr;
}

void CloseupLockBase::PushButton(int s) {
    if (settings_.entry == LockEntry::Dial) {
        if (s < 0 || static_cast<size_t>(s) >= _currentList.size()) return;
        const int next = NextDialValue(settings_.step, _currentList[static_cast<size_t>(s)]);
        // Starting below zero makes the pause after a dial press 0.56 s instead of the 0.51 s of a
        // plain window.
        _time = -0.05f;
        _currentList[static_cast<size_t>(s)] = next;
        if (settings_.vibrate) services_->Vibrate();
        OnDialChanged(s, next);
        return;
    }
    if (settings_.typewriter) {
        _time = -0.05f;
        Slide(UsingSecondWindow() ? _arr2 : _arr, s);
        if (settings_.vibrate) services_->Vibrate();
        return;
    }
    // Once solved, the window keeps its rest entry because further keys are dropped here.
    if (!_isSchedule) return;
    _time = 0.0f;
    Slide(_arr, s);
    if (settings_.vibrate) services_->Vibrate();
}

bool CloseupLockBase::PrerequisiteMet() const {
    for (ItemType item : settings_.needsUsed)
        if (!services_->IsUsed(item)) return false;
    for (ItemType item : settings_.needsGot)
        if (!services_->IsGot(item)) return false;
    if (settings_.needsComplete != ConditionType::Not && !services_->IsComplete(settings_.needsComplete))
        return false;
    return true;
}

bool CloseupLockBase::IsCorrect() const {
    if (settings_.neverOpens) return false;
    const std::vector<int>& entry = Entry();
    // Vector equality compares length too, so an empty first answer never matches an entry that
    // has places. An empty second answer means there is none.
    const bool matches = entry == _correctList || (!_correctList2.empty() && entry == _correctList2);
    return matches && PrerequisiteMet();
}

// _time keeps growing while nothing is pressed, so a standing entry is compared again each frame.
// A right entry whose prerequisite is met later therefore opens without another press.
void CloseupLockBase::Judge(float deltaSeconds) {
    _time += deltaSeconds;
    if (_time > kJudgePause && _isSchedule && IsCorrect()) Succeed();
}

void CloseupLockBase::Succeed() {
    services_->BlockAndHide(settings_.blockTime);
    if (settings_.consumes != ItemType::Not) services_->RemoveItem(settings_.consumes);
    if (settings_.flag != ConditionType::Not) services_->Complete(settings_.flag);
    // Disarming here stops the next frame's Judge from succeeding again during the opening delay.
    _isSchedule = false;
    if (settings_.entry == LockEntry::Dial) _currentList = _defaultList;
    else _arr = _defaultList;
    services_->Delay(owner_, kOpeningDelay, [this] { StartOpening(); });
}

}  // namespace veyra::game
