/*
 * Drives a running engine by injecting pointer and text input and running frames, then reads
 * objects, texts and the log back. An action first resolves its path to an object, then finds a
 * screen point where that object would really receive the tap, and only then injects input.
 * `pointer_` and `pressed_` carry the finger from one call to the next, so a held press can be
 * moved and later released. Failed expectations surface as `PlayError`; the resolver itself mostly
 * returns a reason, which lets `FindIfAny` tell a missing object from an ambiguous path.
 */
#include "engine/automation/Player.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace veyra {
namespace {

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

std::string PointText(glm::vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", p.x, p.y);
    return buffer;
}

// Lists at most five paths to keep messages short: seven objects give five paths and then "...".
std::string PathList(const std::vector<GameObject*>& objects) {
    std::string out;
    for (size_t i = 0; i < objects.size() && i < 5; ++i) out += (i ? ", " : "") + Quote(objects[i]->Path());
    if (objects.size() > 5) out += ", ...";
    return out;
}

}  // namespace

Player::Player(Engine& engine) : engine_(engine) {
    Input::Reset();
    // The listener captures `this`, which is why the class can't be copied and the destructor
    // unsubscribes.
    logListener_ = Logger::Subscribe([this](const LogMessage& m) { log_.push_back(m.text); });
}

Player::~Player() {
    Logger::Unsubscribe(logListener_);
    // Lifts a finger still held, so it doesn't stay down in the shared input state. No frame runs
    // here, unlike in `Release`.
    if (pressed_) Input::InjectPointer(pointer_, false);
}

// Active objects win: one active "desk" beside two inactive ones resolves to the active one.
// Inactive objects are considered only when no active one bears the name, and then there must be
// exactly one.
GameObject* Player::ResolveName(const std::string& name, std::string& why, bool& none) const {
    std::vector<GameObject*> all = engine_.world().FindAllNamed(name);
    std::erase_if(all, [](GameObject* o) { return o->IsDestroying(); });
    std::vector<GameObject*> active;
    std::copy_if(all.begin(), all.end(), std::back_inserter(active),
                 [](GameObject* o) { return o->ActiveInHierarchy(); });
    // Stays false for ambiguous names, so `FindIfAny` throws for them instead of answering null.
    none = false;
    if (active.size() == 1) return active.front();
    if (active.size() > 1) {
        why = "expected one active object named " + Quote(name) + ", found " + std::to_string(active.size()) + ": " +
              PathList(active) + " (give a path)";
        return nullptr;
    }
    if (all.size() == 1) return all.front();  // inactive, but unambiguous
    if (all.empty()) {
        none = true;
        why = "expected an object named " + Quote(name) + ", found none";
        return nullptr;
    }
    why = "expected one active object named " + Quote(name) + ", found none active and " + std::to_string(all.size()) +
          " inactive: " + PathList(all) + " (give a path)";
    return nullptr;
}

namespace {

/// The N of a "#N" step, or -1 when the step is not one.
long IndexStep(const std::string& step) {
    // Ten characters leave at most nine digits, so the number can't overflow even a 32-bit `long`.
    // "#12" gives 12; "#" and "#1a" give -1 and are then treated as names.
    if (step.size() < 2 || step[0] != '#' || step.size() > 10) return -1;
    long n = 0;
    for (size_t i = 1; i < step.size(); ++i) {
        if (step[i] < '0' || step[i] > '9') return -1;
        n = n * 10 + (step[i] - '0');
    }
    return n;
}

}  // namespace

