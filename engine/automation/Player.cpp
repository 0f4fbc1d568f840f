#include "engine/automation/Player.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/automation/Automation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace veyra {
namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string PointText(glm::vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", p.x, p.y);
    return buffer;
}

std::string PathList(const std::vector<GameObject*>& objects) {
    std::string out;
    for (size_t i = 0; i < objects.size() && i < 5; ++i) out += (i ? ", " : "") + Quote(objects[i]->Path());
    if (objects.size() > 5) out += ", ...";
    return out;
}

}  // namespace

Player::Player(Engine& engine) : engine_(engine) {
    Input::Reset();
    logListener_ = Logger::Subscribe([this](const LogMessage& m) { log_.push_back(m.text); });
}

Player::~Player() {
    Logger::Unsubscribe(logListener_);
    if (pressed_) Input::InjectPointer(pointer_, false);
}

GameObject* Player::Find(const std::string& path) const {
    if (path.empty()) throw PlayError("expected an object path, found an empty one");
    World& world = engine_.world();
    if (path.find('/') != std::string::npos) {
        std::string error;
        GameObject* o = world.FindPath(path, &error);
        if (!o) throw PlayError("expected an object at " + Quote(path) + ", found " + (error.empty() ? "none" : error));
        return o;
    }
    std::vector<GameObject*> all = world.FindAllNamed(path);
    std::vector<GameObject*> active;
    std::copy_if(all.begin(), all.end(), std::back_inserter(active),
                 [](GameObject* o) { return o->ActiveInHierarchy() && !o->IsDestroying(); });
    if (active.size() == 1) return active.front();
    if (active.size() > 1)
        throw PlayError("expected one active object named " + Quote(path) + ", found " +
                        std::to_string(active.size()) + ": " + PathList(active) + " (give a path)");
    if (all.size() == 1) return all.front();  // inactive, but unambiguous
    if (all.empty()) throw PlayError("expected an object named " + Quote(path) + ", found none");
    throw PlayError("expected one active object named " + Quote(path) + ", found none active and " +
                    std::to_string(all.size()) + " inactive: " + PathList(all) + " (give a path)");
}

glm::vec2 Player::TapPoint(const std::string& path) const {
    GameObject* o = Find(path);
    if (!o->ActiveInHierarchy())
        throw PlayError("expected " + Quote(path) + " to be active, found it inactive (" + Quote(o->Path()) + ")");
    std::optional<glm::vec2> centre = ScreenCenterOf(o);
    if (!centre) throw PlayError("expected " + Quote(path) + " to have a place on screen, found no rect");
    // Nothing of the interface at that point is fine (a 3D object takes the tap); another
    // element in front is not.
    auto hits = RaycastAll(*centre);
    GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.Get();
    bool ours = !front;
    for (GameObject* up = front; up && !ours; up = up->Parent()) ours = up == o;
    if (!ours)
        throw PlayError("expected " + Quote(path) + " to be the front-most element at " + PointText(*centre) +
                        ", found " + Quote(front->Path()) + " in front");
    return *centre;
}

void Player::Tap(const std::string& path) {
    if (pressed_) Release();
    glm::vec2 p = TapPoint(path);
    pointer_ = p;
    Input::InjectPointer(p, true);
    Frames(1);
    Input::InjectPointer(p, false);
    Frames(1);
}

void Player::Press(const std::string& path) {
    if (pressed_) Release();
    pointer_ = TapPoint(path);
    Input::InjectPointer(pointer_, true);
    pressed_ = true;
    Frames(1);
}

void Player::Release() {
    if (!pressed_) throw PlayError("expected a finger down to release, found none (press first)");
    Input::InjectPointer(pointer_, false);
    pressed_ = false;
    Frames(1);
}

void Player::MoveTo(glm::vec2 target) {
    const glm::vec2 from = pointer_;
    for (int i = 1; i <= kDragSteps; ++i) {
        pointer_ = from + (target - from) * (static_cast<float>(i) / kDragSteps);
        Input::InjectPointer(pointer_, true);
        Frames(1);
    }
}

void Player::Drag(const std::string& fromPath, const std::string& toPath) {
    GameObject* to = Find(toPath);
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

void Player::Advance(double seconds) { engine_.Advance(seconds); }

void Player::Frames(int count) { engine_.Frames(count); }

void Player::UntilIdle(double maxSeconds) {
    const double start = engine_.clock().unscaledTime;
    std::string why;
    do {
        Frames(1);
        if (Automation::IsIdle(&why)) return;
    } while (engine_.clock().unscaledTime - start < maxSeconds);
    throw PlayError("expected the game to become idle within " + std::to_string(maxSeconds) + " s, found " + why);
}

bool Player::IsActive(const std::string& path) const { return Find(path)->ActiveInHierarchy(); }

std::string Player::TextOf(const std::string& path) const {
    GameObject* o = Find(path);
    Text* text = o->GetComponent<Text>();
    if (!text) text = o->GetComponentInChildren<Text>(true);
    if (!text) throw PlayError("expected a text on " + Quote(path) + ", found none");
    return text->text;
}

std::string Player::SceneName() const { return engine_.scenes().ActiveSceneName(); }

bool Player::LogContains(const std::string& fragment) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void Player::Shot(const std::string& file) {
    Texture frame = RenderOffscreen(Screen::Width(), Screen::Height());
    if (frame.Width() == 0 || !SavePng(frame, file))
        throw PlayError("expected a screenshot in " + Quote(file) + ", found it could not be written");
}

}  // namespace veyra
