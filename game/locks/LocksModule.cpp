/*
 * Registers the lock components and gives scripts the commands that work them as a finger would.
 * The solve command finds a lock, reads what its controls show now and taps the difference to the
 * stored answer, unless a solver is registered for that name. The dial and stroke commands drag
 * the pointer instead, and push shows a view. Argument checks look at the words alone, while the
 * run functions throw PlayError when the scene lacks what they need. RegisterLocksComponents has
 * to run before a script names one of these commands.
 */
#include "game/locks/LocksModule.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/AssetManager.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render3d/Raycast.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/locks/BonusStageLocks.h"
#include "game/locks/Clock6Sample.h"
#include "game/locks/FirstRoomLocks.h"
#include "game/locks/LockTemplates.h"
#include "game/locks/PcInput1.h"
#include "game/locks/PhoneLock8.h"
#include "game/locks/RotaryDialSafe.h"
#include "game/locks/SampleTelephone.h"
#include "game/locks/TypewriterText.h"
#include "game/rooms/GameSprite.h"
#include "game/rooms/PlaySceneManager.h"

namespace veyra::game {

namespace {

/// A path that stays right while dials rename themselves: the root's name, then `#N` steps.
std::string StablePath(const GameObject* o) {
    // The indices are gathered from the object up to its root and read back in reverse, so sibling
    // indices 2 and then 0 under a root "Canvas" give "Canvas/#2/#0". A change in sibling order
    // makes an older path point elsewhere.
    std::vector<int> steps;
    while (o->Parent()) {
        steps.push_back(o->SiblingIndex());
        o = o->Parent();
    }
    std::string path = o->name;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) path += "/#" + std::to_string(*it);
    return path;
}

/// The lock view by class name or manager field (a template panel: by its object's name).
CodeLock* FindLock(const std::string& name) {
    // A name with a row is looked up by that row's field, and a name without one is passed on as
    // it stands. Null comes back both when no view is found and when the view carries no CodeLock.
    const LockRow* row = FindLockRow(name);
    GameObject* view = CodeLock::FindView(row ? row->Field() : name);
    return view ? view->GetComponent<CodeLock>() : nullptr;
}

/// Longest wait for a control that takes no taps (a door pictured ajar, a touch block).
constexpr double kControlWait = 5.0;

/// Taps `control` once it and the game take taps again.
void TapWhenIdle(Player& player, const Ref<GameObject>& control) {
    // UntilIdle waits for the game, the loop after it for the control itself, which may still be
    // hidden then. The reference is tested on each pass because the control can be destroyed while
    // frames run; the loop then ends and the check below it throws.
    player.UntilIdle();
    for (double waited = 0.0; control && !control->ActiveInHierarchy(); waited += Clock::kHeadlessDelta) {
        // The wait is counted in frames of kHeadlessDelta, not read from a clock, so it gives up
        // after the same number of frames on each run.
        if (waited > kControlWait)
            throw PlayError("expected " + Player::Describe(control.Get()) + " to take taps, found it hidden");
        player.Frames(1);
    }
    if (!control) throw PlayError("a control of the lock is gone");
    // The path is built anew for each tap, so it follows the sibling order of that moment.
    player.Tap(StablePath(control.Get()));
}

std::string ShownText(const Ref<GameObject>& control) {
    // A control without a Text reads as "", which Solve takes as digit 0 or, unless the alphabet
    // holds "", as the first letter.
    Text* t = control ? control->GetComponentInChildren<Text>(true) : nullptr;
    return t ? t->text : "";
}

std::map<std::string, LockSolver>& Solvers() {
    // The map is built on first use, so a solver can be added during start-up without depending on
    // the order in which statics are set up. AddLockSolver, Solve and the check of the solve
    // command share it.
    static std::map<std::string, LockSolver> solvers;
    return solvers;
}

/// The answer of `lockName` from the answer file, entered on the lock's controls from what
/// they show now.
void Solve(Player& player, const std::vector<std::string>& args) {
    const std::string& lockName = args[0];
    // A registered solver replaces the whole walk below, including the search for the view, so a
    // panel with a solver needs neither a CodeLock nor a LockForm.
    if (auto it = Solvers().find(lockName); it != Solvers().end()) return it->second(player, lockName);
    CodeLock* lock = FindLock(lockName);
    if (!lock) throw PlayError("expected the lock view " + lockName + ", found none");
    const LockAnswer* answer = lock->Answer();
    if (!answer) throw PlayError("expected an answer for " + lockName + " in the answer file, found none");
    const LockForm& form = lock->Form();
    // This is a copy, so the list walked here stays the same even if a tap changes the lock's own
    // list.
    std::vector<Ref<GameObject>> controls = lock->_buttons;
    auto controlAt = [&](const std::string& name) {
        for (const Ref<GameObject>& c : controls)
            if (c && c->name == name) return c;
        throw PlayError("expected a control named " + name + " on " + lockName + ", found none");
    };
    switch (form.style) {
        case LockStyle::PressWindow:
            // Buttons are named by their value. The window keeps only the last presses, so a full
            // answer pushes out whatever was pressed before and nothing has to be cleared first.
            for (int v : answer->values) TapWhenIdle(player, controlAt(std::to_string(v)));
            break;
        case LockStyle::PictureDials:
        case LockStyle::PictureDialsToBlank: {
            // Blank is a stop of its own: with four pictures the cycle is 5 for
            // PictureDialsToBlank and 4 for PictureDials.
            const int cycle = form.values + (form.style == LockStyle::PictureDialsToBlank ? 1 : 0);
            for (int i = 0; i < form.length; ++i) {
                Ref<GameObject> dial = controls.at(i);
                // A picture dial carries the number it shows as its object name, with 0 for blank.
                int shown = dial ? std::atoi(dial->name.c_str()) : 0;
                int presses = 0;
                if (form.style == LockStyle::PictureDials) {
                    // Blank steps to 1 first, then 1..values wrap.
                    if (shown == 0) shown = 1, presses = 1;
                    // The second modulo is needed because % keeps the sign of a negative
                    // difference. With 4 pictures, 3 shown and 1 wanted, -2 becomes 2 taps: to 4,
                    // then to 1. From blank with 3 wanted it is 1 + 2 = 3 taps.
                    presses += ((answer->values[i] - shown) % form.values + form.values) % form.values;
                } else {
                    // Blank can be the wanted value here. With 4 pictures, 3 shown and 0 wanted,
                    // -3 + 5 gives 2 taps: to 4, then to blank.
                    presses = ((answer->values[i] - shown) % cycle + cycle) % cycle;
                }
                for (int p = 0; p < presses; ++p) TapWhenIdle(player, dial);
            }
            break;
        }
        case LockStyle::DigitDials:
        case LockStyle::LetterDials:
            for (int i = 0; i < form.length; ++i) {
                // Unlike picture dials, these keep the fixed names "1", "2" and so on, and what
                // they show is read from their text.
                Ref<GameObject> dial = controlAt(std::to_string(i + 1));
                if (form.style == LockStyle::DigitDials) {
                    // Read once before the first tap, so the tap count does not shrink while the
                    // dial moves. With 9 shown and 2 wanted, (2 - 9 + 10) % 10 gives 3 taps: 0, 1,
                    // 2.
                    const int shown = std::atoi(ShownText(dial).c_str());
                    for (int p = 0; p < (answer->values[i] - shown + 10) % 10; ++p) TapWhenIdle(player, dial);
                } else {
                    const auto& al = answer->alphabet;
                    const int n = static_cast<int>(al.size());
                    const int from = static_cast<int>(std::find(al.begin(), al.end(), ShownText(dial)) - al.begin());
                    const int to = static_cast<int>(std::find(al.begin(), al.end(), answer->letters[i]) - al.begin());
                    // A shown text outside the alphabet gives from == n, which from % n turns into
                    // position 0. With the letters a to d, d shown and b wanted, 1 - 3 + 4 gives 2
                    // taps: a, then b.
                    for (int p = 0; p < ((to - (from % n)) % n + n) % n; ++p) TapWhenIdle(player, dial);
                }
            }
            break;
        // Word fields, rotary dials and patterns end here, as their entry is typed or dragged;
        // they can be solved only through a registered solver.
        default:
            throw PlayError("expected a lock that takes taps, found " + lockName);
    }
}

/// `answer:KEY`: the answer of the lock or close-up lock KEY in the answer file (the first
/// room's, then the bonus stage's locks), one word per entry (numbers, letters, or the
/// word's letters).
bool ExpandAnswer(const std::string& key, std::vector<std::string>& words, std::string& error) {
    auto asset = AssetManager::Current().LoadNow<TextAsset>(LockAnswers::kAssetKey, &error);
    if (!asset) return false;
    // The first section that holds the key wins, so the same name in a later section is not
    // reached. A section that fails to parse ends the search with its error.
    for (auto [scene, section] :
         {std::pair{GameController::GAME_SCENE1, "locks"}, std::pair{GameController::GAME_SCENE1, "closeups"},
          std::pair{GameController::GAME_SCENE4, "locks"}}) {
        std::map<std::string, LockAnswer> entries;
        if (!LockAnswers::Parse(asset->text, scene, entries, error, section)) return false;
        auto it = entries.find(key);
        if (it == entries.end()) continue;
        // Only the main answer is given out; a second accepted answer in values2 is left aside.
        for (int v : it->second.values) words.push_back(std::to_string(v));
        for (const std::string& letter : it->second.letters) words.push_back(letter);
        if (words.empty()) {
            error = "the entry has no answer";
            return false;
        }
        return true;
    }
    error = "no lock " + key + " in the answer file";
    return false;
}

/// The most a dialling finger turns in one frame, in degrees.
constexpr float kDialStep = 6.0f;

/// For each angle: presses the needle's projected point, sweeps the finger about its
/// projected pivot the shorter way to the angle, holds a frame and releases.
void Dial(Player& player, const std::vector<std::string>& args) {
    const std::string& path = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        const float target = std::stof(args[i]);
        GameObject* needle = player.Find(path);
        player.UntilIdle();
        player.Press(path);
        // Looked up again so that no pointer taken before the press is used after it.
        needle = player.Find(path);
        SyncRectsAbove(needle);
        // An interface element turns about its pivot, already in screen pixels.
        const RectTransform* rect = needle->GetComponent<RectTransform>();
        const glm::vec2 pivot =
            rect ? glm::vec2(rect->WorldPosition()) : glm::vec2(View3D::WorldToScreen(needle->transform().Position()));
        // The offset of the finger from the pivot. Each later position is this offset turned, so
        // the finger keeps its distance from the pivot for the whole sweep.
        const glm::vec2 from = player.PointerPosition() - pivot;
        const float z = needle->transform().LocalEulerAngles().z;
        // Brings the turn into the range above -180 up to 180. From 350 to 10 degrees the
        // difference is -340, which becomes +20, so the needle crosses 0 instead of going almost
        // all the way round.
        float turn = std::fmod(target - z, 360.0f);
        if (turn > 180.0f) turn -= 360.0f;
        if (turn <= -180.0f) turn += 360.0f;
        // At least one move is made, even when the needle already stands at the angle. A turn of
        // 20 degrees takes 4 steps of 5 degrees.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / kDialStep)));
        for (int k = 1; k <= steps; ++k) {
            // Each angle is measured from the start of the sweep, not from the step before, so
            // rounding does not add up and the last step makes the full turn.
            const float a = glm::radians(turn * static_cast<float>(k) / static_cast<float>(steps));
            const glm::vec2 p(from.x * std::cos(a) - from.y * std::sin(a), from.x * std::sin(a) + from.y * std::cos(a));
            player.MoveFinger(pivot + p);
        }
        player.Frames(1);
        player.Release();
    }
}

