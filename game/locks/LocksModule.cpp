#include "game/locks/LocksModule.h"

#include <algorithm>
#include <map>

#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/Registry.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/locks/FirstRoomLocks.h"

namespace veyra::game {

namespace {

/// A path that stays right while dials rename themselves: the root's name, then `#N` steps.
std::string StablePath(const GameObject* o) {
    std::vector<int> steps;
    while (o->Parent()) {
        steps.push_back(o->SiblingIndex());
        o = o->Parent();
    }
    std::string path = o->name;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += "/#" + std::to_string(*it);
    return path;
}

/// The lock view by class name or manager field.
CodeLock* FindLock(const std::string& name) {
    const LockRow* row = FindLockRow(name);
    GameObject* view = CodeLock::FindView(row ? row->Field() : name);
    return view ? view->GetComponent<CodeLock>() : nullptr;
}

/// Longest wait for a control that takes no taps (a door pictured ajar, a touch block).
constexpr double kControlWait = 5.0;

/// Taps `control` once it and the game take taps again.
void TapWhenIdle(Player& player, const Ref<GameObject>& control) {
    player.UntilIdle();
    for (double waited = 0.0; control && !control->ActiveInHierarchy(); waited += Clock::kHeadlessDelta) {
        if (waited > kControlWait)
            throw PlayError("expected " + Player::Describe(control.Get()) + " to take taps, found it hidden");
        player.Frames(1);
    }
    if (!control) throw PlayError("a control of the lock is gone");
    player.Tap(StablePath(control.Get()));
}

std::string ShownText(const Ref<GameObject>& control) {
    Text* t = control ? control->GetComponentInChildren<Text>(true) : nullptr;
    return t ? t->text : "";
}

std::map<std::string, LockSolver>& Solvers() {
    static std::map<std::string, LockSolver> solvers;
    return solvers;
}

/// The answer of `lockName` from the answer file, entered on the lock's controls from what
/// they show now.
void Solve(Player& player, const std::vector<std::string>& args) {
    const std::string& lockName = args[0];
    if (auto it = Solvers().find(lockName); it != Solvers().end()) return it->second(player, lockName);
    CodeLock* lock = FindLock(lockName);
    if (!lock) throw PlayError("expected the lock view " + lockName + ", found none");
    std::optional<LockAnswer> answer = LockAnswers::Load(GameController::GAME_SCENE1, lock->Row().lock);
    if (!answer) throw PlayError("expected an answer for " + lockName + " in the answer file, found none");
    const LockForm& form = *FindLockForm(lock->Row().lock);
    std::vector<Ref<GameObject>> controls = lock->_buttons;
    auto controlAt = [&](const std::string& name) {
        for (const Ref<GameObject>& c : controls)
            if (c && c->name == name) return c;
        throw PlayError("expected a control named " + name + " on " + lockName + ", found none");
    };
    switch (form.style) {
        case LockStyle::PressWindow:
            for (int v : answer->values) TapWhenIdle(player, controlAt(std::to_string(v)));
            break;
        case LockStyle::PictureDials:
        case LockStyle::PictureDialsToBlank: {
            const int cycle = form.values + (form.style == LockStyle::PictureDialsToBlank ? 1 : 0);
            for (int i = 0; i < form.length; ++i) {
                Ref<GameObject> dial = controls.at(i);
                int shown = dial ? std::atoi(dial->name.c_str()) : 0;
                int presses = 0;
                if (form.style == LockStyle::PictureDials) {
                    // Blank steps to 1 first, then 1..values wrap.
                    if (shown == 0) shown = 1, presses = 1;
                    presses += ((answer->values[i] - shown) % form.values + form.values) % form.values;
                } else {
                    presses = ((answer->values[i] - shown) % cycle + cycle) % cycle;
                }
                for (int p = 0; p < presses; ++p) TapWhenIdle(player, dial);
            }
            break;
        }
        case LockStyle::DigitDials:
        case LockStyle::LetterDials:
            for (int i = 0; i < form.length; ++i) {
                Ref<GameObject> dial = controlAt(std::to_string(i + 1));
                if (form.style == LockStyle::DigitDials) {
                    const int shown = std::atoi(ShownText(dial).c_str());
                    for (int p = 0; p < (answer->values[i] - shown + 10) % 10; ++p) TapWhenIdle(player, dial);
                } else {
                    const auto& al = answer->alphabet;
                    const int n = static_cast<int>(al.size());
                    const int from = static_cast<int>(std::find(al.begin(), al.end(), ShownText(dial)) - al.begin());
                    const int to = static_cast<int>(std::find(al.begin(), al.end(), answer->letters[i]) - al.begin());
                    for (int p = 0; p < ((to - (from % n)) % n + n) % n; ++p) TapWhenIdle(player, dial);
                }
            }
            break;
        default:
            throw PlayError("expected a lock that takes taps, found " + lockName);
    }
}

}  // namespace

void AddLockSolver(const std::string& lock, LockSolver solver) { Solvers()[lock] = std::move(solver); }

void RegisterLocksComponents() {
    ComponentRegistry::Register<LockerInput1_1>();
    ComponentRegistry::Register<LockerInput1_2>();
    ComponentRegistry::Register<LockerInput1_3>();
    ComponentRegistry::Register<BlackBoardCase1>();
    ComponentRegistry::Register<LockerInput2>();
    ComponentRegistry::Register<LockerInput4>();
    ComponentRegistry::Register<LockerInput4_4>();
    ComponentRegistry::Register<ToolboxInput4>();
    ComponentRegistry::Register<DoorSwitch>();
    ComponentRegistry::Register<DrawerInput3>();
    ComponentRegistry::Register<LockerLeftInput3>();
    ComponentRegistry::Register<LockerInputRight3>();
    ComponentRegistry::Register<FanInput4>();
    Script::AddCommand({
        .name = "solve",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "solve LOCK",
        .description = "enters the lock's answer from the answer file by tapping its controls",
        .check = [](const std::vector<std::string>& a) -> std::string {
            return FindLockForm(a[0]) || FindLockRow(a[0]) || Solvers().count(a[0]) ? "" : "no lock class named " + a[0];
        },
        .run = &Solve,
    });
}

}  // namespace veyra::game
