/*
 * Runs the containers that open with a code, from loading the answer to swapping the closed model
 * for the open one. OnCreated fills the answer, Update feeds the frame time to Judge, and a
 * success leads to the class's StartOpening. That method queues its steps through At, with times
 * counted from the success, and ends with SwapInOpen. Solve drives the same lock from a script by
 * tapping its controls.
 */
#include "game/closeups/ContainerCloseUps.h"

#include "engine/automation/Player.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/ContainerLocks.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {
namespace {

constexpr float kRestScale = 1511.0f;

/// The object's path from its root, for the player.
std::string PathOf(const GameObject* o) {
    // Walks up from the object and puts each parent's name in front, which gives root/child/part.
    std::string path = o->name;
    for (o = o->Parent(); o; o = o->Parent()) path = o->name + "/" + path;
    return path;
}

}  // namespace

// The lock base only stores the reference to this object, and CloseUpClass is built before it. The
// answer starts empty and stays so until OnCreated.
ContainerCloseUp::ContainerCloseUp(LockSettings settings, std::string answerRow)
    : CloseupLockBase(*this, std::move(settings), {}), answerRow_(std::move(answerRow)) {}

void ContainerCloseUp::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(close));
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(rotate));
}

void ContainerCloseUp::OnCreated() {
    // The answer is level data; without its row the lock never opens (and says so).
    if (std::optional<LockAnswer> row = CloseupAnswers::Load(answerRow_, Settings())) _correctList = row->values;
}

void ContainerCloseUp::Update() { Judge(Time::DeltaTime()); }

void ContainerCloseUp::ShowParts() {
    const bool opened = LockServices::Game().IsComplete(Settings().flag);
    if (close) close->SetActive(!opened);
    if (open) open->SetActive(opened);
    if (GameObject* pickUp = PickUpPart()) pickUp->SetActive(!LockServices::Game().IsGot(PickUpItem()));
    // With the flag complete, `_image` becomes the open model, so whatever works on `_image`, such
    // as the default ZoomObject, acts on the model that is shown.
    if (opened && open) _image = open;
}

void ContainerCloseUp::OnViewerRow(const std::string& row, RotateObject& part, int) {
    if (row == ZoomRow()) ZoomFromPart(ZoomObject(), part, LockZoom());
}

// Finds the container by type name among the open close-up's components, skipping any being
// destroyed. The dynamic_cast gives null for a component of another kind, which ends in the same
// error as no match.
void ContainerCloseUp::Solve(Player& player, const std::string& lock) {
    GameObject* open = RotateObject::OpenCloseUp();
    ContainerCloseUp* container = nullptr;
    if (open)
        for (auto& c : open->Components())
            if (!c->IsDestroying() && lock == c->TypeName()) container = dynamic_cast<ContainerCloseUp*>(c.get());
    if (!container) throw PlayError("expected the close-up " + lock + " open, found " + (open ? open->name : "none"));
    const std::vector<int>& answer = container->_correctList;
    if (answer.empty()) throw PlayError("expected an answer for " + lock + " in the answer file, found none");
    auto tap = [&](int n) {
        GameObject* control = container->gameObject()->FindDescendant(container->ControlName(n));
        if (!control) throw PlayError("expected a control named " + container->ControlName(n) + " on " + lock);
        player.UntilIdle();
        // The press before blocks touches for a moment.
        for (int frames = 0; Common::touchBlockCount > 0 && frames < 640; ++frames) player.Frames(1);
        player.Tap(PathOf(control));
    };
    if (container->Settings().entry == LockEntry::Window) {
        // The keys already in the window need no clearing, because an answer as long as the window
        // pushes them all out.
        for (int v : answer) tap(v);
        return;
    }
    // A copy, because the taps change the live entry while the loop still needs the starting
    // values.
    const std::vector<int> entry = container->Entry();
    for (size_t i = 0; i < answer.size() && i < entry.size(); ++i)
        for (int p = 0; p < (answer[i] - entry[i] + 10) % 10; ++p) tap(static_cast<int>(i));
}