GameObject* Player::Resolve(const std::string& path, std::string& why, bool& none) const {
    if (path.empty()) throw PlayError("expected an object path, found an empty one");
    std::vector<std::string> steps;
    // Empty steps are kept so they can be refused below: "a/b" splits into "a" and "b", while "a/"
    // gives "a" and an empty step.
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        steps.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    none = false;
    for (const std::string& step : steps)
        if (step.empty()) {
            why = "expected an object path, found an empty step in " + Quote(path);
            return nullptr;
        }
    // An index counts children of a parent, and the first step has none.
    if (IndexStep(steps.front()) >= 0 || steps.front() == "#") {
        why = "expected a name as the first step of " + Quote(path) + ", found " + Quote(steps.front());
        return nullptr;
    }
    // A lone name is searched in the whole world, without preferring a root object.
    if (steps.size() == 1) return ResolveName(steps.front(), why, none);

    std::vector<GameObject*> roots;
    // Roots are matched whether active or not. A single match wins over deeper objects of the same
    // name, which are tried only when no root bears it.
    engine_.world().ForEachRoot([&](GameObject* root) {
        if (root->name == steps.front() && !root->IsDestroying()) roots.push_back(root);
    });
    GameObject* current = nullptr;
    if (roots.size() == 1)
        current = roots.front();
    else if (roots.size() > 1) {
        why = "expected an object at " + Quote(path) + ", found " + std::to_string(roots.size()) +
              " root objects named " + Quote(steps.front()) + ": " + PathList(roots);
        return nullptr;
    } else if (!(current = ResolveName(steps.front(), why, none))) {
        why = "expected an object at " + Quote(path) + ": " + why;
        return nullptr;
    }

    for (size_t s = 1; s < steps.size(); ++s) {
        const std::string& step = steps[s];
        std::vector<GameObject*> children;
        // Dying children are dropped before counting, so `#N` numbers those left: with A being
        // destroyed beside B and C, "#1" is C.
        for (size_t i = 0; i < current->ChildCount(); ++i)
            if (!current->Child(i)->IsDestroying()) children.push_back(current->Child(i));
        long index = IndexStep(step);
        GameObject* next = nullptr;
        if (index >= 0) {
            // Valid indexes run from 0 to the count less one, so "#3" under three children is
            // reported as missing, not as malformed.
            if (index >= static_cast<long>(children.size())) {
                none = true;
                why = "expected an object at " + Quote(path) + ", found no child " + step + " under " +
                      Quote(current->Path()) + " (it has " + std::to_string(children.size()) + ")";
                return nullptr;
            }
            next = children[static_cast<size_t>(index)];
        } else {
            std::vector<GameObject*> named;
            std::copy_if(children.begin(), children.end(), std::back_inserter(named),
                         [&](GameObject* c) { return c->name == step; });
            if (named.size() != 1) {
                // No match means the object is missing; two or more mean the path is ambiguous,
                // and the message suggests an index.
                none = named.empty();
                why = "expected an object at " + Quote(path) + ", found " +
                      (named.empty() ? "no object " + Quote(step) + " under " + Quote(current->Path())
                                     : std::to_string(named.size()) + " objects named " + Quote(step) + " under " +
                                           Quote(current->Path()) + " (use #N)");
                return nullptr;
            }
            next = named.front();
        }
        current = next;
    }
    return current;
}

GameObject* Player::Find(const std::string& path) const {
    std::string why;
    bool none = false;
    GameObject* o = Resolve(path, why, none);
    if (!o) throw PlayError(why);
    return o;
}

GameObject* Player::FindIfAny(const std::string& path) const {
    std::string why;
    bool none = false;
    GameObject* o = Resolve(path, why, none);
    // Null is returned only when the object is truly missing; other failures throw.
    if (!o && !none) throw PlayError(why);
    return o;
}

std::string Player::Describe(const GameObject* object) {
    return Quote(object->Path()) + (object->ActiveInHierarchy() ? " (active)" : " (inactive)");
}

// Computes the point without injecting anything, so a refused tap leaves the input state
// untouched.
glm::vec2 Player::TapPoint(const std::string& path) const {
    GameObject* o = Find(path);
    if (!o->ActiveInHierarchy())
        throw PlayError("expected " + Quote(path) + " to be active, found it inactive (" + Quote(o->Path()) + ")");
    std::optional<glm::vec2> centre = ScreenCenterOf(o);
    if (!centre) throw PlayError("expected " + Quote(path) + " to have a place on screen, found no rect or collider");
    // Nothing of the interface at that point is fine (a 3D object takes the tap); another
    // element in front is not.
    auto hits = RaycastAll(*centre);
    GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.Get();
    bool ours = !front;
    // Climbs from the front element through its parents, so a label inside a button counts as the
    // button. The reverse doesn't hold: a parent in front of its child blocks the child's tap.
    for (GameObject* up = front; up && !ours; up = up->Parent()) ours = up == o;
    if (!ours)
        throw PlayError("expected " + Quote(path) + " to be the front-most element at " + PointText(*centre) +
                        ", found " + Quote(front->Path()) + " in front");
    return *centre;
}

void Player::Tap(const std::string& path) {
    // A finger left down is lifted first, and its frame runs before the point is computed, so the
    // tap aims at the layout after that release.
    if (pressed_) Release();
    glm::vec2 p = TapPoint(path);
    pointer_ = p;
    Input::InjectPointer(p, true);
    // Down and up each get their own frame; injected together, the press would be overwritten
    // before a frame could see it. `pressed_` stays false because the finger is up again on
    // return.
    Frames(1);
    Input::InjectPointer(p, false);
    Frames(1);
}

void Player::Press(const std::string& path) {
    if (pressed_) Release();
    pointer_ = TapPoint(path);
    Input::InjectPointer(pointer_, true);
    // Set before the frame runs, so the destructor still lifts the finger if that frame throws.
    pressed_ = true;
    Frames(1);
}

void Player::Release() {
    if (!pressed_) throw PlayError("expected a finger down to release, found none (press first)");
    Input::InjectPointer(pointer_, false);
    pressed_ = false;
    Frames(1);
}

void Player::MoveFinger(glm::vec2 screenPoint) {
    if (!pressed_) throw PlayError("expected a finger down to move, found none (press first)");
    pointer_ = screenPoint;
    Input::InjectPointer(pointer_, true);
    Frames(1);
}

