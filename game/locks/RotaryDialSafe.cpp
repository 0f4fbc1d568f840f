/*
 * Drives a dial from raw pointer input in `Update`: a grab, a turn and a release that snaps the
 * needle and appends its angle to a window of fixed length. The same `Update` then judges the
 * window, so the stop of a release can open the safe in that frame. `count` tracks the stops
 * dialled since the last clearing, while the window itself keeps its length throughout. Success
 * sets the flag, removes the consumed item and closes the layer after a delay. The two safes at
 * the end differ only in the `SafeConfig` they pass in.
 */
#include "game/locks/RotaryDialSafe.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/Raycast.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/closeups/CloseUpParts.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/FirstRoomLocks.h"

namespace veyra::game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

SafeConfig SafeInput2Config() {
    SafeConfig c;
    // If the row is not found, the config keeps its default `LockRow`.
    if (const LockRow* row = FindLockRow("SafeInput2")) c.row = *row;
    c.window = 7;
    c.logsJudgement = true;
    return c;
}

SafeConfig SafeInput8Config() {
    SafeConfig c;
    if (const LockRow* row = FindLockRow("SafeInput8")) c.row = *row;
    c.window = 5;
    c.scene = "GameScene4";
    return c;
}

}  // namespace

RotaryDialSafe::RotaryDialSafe(SafeConfig config) : config_(std::move(config)) {
    // The skeleton reads the first room's answers by the row's name; a safe reads its own
    // scene's, and only where the lock's form is known.
    row_ = config_.row;
    if (*row_.lock && FindLockForm(row_.lock)) answer_ = LockAnswers::Load(config_.scene, row_.lock);
    if (answer_) SetAnswer(answer_->values);
    // The window is filled to its full length here, and `SnapAngle` relies on that when it drops
    // the oldest entry for each new one.
    _defaultList.assign(config_.window, 0);
    _currentList.clear();
    ResetWindow();
}

void RotaryDialSafe::SetAnswer(std::vector<int> angles) {
    _correctList = angles;
    _correctList2 = std::move(angles);
}

void RotaryDialSafe::Reflect(FieldVisitor& f) {
    CodeLock::Reflect(f);
    f.Field(VEYRA_FIELD(Text));
    f.Field(VEYRA_FIELD(mover), Binding::Optional);
    f.Field(VEYRA_FIELD(MessageFrame));
}

void RotaryDialSafe::OnStarted() {
    const bool needle = !_buttons.empty() && _buttons[0] && _buttons[0]->GetComponent<BoxCollider>();
    // The answer must have exactly as many stops as the window, since `IsCorrect` compares whole
    // vectors. On failure `_isSchedule` goes off and `Update` no longer judges.
    if (_correctList.size() != static_cast<size_t>(config_.window) || !needle) {
        LogError(std::string("Lock ") + config_.row.lock + (needle ? ": no answer" : ": the needle has no collider") +
                 "; the lock stays disarmed");
        _isSchedule = false;
    }
    init = true;
    Load();
}

void RotaryDialSafe::Load() {
    // The window, the shown digits and `count` are reset together; if one were left over, the next
    // full window would be judged at the wrong stop.
    ResetWindow();
    if (!_buttons.empty() && _buttons[0]) _buttons[0]->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (MessageFrame) MessageFrame->SetActive(false);
    if (Text) Text->text.clear();
    count = 0;
}

void RotaryDialSafe::Update() {
    HandleInput();
    _time += Time::DeltaTime();
    // `IsCorrect` comes last because it may write to the log. Disarming before `ExecuteSuccess`
    // makes the success run once, though the window is tested in every frame.
    if (_time > kIdle && _isSchedule && IsCorrect()) {
        _isSchedule = false;
        ExecuteSuccess();
    }
}

bool RotaryDialSafe::InputPaused() const {
    const ViewerSeams& seams = GetViewerSeams();
    if (seams.memoOpen && seams.memoOpen()) return true;
    GameController* controller = GameController::instance();
    return controller && controller->IsMenuLayer;
}

float RotaryDialSafe::PointerAngle(GameObject* needle) const {
    SyncRectsAbove(needle);
    const glm::vec3 pivot = View3D::WorldToScreen(needle->transform().Position());
    const glm::vec2 p = Input::MousePosition();
    // Ranges from -90 to 270 degrees and jumps by 360 where the pointer crosses the pivot's left
    // side. A full turn leaves the needle's pose unchanged, and `SnapStop` folds it away. The 90
    // degrees cancel out, as only differences of this angle are used.
    return std::atan2(p.y - pivot.y, p.x - pivot.x) * kDegreesPerRadian + 90.0f;
}

