/*
 * Drives the usable props of the first wall: each OnStarted wires the taps, sets init and calls
 * Load, which rebuilds the pictures from the item and condition flags. A tap then either opens
 * another view by name or spends the selected item: CanMix checks the selection, and Mix blocks
 * touches, starts the fades and removes the item. The views share no pointers to each other; they
 * agree because they read the same flags, so the light used on the printer also switches what the
 * screen view shows and opens. Two devices are locks as well, and run their opening when the lock
 * hands control back.
 */
#include "game/room1/WallOneDevices.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/locks/LockAnswers.h"
#include "game/room1/RoomView.h"

namespace veyra::game {

using namespace room;

namespace {

/// The first steps of a use: a short vibration, touches blocked and the buttons hidden for
/// the whole sequence.
void BeginUse(float seconds) {
    // The seconds passed in have to cover the last step of the caller's sequence, otherwise taps
    // would come back while pictures are still changing.
    VibrationManager::ShortVibration();
    Block(seconds);
}

// Does nothing when the manager or the picture is absent, so callers can pass optional pictures
// unchecked.
void FadeIn(const Ref<GameObject>& picture, float seconds) {
    if (ActionManager* actions = ActionManager::instance(); actions && picture) actions->FadeIn(picture.Get(), seconds);
}

void FadeOut(const Ref<GameObject>& picture, float seconds) {
    if (ActionManager* actions = ActionManager::instance(); actions && picture)
        actions->FadeOut(picture.Get(), seconds);
}

void Remove(ItemType type) {
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(type);
}

// Takes the addresses of the refs, so the visitor works on the view's own members. The strings are
// what the visitor sees as field names; renaming a member does not change them.
void ReflectAll(FieldVisitor& f, std::initializer_list<std::pair<const char*, Ref<GameObject>*>> fields) {
    for (auto [name, ref] : fields) f.Field(name, *ref, Binding::Optional);
}

}  // namespace

// --- PcView1 ---

void PcView1::Reflect(FieldVisitor& f) {
    ReflectAll(
        f, {{"touch", &touch}, {"open", &open}, {"disc", &disc}, {"disp", &disp}, {"data", &data}, {"clean", &clean}});
}

void PcView1::OnStarted() {
    Ref<PcView1> self(this);
    OnTap(touch.Get(), [self] {
        if (self) self->Tap();
    });
    init = true;
    Load();
}

// Three states come out of two flags. Unsolved: tray and screen hidden. Solved without the disc:
// both shown. Disc used: the tray is hidden again and the data shows on the lit screen.
void PcView1::Load() {
    const bool solved = IsComplete(ConditionType::InputPc1);
    const bool discIn = IsUsed(ItemType::Disc1);
    SetShown(open, solved && !discIn);
    SetShown(disp, solved);
    SetShown(data, discIn);
    SetShown(clean, IsUsed(ItemType::Clearner1));
}

bool PcView1::CanMix() {
    return SelectedItem() == ItemType::Disc1 && IsShown(open);
}

// The order of the tests matters. A selected disc with the tray open is used first; an unlit
// screen leads to the word input; a lit screen with the tray closed leads to the close-up. With
// the screen lit, the tray open and no disc selected, the tap does nothing.
void PcView1::Tap() {
    if (CanMix())
        Mix();
    else if (!IsShown(disp))
        Push("PcInput1");
    else if (!IsShown(open))
        Push("PcDisp1");
}

void PcView1::Mix() {
    BeginUse(kDiscSeconds);
    FadeIn(disc, 1.0f);
    // The delayed steps hold copies of the refs instead of the view, so they never reach through a
    // view pointer. The tray fades from 1.5 s to 2 s, and the data appears at 3 s, just as the
    // touch block ends.
    Ref<GameObject> openRef = open, dispRef = disp, dataRef = data;
    StartRoutine(ActionManager::DelayMethod(1.5f, [openRef] { FadeOut(openRef, 0.5f); }));
    StartRoutine(ActionManager::DelayMethod(kDiscSeconds, [dispRef, dataRef] {
        SetShown(dispRef, true);
        SetShown(dataRef, true);
    }));
    Remove(ItemType::Disc1);
    Play(SoundManager::SWITCH1, 1.0f);
}

void PcView1::StartAction() {
    StartRoutine(Action());
}

// Ends in the state Load builds for a solved PC without a disc: tray and screen both shown.
// Loading the view again later therefore changes nothing.
Routine PcView1::Action() {
    co_await WaitSeconds(1.0f);
    FadeIn(open, 1.0f);
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::InputPc1);
    SetShown(disp, true);
    Play("pc_open", 1.0f);
    co_await WaitSeconds(1.5f);
    co_await WaitSeconds(1.0f);
}

// --- PcDisp1, Screen1 ---

void PcDisp1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"clean", &clean}});
}