void Player::MoveTo(glm::vec2 target) {
    // Kept apart because `pointer_` changes in the loop. With 12 steps, a move from (0, 0) to
    // (120, 60) advances by (10, 5) a frame and the last step lands on the target.
    const glm::vec2 from = pointer_;
    for (int i = 1; i <= kDragSteps; ++i) {
        pointer_ = from + (target - from) * (static_cast<float>(i) / kDragSteps);
        Input::InjectPointer(pointer_, true);
        Frames(1);
    }
}

void Player::Drag(const std::string& fromPath, const std::string& toPath) {
    GameObject* to = Find(toPath);
    // Measured before the press, so the drag keeps this point even if the press makes the target
    // move. The target may be covered or inactive; the checks of `TapPoint` apply to the start
    // alone.
    std::optional<glm::vec2> target = ScreenCenterOf(to);
    if (!target) throw PlayError("expected " + Quote(toPath) + " to have a place on screen, found no rect");
    Drag(fromPath, *target);
}

void Player::Drag(const std::string& fromPath, glm::vec2 screenPoint) {
    Press(fromPath);
    MoveTo(screenPoint);
    Frames(1);  // hold still over the target for a frame, as a finger would
    Release();
}

void Player::SetApplicationPaused(bool paused) {
    engine_.world().SetApplicationPaused(paused);
}

void Player::Advance(double seconds) {
    engine_.Advance(seconds);
}

void Player::Frames(int count) {
    engine_.Frames(count);
}

void Player::UntilIdle(double maxSeconds) {
    const double start = engine_.clock().unscaledTime;
    std::string why;
    // One frame runs before the first check, so input just injected can start its work. Idleness
    // is tested before the time limit, so even a limit of 0 passes if that frame leaves the game
    // idle.
    do {
        Frames(1);
        if (Automation::IsIdle(&why)) return;
    } while (engine_.clock().unscaledTime - start < maxSeconds);
    throw PlayError("expected the game to become idle within " + std::to_string(maxSeconds) + " s, found " + why);
}

bool Player::IsActive(const std::string& path) const {
    return Find(path)->ActiveInHierarchy();
}

std::string Player::TextOf(const std::string& path) const {
    GameObject* o = Find(path);
    Text* text = o->GetComponent<Text>();
    // The object's own text comes first; the children are searched only when it has none, so a
    // button's path gives its label.
    if (!text) text = o->GetComponentInChildren<Text>(true);
    if (!text) throw PlayError("expected a text on " + Quote(path) + ", found none");
    return text->text;
}

std::string Player::SceneName() const {
    return engine_.scenes().ActiveSceneName();
}

bool Player::LogContains(const std::string& fragment) const {
    // The fragment must lie within one message; text spread over two isn't found.
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void Player::Type(const std::string& path, const std::string& text) {
    Tap(path);
    // Looked up after the tap, whose frames may have replaced or removed the object.
    GameObject* o = Find(path);
    InputField* field = o->GetComponent<InputField>();
    if (!field) throw PlayError("expected a text field on " + Quote(path) + ", found none");
    if (!field->IsFocused())
        throw PlayError("expected " + Quote(path) + " to take the keyboard after a tap, found it not focused" +
                        (field->interactable ? "" : " (not interactable)"));
    // Splits the text by UTF-8 character: bytes of the form 10xxxxxx continue the one before. "aé"
    // is three bytes but two injections, since half a character wouldn't be valid text.
    for (size_t i = 0; i < text.size();) {
        size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        Input::InjectText(text.substr(i, next - i));
        Frames(1);
        i = next;
    }
}

// Judges the name alone, without touching the disk. A name ending in a slash has no file part and
// is refused.
std::string Player::CheckShotName(const std::string& name) {
    std::filesystem::path p(name);
    if (name.empty() || p.filename().empty()) return "expected a file name for the shot, found " + Quote(name);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return "expected a file name inside the shot folder, found the absolute path " + Quote(name) +
               " (give --shot-dir for another folder)";
    // Compares whole path steps, so "a..b.png" passes, while "a/../b.png" is refused even though
    // it would end up inside the folder.
    for (const auto& part : p)
        if (part == "..") return "expected a file name inside the shot folder, found " + Quote(name) + " leaving it";
    return {};
}

void Player::ShotInFolder(const std::string& name) {
    // Checked before the skip, so a bad name fails a run without screenshots too.
    if (std::string why = CheckShotName(name); !why.empty()) throw PlayError(why);
    if (skipShots_) return;
    std::filesystem::path folder = shotFolder_.empty() ? PrivateFolder() : std::filesystem::path(shotFolder_);
    std::filesystem::path file = folder / name;
    std::error_code ec;
    // The `error_code` form doesn't throw for file system errors, so they reach the caller as a
    // `PlayError`. A folder that already exists is no error.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw PlayError("expected the shot folder " + Quote(file.parent_path().string()) + ", found " + ec.message());
    Shot(file.string());
}

void Player::Shot(const std::string& file) {
    Texture frame = RenderOffscreen(Screen::Width(), Screen::Height());
    // A frame of zero width counts as a failed render and is not written.
    if (frame.Width() == 0 || !SavePng(frame, file))
        throw PlayError("expected a screenshot in " + Quote(file) + ", found it could not be written");
}

}  // namespace veyra