void ContainerCloseUp::At(float secondsAfterSuccess, std::function<void()> step) {
    // StartOpening already runs kOpeningDelay after the success, so At(2.0f) waits 1.5 s more.
    // Times below 0.5 would give a negative delay.
    StartRoutine(ActionManager::DelayMethod(secondsAfterSuccess - kOpeningDelay, std::move(step)));
}

void ContainerCloseUp::CloseBackToRest(glm::vec3 position) {
    if (!close) return;
    RotateObject* viewer = close->GetComponent<RotateObject>();
    // Without a viewer component the current turn is passed as the target, so only scale and
    // position change.
    Zoom(close.Get(), {kRestScale, viewer ? viewer->defaultRotate : close->transform().LocalEulerAngles(), position});
}

void ContainerCloseUp::SwapInOpen() {
    PlayViewerSe("fasner");
    if (open) open->SetActive(true);
    if (close) close->SetActive(false);
}

PenCase3d::PenCase3d() : ContainerCloseUp(PenCase3dLock(), "PenCase3d") {}

void PenCase3d::Reflect(FieldVisitor& f) {
    ContainerCloseUp::Reflect(f);
    f.Field(VEYRA_FIELD(pencil));
}

// The steps are queued together and do not wait for one another, so each gap must cover the
// movement before it: the clasp turns from 2.0 to 3.0 s and the case moves back at 3.5 s.
void PenCase3d::StartOpening() {
    At(0.5f, [this] { Zoom(_image.Get(), {9999.0f, {0, 90, 0}, glm::vec3(-1469, 285, -500)}); });
    At(2.0f, [this] {
        if (rotate) tweens::LocalRotate(rotate.Get(), {0, 179, 0}, 1.0f);
    });
    At(3.5f, [this] { CloseBackToRest({0, 0, -500}); });
    At(5.0f, [this] { SwapInOpen(); });
}

SchoolBag3d3::SchoolBag3d3() : ContainerCloseUp(SchoolBag3d3Lock(), "SchoolBag3d3") {}

void SchoolBag3d3::Reflect(FieldVisitor& f) {
    ContainerCloseUp::Reflect(f);
    f.Field(VEYRA_FIELD(item));
}

void SchoolBag3d3::StartOpening() {
    At(1.5f, [this] { Zoom(close.Get(), {22222.0f, {90, 180, 0}, glm::vec3(65, 515, 0)}); });
    At(2.5f, [this] {
        if (rotate) tweens::LocalMoveAxis(rotate.Get(), 1, 0.0235f, 0.5f);
    });
    At(3.5f, [this] {
        if (rotate) tweens::LocalRotate(rotate.Get(), {0, 181, 0}, 1.0f);
    });
    At(5.0f, [this] { CloseBackToRest(open ? open->transform().LocalPosition() : glm::vec3(0.0f)); });
    At(6.5f, [this] { SwapInOpen(); });
}

SchoolBag3d::SchoolBag3d() : ContainerCloseUp(SchoolBag3dLock(), "SchoolBag3d") {}

void SchoolBag3d::Reflect(FieldVisitor& f) {
    ContainerCloseUp::Reflect(f);
    f.Field(VEYRA_FIELD(item));
}

GameObject* SchoolBag3d::RoomObject() const {
    GameManager* manager = GameManager::instance();
    // Any other view, or no manager at all, falls to wall 3's bag.
    const bool onWall1 = manager && manager->_currentViewTyep == GameManager::ViewType::View1;
    return RoomPicture(onWall1 ? "View1" : "View3", "bag");
}

void SchoolBag3d::StartOpening() {
    At(1.5f, [this] {
        if (rotate) tweens::LocalMoveAxis(rotate.Get(), 1, 0.033f, 0.5f);
    });
    At(2.5f, [this] {
        if (rotate) tweens::LocalRotate(rotate.Get(), {90, 0, 0}, 1.0f);
    });
    At(4.0f, [this] { CloseBackToRest(open ? open->transform().LocalPosition() : glm::vec3(0.0f)); });
    At(5.5f, [this] { SwapInOpen(); });
}

}  // namespace veyra::game