/// Shows the view at PATH as a push does: through the scene's manager where it has one,
/// else on its own (the lock bench), with `Load` on a view that has started before.
void PushView(Player& player, const std::vector<std::string>& args) {
    player.UntilIdle();
    GameObject* view = player.Find(args[0]);
    // A path that finds nothing and an object without a GameSprite end in the same throw, whose
    // last words tell them apart.
    GameSprite* sprite = view ? view->GetComponent<GameSprite>() : nullptr;
    if (!sprite) throw PlayError("expected a view at " + args[0] + ", found " + (view ? "no view on it" : "nothing"));
    if (PlaySceneManager* manager = PlaySceneManager::Current()) {
        manager->ShowSprite(view);
    } else {
        view->SetActive(true);
        if (sprite->init) sprite->Load();
    }
    player.Frames(1);
}

/// The first live component of type T, or a PlayError naming `lock`.
template <class T>
T& FindPanel(const std::string& lock) {
    T* panel = World::Current().FindFirst<T>();
    if (!panel) throw PlayError("expected the panel " + lock + ", found none");
    return *panel;
}

/// Opens the phone if it is closed, then taps the stored number's keys.
void SolveTelephone(Player& player, const std::string& lock) {
    SampleTelephone& phone = FindPanel<SampleTelephone>(lock);
    if (phone._correctList.empty()) throw PlayError("expected a number for " + lock + ", found none");
    // An active touch object means the phone is still closed; on an open phone this tap is
    // skipped.
    if (phone.touch && phone.touch->ActiveInHierarchy()) TapWhenIdle(player, phone.touch);
    for (int key : phone._correctList) {
        // Keys are children named by their number. TapWhenIdle then waits for a key that is still
        // hidden after the opening tap.
        GameObject* button = phone.phone ? phone.phone->FindChild(std::to_string(key)) : nullptr;
        if (!button) throw PlayError("expected the key " + std::to_string(key) + " on " + lock + ", found none");
        TapWhenIdle(player, Ref<GameObject>(button));
    }
}