void PcDisp1::OnStarted() {
    init = true;
    Load();
}

void PcDisp1::Load() {
    SetShown(clean, IsUsed(ItemType::Clearner1));
}

void Screen1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"obj", &obj}});
}

void Screen1::OnStarted() {
    init = true;
    Load();
}

void Screen1::Load() {
    SetShown(obj, IsUsed(ItemType::LightOn1));
}

// --- ScreenView1 ---

void ScreenView1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"touch", &touch}, {"concent", &concent}, {"obj", &obj}, {"dirty", &dirty}});
}

void ScreenView1::OnStarted() {
    Ref<ScreenView1> self(this);
    OnTap(touch.Get(), [self] {
        // The target is chosen at tap time from the picture, not when the tap is wired. While obj
        // is shown the tap opens the printer; once the light is used, Load hides obj and the same
        // spot opens the screen.
        if (self) Push(IsShown(self->obj) ? "Printer1" : "Screen1");
    });
    Pushes(concent, "Concent1");
    init = true;
    Load();
}

void ScreenView1::Load() {
    SetShown(obj, !IsUsed(ItemType::LightOn1));
    SetShown(dirty, !IsUsed(ItemType::Clearner1));
}

// --- Printer1 ---

void Printer1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"touch", &touch}, {"action", &action}, {"empty", &empty}, {"clean", &clean}});
}

void Printer1::OnStarted() {
    Ref<Printer1> self(this);
    OnTap(touch.Get(), [self] {
        if (!self) return;
        // The lambda is the fallback for a tap that uses no item. It shows its message only while
        // empty is hidden, that is, before the light has been taken.
        UseOrFallBack(*self.Get(), self->touch ? self->touch->name : "", [self] {
            if (self && !IsShown(self->empty))
                Toast(self->gameObject(), static_cast<int>(SentenceManager::SentenceType::Message1));
        });
    });
    init = true;
    Load();
}

void Printer1::Load() {
    SetShown(action, false);
    SetShown(empty, IsUsed(ItemType::LightOn1));
    SetShown(clean, IsUsed(ItemType::Clearner1));
}

bool Printer1::CanMix() {
    return SelectedItem() == ItemType::LightOn1;
}

void Printer1::Mix() {
    BeginUse(kLightSeconds);
    FadeIn(action, 1.0f);
    Ref<GameObject> actionRef = action, emptyRef = empty;
    // The swap starts at 2 s and its fades last 1 s, which adds up to the 3 s of kLightSeconds
    // that BeginUse blocks.
    StartRoutine(ActionManager::DelayMethod(2.0f, [actionRef, emptyRef] {
        Play(SoundManager::POWER_DOWN, 0.2f);
        FadeIn(emptyRef, 1.0f);
        FadeOut(actionRef, 1.0f);
    }));
    Remove(ItemType::LightOn1);
}

// --- TimeTable1 ---

void TimeTable1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"touch", &touch}, {"obj", &obj}});
}

void TimeTable1::OnStarted() {
    Ref<TimeTable1> self(this);
    OnTap(touch.Get(), [self] {
        if (!self) return;
        UseOrFallBack(*self.Get(), self->touch ? self->touch->name : "", [self] {
            // The enlarged timetable opens only once the tape is in place, since Load and Mix are
            // what make obj visible.
            if (self && IsShown(self->obj)) Push("TimeTableBig1");
        });
    });
    init = true;
    Load();
}

void TimeTable1::Load() {
    SetShown(obj, IsUsed(ItemType::TapeSet1));
}

bool TimeTable1::CanMix() {
    return SelectedItem() == ItemType::TapeSet1;
}

void TimeTable1::Mix() {
    BeginUse(kTapeSeconds);
    FadeIn(obj, 1.0f);
    Remove(ItemType::TapeSet1);
    Play(SoundManager::CUTTER, 1.0f);
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::PAPER, 1.0f, 0.5f);
}

// --- WindowView1 ---

void WindowView1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"hold", &hold}, {"touch", &touch}, {"curtain", &curtain}, {"empty", &empty}});
}

void WindowView1::OnStarted() {
    Pushes(hold, "CurtainRope1");
    Ref<WindowView1> self(this);
    OnTap(touch.Get(), [self] {
        if (!self) return;
        UseOrFallBack(*self.Get(), self->touch ? self->touch->name : "", [self] {
            if (self && !IsShown(self->curtain)) Push("WhaleEye1");
        });
    });
    init = true;
    Load();
}

void WindowView1::Load() {
    // One flag drives both pictures. Mix removes them in two stages, the curtain first and empty
    // afterwards, but a reload goes straight to the end state with both hidden.
    const bool closed = !IsUsed(ItemType::CurtainHold1);
    SetShown(curtain, closed);
    SetShown(empty, closed);
}

bool WindowView1::CanMix() {
    return SelectedItem() == ItemType::CurtainHold1;
}

