/*
 * Holds the configuration table of the bonus stage's code locks and binds each lock class to its
 * row by name. The rows are built once and shared; the judging, the success steps and the closing
 * all run in CodeLock, driven by the row's values. Phone5 alone changes the flow: it puts a
 * ringing phase between the success and the normal closing.
 */
#include "game/locks/BonusStageLocks.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/ActionManager.h"
#include "game/core/SoundManager.h"
#include "game/locks/FirstRoomLocks.h"

namespace veyra::game {

namespace {

std::vector<LockRow> MakeRows() {
    using C = ConditionType;
    using I = ItemType;
    // The lock name and the scene together select the stored answer, and the lock name also
    // selects the form, so renaming a lock here means renaming it there and in its constructor.
    auto row = [](const char* lock, C flag, const char* parent, int operation = 0) {
        LockRow r;
        r.lock = lock;
        r.scene = "GameScene4";
        r.flag = flag;
        r.parent = parent;
        r.operation = operation;
        return r;
    };
    std::vector<LockRow> rows;
    rows.push_back(row("CoolerBoxInput5", C::InputCoolerBox5, "CoolerBox5"));
    // rows.back() is the row just pushed, so these settings must stand directly after their own
    // push_back and before the next one.
    rows.back().needUsed = {I::CableBlack2};
    rows.push_back(row("LockerInput5", C::InputLocker5, "Locker5", 2));
    rows.back().needUsed = {I::Pencil2};
    // The desk's call sequence completes the phone's flag.
    rows.push_back(row("Phone5", C::Not, "Desk5"));
    // Counted from the success: 1 s to the ringing and 3 s to the desk leave 2.5 s of blocked
    // touches for the start of the call sequence.
    rows.back().block = 6.5f;
    rows.back().startsSequence = true;
    rows.push_back(row("LockerInput6", C::InputLocker6, "LockerView6"));
    rows.back().needUsed = {I::Book2};
    rows.push_back(row("TrashInput6", C::InputTrash6, "Trash6"));
    rows.back().needUsed = {I::BookStand2};
    rows.back().block = 9.0f;
    rows.push_back(row("BookShelfDrawerInput7", C::InputBookShelfDrawer6, "BookShelfDrawer7", 2));
    rows.push_back(row("LockerLeftInput7", C::InputLockerLeft7, "LockerLeft7", 3));
    rows.push_back(row("LockerRightInput7_1", C::InputLockerRight7_1, "LockerRight7", 1));
    rows.back().needFlag = C::InputTrash6;
    rows.push_back(row("LockerRightInput7_3", C::InputLockerRight7_3, "LockerRight7", 3));
    rows.back().needFlag = C::InputPhone5;
    rows.push_back(row("LockerInput8", C::InputLocker8, "Locker8", 2));
    rows.back().needGot = {I::Picture2};
    rows.back().consumed = I::Picture2;
    rows.push_back(row("SafeInput8", C::InputSafe8, "Locker8"));
    rows.back().needUsed = {I::BookStand2};
    rows.back().block = 2.5f;
    // The safe opens 1.5 s after the success, which leaves 1 s of the 2.5 s block for the opening.
    rows.back().handOver = 1.5f;
    rows.push_back(row("ToolboxInput8", C::InputToolbox8, "Toolbox8"));
    return rows;
}

}  // namespace

std::span<const LockRow> BonusStageLockRows() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // and callers may hold on to it.
    static const std::vector<LockRow> rows = MakeRows();
    return rows;
}

CoolerBoxInput5::CoolerBoxInput5() : CodeLock(LockRowOf("CoolerBoxInput5")) {}
LockerInput5::LockerInput5() : CodeLock(LockRowOf("LockerInput5")) {}
LockerInput6::LockerInput6() : CodeLock(LockRowOf("LockerInput6")) {}
TrashInput6::TrashInput6() : CodeLock(LockRowOf("TrashInput6")) {}
BookShelfDrawerInput7::BookShelfDrawerInput7() : CodeLock(LockRowOf("BookShelfDrawerInput7")) {}
LockerLeftInput7::LockerLeftInput7() : CodeLock(LockRowOf("LockerLeftInput7")) {}
LockerRightInput7_1::LockerRightInput7_1() : CodeLock(LockRowOf("LockerRightInput7_1")) {}
LockerRightInput7_3::LockerRightInput7_3() : CodeLock(LockRowOf("LockerRightInput7_3")) {}
LockerInput8::LockerInput8() : CodeLock(LockRowOf("LockerInput8")) {}
ToolboxInput8::ToolboxInput8() : CodeLock(LockRowOf("ToolboxInput8")) {}

Phone5::Phone5() : CodeLock(LockRowOf("Phone5")) {}

void Phone5::Reflect(FieldVisitor& f) {
    CodeLock::Reflect(f);
    f.Field(VEYRA_FIELD(image));
}

// Reached through the virtual call in CodeLock::Succeed. Without a picture the ringing is left
// out, but the hand-over still comes after the same delay.
void Phone5::CloseLayer() {
    if (GameObject* phone = image.Get()) {
        // The shake: +1, -2, +1 degrees about the picture's own z, twenty times.
        veyra::Sequence shake = veyra::Sequence::Create();
        // Twenty rounds of three steps at 1/30 s take 2 s, and each round adds up to 0 degrees, so
        // the picture ends at the angle it began with.
        for (int i = 0; i < kShakes; ++i)
            for (float by : {1.0f, -2.0f, 1.0f})
                shake.Append(tweens::LocalRotateBy(phone, {0.0f, 0.0f, by}, kShakeStep));
        shake.SetLink(phone);
        // The rattle: side to side ten times, a bell at each end on the left.
        veyra::Sequence rattle = veyra::Sequence::Create();
        // Ten rounds of two 0.1 s moves also take 2 s, so shake and rattle end together, 1 s
        // before the hand-over.
        for (int i = 0; i < kRattles; ++i) {
            rattle.Append(tweens::LocalMoveAxis(phone, 0, kRattleX, kRattleStep));
            rattle.Append(tweens::LocalMoveAxis(phone, 0, -kRattleX, kRattleStep));
            rattle.AppendCallback([] {
                if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(SoundManager::BELL, 1.0f);
            });
        }
        rattle.SetLink(phone);
    }
    Ref<Phone5> self(this);
    StartRoutine(ActionManager::DelayMethod(kRingToDesk, [self] {
        // The qualified name picks the base version; a plain CloseLayer() would land here again
        // and ring without end.
        if (self) self->CodeLock::CloseLayer();
    }));
}

}  // namespace veyra::game