/// Turns the short hand, then the long hand, to their stored readings.
void SolveClock(Player& player, const std::string& lock) {
    Clock6Sample& clock = FindPanel<Clock6Sample>(lock);
    if (clock._correctList.size() != 2) throw PlayError("expected two readings for " + lock + ", found none");
    const std::pair<Ref<GameObject>, int> hands[] = {{clock._short, clock._correctList[0]},
                                                     {clock._long, clock._correctList[1]}};
    for (const auto& [hand, reading] : hands) {
        if (!hand) throw PlayError("expected both hands on " + lock + ", found one missing");
        player.UntilIdle();
        // The needle's angle runs opposite to the reading, so a reading of 90 is dialled as 270.
        // The modulo turns a reading of 0 into 0 instead of 360.
        Dial(player, {StablePath(hand.Get()), std::to_string((360 - reading) % 360)});
    }
}

/// The most a stroking finger moves in one frame, in pixels.
constexpr float kStrokeStep = 8.0f;

/// Presses the dot PATH/FIRST, slides the finger through the centre of each next dot in
/// small steps, and lifts it unless the last word is "hold".
void Stroke(Player& player, const std::vector<std::string>& args) {
    const bool hold = args.back() == "hold";
    // The closing "hold" is not a dot, so it is kept out of the walk.
    const size_t end = hold ? args.size() - 1 : args.size();
    const std::string& grid = args[0];
    player.UntilIdle();
    player.Press(grid + "/" + args[1]);
    for (size_t i = 2; i < end; ++i) {
        const std::string path = grid + "/" + args[i];
        std::optional<glm::vec2> centre = ScreenCenterOf(player.Find(path));
        if (!centre) throw PlayError("expected " + path + " on screen, found it without a rect");
        const glm::vec2 from = player.PointerPosition();
        // A gap of 100 pixels takes 13 moves of about 7.7 pixels, so the finger also passes over
        // what lies between two dots instead of jumping across it. The last move ends on the
        // centre itself.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(*centre - from) / kStrokeStep)));
        for (int k = 1; k <= steps; ++k)
            player.MoveFinger(from + (*centre - from) * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    if (!hold) player.Release();
}

std::string CheckStroke(const std::vector<std::string>& args) {
    // "hold" is a keyword only as the last word; elsewhere it is checked like a dot's name. A
    // slash is refused because Stroke appends the name to the grid's path, where it would reach
    // below the grid's own children.
    for (size_t i = 1; i < args.size(); ++i)
        if (args[i] != "hold" || i + 1 != args.size())
            if (args[i].empty() || args[i].find('/') != std::string::npos) return "not a dot's name: " + args[i];
    // With "hold" as the only word after the path there is no dot for Stroke to press first.
    return args.size() < 2 || (args.size() == 2 && args[1] == "hold") ? "stroke needs a dot to start on" : "";
}

std::string CheckAngles(const std::vector<std::string>& args) {
    for (size_t i = 1; i < args.size(); ++i) {
        char* end = nullptr;
        std::strtod(args[i].c_str(), &end);
        // The whole word has to be a number, so "12x" is refused. An empty word leaves end at the
        // terminator just as a full number does, hence its own test.
        if (args[i].empty() || *end) return "not an angle: " + args[i];
    }
    return "";
}

}  // namespace

void AddLockSolver(const std::string& lock, LockSolver solver) {
    // Adding a solver for a name that already has one replaces it.
    Solvers()[lock] = std::move(solver);
}

void RegisterLocksComponents() {
    ComponentRegistry::Register<TypewriterText>();
    ComponentRegistry::Register<SafeInput2>();
    ComponentRegistry::Register<SafeInput8>();
    ComponentRegistry::Register<LockerInput1_1>();
    ComponentRegistry::Register<LockerInput1_2>();
    ComponentRegistry::Register<LockerInput1_3>();
    ComponentRegistry::Register<BlackBoardCase1>();
    ComponentRegistry::Register<LockerInput2>();
    ComponentRegistry::Register<LockerInput4>();
    ComponentRegistry::Register<LockerInput4_4>();
    ComponentRegistry::Register<ToolboxInput4>();
    ComponentRegistry::Register<DoorSwitch>();
    ComponentRegistry::Register<PcInput1>();
    // Sends "solve PcInput1" to its own function in place of the walk by lock style.
    AddLockSolver("PcInput1", SolvePcInput1);
    ComponentRegistry::Register<DrawerInput3>();
    ComponentRegistry::Register<LockerLeftInput3>();
    ComponentRegistry::Register<LockerInputRight3>();
    ComponentRegistry::Register<FanInput4>();
    ComponentRegistry::Register<SampleInput>();
    ComponentRegistry::Register<SampleInputArray>();
    ComponentRegistry::Register<SampleInputNumber>();
    ComponentRegistry::Register<SampleStrInput>();
    ComponentRegistry::Register<CoolerBoxInput5>();
    ComponentRegistry::Register<LockerInput5>();
    ComponentRegistry::Register<Phone5>();
    ComponentRegistry::Register<LockerInput6>();
    ComponentRegistry::Register<TrashInput6>();
    ComponentRegistry::Register<BookShelfDrawerInput7>();
    ComponentRegistry::Register<LockerLeftInput7>();
    ComponentRegistry::Register<LockerRightInput7_1>();
    ComponentRegistry::Register<LockerRightInput7_3>();
    ComponentRegistry::Register<LockerInput8>();
    ComponentRegistry::Register<ToolboxInput8>();
    ComponentRegistry::Register<SampleTelephone>();
    AddLockSolver("SampleTelephone", SolveTelephone);
    ComponentRegistry::Register<Clock6Sample>();
    AddLockSolver("Clock6Sample", SolveClock);
    Script::AddCommand({
        .name = "solve",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "solve LOCK",
        .description = "enters the lock's answer from the answer file by tapping its controls",
        .check = [](const std::vector<std::string>& a) -> std::string {
            // A name passes if it has a form, a row or a solver. This does not promise that the
            // lock is in the scene; Solve finds that out when it runs.
            return FindLockForm(a[0]) || FindLockRow(a[0]) || Solvers().count(a[0]) ? ""
                                                                                    : "no lock class named " + a[0];
        },
        .run = &Solve,
    });
    ComponentRegistry::Register<PhoneLock8>();
    Script::AddCommand({
        .name = "stroke",
        .minArgs = 2,
        .maxArgs = 16,
        .usage = "stroke PATH DOT... [hold]",
        .description =
            "presses the dot PATH/DOT and drags through the centres of the next dots, then lifts (unless hold)",
        .check = &CheckStroke,
        .run = &Stroke,
    });
    Script::AddCommand({
        .name = "dial",
        .minArgs = 2,
        .maxArgs = 64,
        .usage = "dial PATH ANGLE...",
        .description = "turns the needle PATH (a 3D part or an interface element) to each angle in turn by a drag "
                       "about its pivot and lets go",
        .check = &CheckAngles,
        .run = &Dial,
    });
    Script::AddCommand({
        .name = "push",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "push PATH",
        .description = "shows the view at PATH as its opener would (through the scene's manager, if it has one)",
        .run = &PushView,
    });
    // Lets a script write a lock's answer as answer:KEY, which yields separate words, the shape in
    // which dial takes its angles and stroke its dots.
    Script::AddWordExpansion("answer", &ExpandAnswer);
}

}  // namespace veyra::game