void WindowView1::Mix() {
    BeginUse(kCurtainSeconds);
    FadeOut(curtain, 1.0f);
    Remove(ItemType::CurtainHold1);
    Play("curtain", 1.0f);
    // A delayed call of no view: the whale shows even if the window is left meanwhile.
    Ref<GameObject> emptyRef = empty;
    // The fade begins at 2 s and runs for 2 s, so it finishes with the 4 s block set by BeginUse.
    Tween::DelayedCall(kWhaleDelay, [emptyRef] {
        FadeOut(emptyRef, 2.0f);
        Play("Whale", 1.0f);
    });
}

// --- WhaleEye ---

void WhaleEye::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"obj1", &obj1}});
}

void WhaleEye::OnStarted() {
    init = true;
    Load();
}

// The answer's values are 1-based indexes into its target offsets: a value of 3 picks targets[2],
// and an offset of (10, 5) becomes (10, -4.8, 0) once kRest is added. Values out of range are
// skipped, which shortens the round. Without an answer the list is empty and the eye stays at
// rest.
std::vector<glm::vec3> WhaleEye::Targets() const {
    std::vector<glm::vec3> targets;
    const std::optional<LockAnswer> answer = LockAnswers::Load(GameController::GAME_SCENE1, "DoorSwitch");
    if (!answer) return targets;
    for (int v : answer->values)
        if (v >= 1 && v <= static_cast<int>(answer->targets.size())) {
            const auto& t = answer->targets[static_cast<size_t>(v - 1)];
            targets.push_back(kRest + glm::vec3(t[0], t[1], 0.0f));
        }
    return targets;
}

void WhaleEye::Load() {
    if (obj1) {
        // The running move is killed before the position is reset; otherwise it would go on
        // pulling the eye away from rest.
        Tween::Kill(static_cast<const Object*>(obj1.Get()));
        obj1->transform().SetLocalPosition(kRest);
    }
    // The previous loop has to stop first, or two loops would move the same eye out of step after
    // a second Load.
    if (GlanceLoop) StopRoutine(GlanceLoop);
    GlanceLoop = StartRoutine(Glances(Targets()));
}

// The list is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait. With six targets a round lasts 0.5 + 6 × 2
// + 3 = 15.5 s, which is kPeriod.
Routine WhaleEye::Glances(std::vector<glm::vec3> targets) {
    for (;;) {
        co_await WaitSeconds(0.5f);
        // Each glance takes 2 s: out in 0.5 s, back at once in 0.5 s, then 1.5 s at rest
        // (the waits run alongside the moves).
        for (const glm::vec3& target : targets) {
            if (obj1) tweens::LocalMove(obj1.Get(), {target.x, target.y, 0.0f}, 0.5f);
            co_await WaitSeconds(0.5f);
            if (obj1) tweens::LocalMove(obj1.Get(), kRest, 0.5f);
            co_await WaitSeconds(1.5f);
        }
        // This wait and the one at the top lie outside the inner loop, so an empty list still
        // suspends for 3.5 s a round instead of spinning forever.
        co_await WaitSeconds(3.0f);
    }
}

// --- DoorSwitchView1 ---

void DoorSwitchView1::Reflect(FieldVisitor& f) {
    ReflectAll(f, {{"touch", &touch}, {"open", &open}, {"item", &item}});
}

void DoorSwitchView1::OnStarted() {
    Ref<DoorSwitchView1> self(this);
    OnTap(touch.Get(), [self] {
        if (!self) return;
        if (IsComplete(ConditionType::InputDoor1))
            self->Open();
        else
            Push("DoorSwitch3");
    });
    if (ItemManager* items = ItemManager::instance(); items && item) items->SetupItem(ItemType::Cutter1, item.Get());
    init = true;
    Load();
}

// The panel is shown closed at every Load, even when the lock is already solved. The tap then
// finds InputDoor1 complete and calls Open directly, without the lock.
void DoorSwitchView1::Load() {
    SetShown(touch, true);
    SetShown(open, false);
    SetShown(item, false);
}

void DoorSwitchView1::Open() {
    Play(SoundManager::DOOR_OPEN_LIGHT, 1.0f);
    SetShown(open, true);
    SetShown(touch, false);
    ItemManager* items = ItemManager::instance();
    // The cutter appears only while it has not been collected, so reopening the panel cannot offer
    // it twice. Without an item manager it stays hidden.
    SetShown(item, items && !items->IsGet(ItemType::Cutter1));
}

void DoorSwitchView1::OpenAction(int) {
    // The ref is tested when the delay ends, because the view may be gone by then. The compartment
    // number is ignored, as there is just one panel to open.
    Ref<DoorSwitchView1> self(this);
    StartRoutine(ActionManager::DelayMethod(1.0f, [self] {
        if (self) self->Open();
    }));
}

}  // namespace veyra::game