void RotaryDialSafe::HandleInput() {
    if (InputPaused()) return;
    if (Input::GetMouseButtonDown(0)) {
        // The front-most thing under the finger: the needle only when nothing covers it.
        std::vector<RaycastResult> hits = RaycastAll(Input::MousePosition());
        GameObject* hit = !hits.empty() && hits.front().collider ? hits.front().gameObject.Get() : nullptr;
        const bool isNeedle = hit && std::any_of(_buttons.begin(), _buttons.end(),
                                                 [hit](const Ref<GameObject>& b) { return b.Get() == hit; });
        if (isNeedle) {
            activeNeedle = hit;
            isDragging = true;
            if (mover) mover->SetActive(false);
            // Both start values are kept so that the needle turns by the pointer's movement and
            // does not jump to the finger. A needle at 36 grabbed at 100 and dragged to 130 stands
            // at 66, which snaps to 72 and shows "8".
            firstRotationZ = hit->transform().LocalEulerAngles().z;
            firstTouchAngle = PointerAngle(hit);
        }
    }
    if (Input::GetMouseButton(0) && isDragging && activeNeedle) {
        activeNeedle->transform().SetLocalEulerAngles(
            {0.0f, 0.0f, firstRotationZ + PointerAngle(activeNeedle.Get()) - firstTouchAngle});
    }
    // A release without any turning counts too: tapping the needle enters its present stop again,
    // which is how a digit is repeated.
    if (Input::GetMouseButtonUp(0) && isDragging) {
        if (activeNeedle) SnapAngle(activeNeedle.Get());
        isDragging = false;
        activeNeedle = nullptr;
    }
}

int RotaryDialSafe::SnapStop(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0.0f) z += 360.0f;
    const float r = std::fmod(z, kStep);
    // For -20 the fold gives 340, which is 16 past 324 and snaps back to 324. For 350 the
    // remainder is 26, so it goes forward to 360, which becomes 0 below.
    z = r < kStep / 2 ? z - r : z + (kStep - r);
    // Nearest integer, a tie to the even neighbour (the default rounding mode).
    int a = static_cast<int>(std::nearbyint(z));
    if (a >= 360) a = 0;
    return a;
}

// The digits run against the angle: (360 - angle) / 36, so 36 gives 9 and 324 gives 1.
const char* RotaryDialSafe::DigitOf(int angle) {
    switch (angle) {
        case 36:
            return "9";
        case 72:
            return "8";
        case 108:
            return "7";
        case 144:
            return "6";
        case 180:
            return "5";
        case 216:
            return "4";
        case 252:
            return "3";
        case 288:
            return "2";
        case 324:
            return "1";
        default:
            return "0";
    }
}

void RotaryDialSafe::SnapAngle(GameObject* needle) {
    const int a = SnapStop(needle->transform().LocalEulerAngles().z);
    needle->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(a)});
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::CLOCK, 1.0f);
    Log("Final Snap Angle: " + std::to_string(a));
    if (Text) Text->text += std::string(DigitOf(a)) + " ";
    if (MessageFrame) MessageFrame->SetActive(true);
    ++count;
    // Pushing at the back and erasing the front slides the window: with five places, 36 and then
    // 72 give 0, 0, 0, 36, 72.
    _arr.push_back(a);
    _arr.erase(_arr.begin());
    // `IsCorrect` includes the prerequisite, so the right digits dialled without it are cleared
    // like wrong ones. The touch block lasts as long as the delay, which keeps a new stop from
    // being entered and then wiped.
    if (count == config_.window && !IsCorrect()) {
        count = 0;
        Common::TouchBlockWithTime(kClearDelay);
        Ref<RotaryDialSafe> self(this);
        Tween::DelayedCall(kClearDelay, [self] {
            if (!self) return;
            if (self->Text) self->Text->text.clear();
            if (self->MessageFrame) self->MessageFrame->SetActive(false);
            self->ResetWindow();
        });
    }
}

bool RotaryDialSafe::IsCorrect() {
    // The angles are compared first, so the prerequisite is evaluated and logged only for a
    // matching window.
    if (_arr != _correctList && _arr != _correctList2) return false;
    const bool holds = PrerequisiteHolds();
    if (config_.logsJudgement) {
        Log("a ");
        Log(std::string("getItem ") + (holds ? "True" : "False"));
    }
    return holds;
}

void RotaryDialSafe::ExecuteSuccess() {
    Common::TouchBlockWithTime(config_.row.block);
    if (GameController* controller = GameController::instance()) controller->HiddenButtons(config_.row.block);
    if (ConditionManager* conditions = ConditionManager::instance()) conditions->ComplateCondition(config_.row.flag);
    if (config_.row.consumed != ItemType::Not)
        if (ItemManager* items = ItemManager::instance()) items->RemoveItem(config_.row.consumed);
    ResetWindow();
    Ref<RotaryDialSafe> self(this);
    // The layer closes only after the row's `handOver` delay; the flag and the item are already
    // settled by then.
    StartRoutine(ActionManager::DelayMethod(config_.row.handOver, [self] {
        if (self) self->CloseLayer();
    }));
}

SafeInput2::SafeInput2() : RotaryDialSafe(SafeInput2Config()) {}

SafeInput8::SafeInput8() : RotaryDialSafe(SafeInput8Config()) {}

}  // namespace veyra::game
