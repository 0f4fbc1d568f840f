/*
 * Turns a finger going round a part into a rotation and, from that, into a solved picture, a
 * filled gauge or a sliding drawer. Each rotator notes the finger's angle and the part's angle at
 * the press, then sets the part from the difference while the finger is held. The crank and levers
 * also take the turn since the last frame and pass it on as progress. Finishing sets a flag or the
 * tag "0", which stops further progress.
 */
#include "game/closeups/DragHandles.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/render3d/Raycast.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/closeups/CloseUpParts.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

// Degrees in one radian, 180 / pi.
constexpr float kDegrees = 57.29578f;

glm::vec2 Pointer() { return Input::MousePosition(); }

// Brings an angle into 0 up to 360: -30 becomes 330 and 370 becomes 10.
float Wrap360(float a) { return a - 360.0f * std::floor(a / 360.0f); }

float WorldZ(GameObject* part) { return Wrap360(part->transform().EulerAngles().z); }

void SetWorld(GameObject* part, glm::vec3 euler) { part->transform().SetEulerAngles(euler); }

// Does nothing when the part or its collider is missing, so optional items need no check at the
// call.
void SetCollider(const Ref<GameObject>& part, bool on) {
    if (BoxCollider* c = part ? part->GetComponent<BoxCollider>() : nullptr) c->SetEnabled(on);
}

}  // namespace

// --- the shared rule ---

float DragHandle::TouchAngle(GameObject* part, glm::vec2 pointer) {
    SyncRectsAbove(part);
    const glm::vec2 s(View3D::WorldToScreen(part->transform().Position()));
    // With the quarter turn added, a finger straight below the pivot reads 0, to the right 90 and
    // above 180. Crossing the left side jumps between 270 and -90, so callers that need a turn per
    // frame must undo that jump.
    return std::atan2(pointer.y - s.y, pointer.x - s.x) * kDegrees + 90.0f;
}

float DragHandle::FrameTurn(float now, float last) {
    // Gives the shorter way round as a signed turn: from 350 to 10 is +20, and from 10 to 350 is
    // 340, read as -20.
    float d = std::clamp(Wrap360(now - last), 0.0f, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

bool DragHandle::InputTaken() {
    ViewerSeams& seams = GetViewerSeams();
    // The memo hook may be unset, so it is tested before it is called. A missing controller counts
    // as no menu open.
    if (seams.memoOpen && seams.memoOpen()) return true;
    GameController* controller = GameController::instance();
    return controller && controller->IsMenuLayer;
}

bool DragHandle::PressedOn(GameObject* part) { return part && part->ActiveInHierarchy() && !IsBlockedAt(part, Pointer()); }

// --- the picture card ---

void Art3DRotator::Reflect(FieldVisitor& f) { f.Field(VEYRA_FIELD(needle)); }

void Art3DRotator::SetAngle(float z) {
    // The wrapped angle is kept for Release, which judges this value and does not read the
    // transform back.
    angle_ = Wrap360(z);
    SetWorld(needle.Get(), {0.0f, 180.0f, z});
}

void Art3DRotator::Update() {
    if (flg || !needle) return;
    // A press anywhere starts this drag, unlike the cranks and levers below, which need the press
    // on the part itself.
    if (Input::GetMouseButtonDown(0) && !InputTaken()) {
        isDragging = true;
        firstTouchAngle = TouchAngle(needle.Get(), Pointer());
        firstRotationZ = WorldZ(needle.Get());
    }
    if (!isDragging) return;
    // The frame of the lift is included so that the finger's last position counts before Release
    // judges it. The difference is subtracted because a part turned 180 degrees about Y shows its
    // Z rotation mirrored.
    if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0))
        SetAngle(firstRotationZ - (TouchAngle(needle.Get(), Pointer()) - firstTouchAngle));
    if (!Input::GetMouseButton(0)) Release();
}

void Art3DRotator::Release() {
    isDragging = false;
    const std::string& host = gameObject()->name;
    const float z = angle_;
    bool solved = false;
    // Upright lies where the angle wraps, so the test has two sides: 350 and 15 pass, 25 does not.
    if (z < 20.0f || z > 340.0f) {
        ItemManager* items = ItemManager::instance();
        // The word card also needs both the brush and the ink used; without them it stays where it
        // was let go, even when upright.
        const bool inkAndBrush = items && items->IsUse(ItemType::Fude1) && items->IsUse(ItemType::Ink1);
        solved = (host == "wordscard16" && inkAndBrush) || host == "art9" || host == "art11";
    } else if (z > 70.0f && z < 110.0f) {
        solved = host == "Cube_066";
    }
    if (!solved) return;  // it stays where it was let go
    const bool card = host == "wordscard16";
    SetWorld(needle.Get(), card ? glm::vec3(0, -180, 0) : host == "Cube_066" ? glm::vec3(0, 180, 180) : glm::vec3(0, 180, 0));
    angle_ = host == "Cube_066" ? 180.0f : 0.0f;
    PlayViewerSe("se_21_pictureFit");
    Tween::DelayedCall(1.0f, [] { PlayViewerSe("se_22_pictureZoom"); });
    // Two seconds cover the one-second wait and the one-second zoom that follows.
    Common::TouchBlockWithTime(2.0f);
    // Update returns at once from now on, so the picture is solved a single time and can no longer
    // be turned.
    flg = true;
    // `host` is captured by value, so the routine has its own copy of the name.
    StartRoutine(ActionManager::DelayMethod(1.0f, [this, card, host] {
        GameObject* model = gameObject();
        if (RotateObject* viewer = model->GetComponent<RotateObject>()) viewer->rotateSpeed = 0.0f;
        if (card) {
            tweens::Scale(model, glm::vec3(222.0f), 1.0f);
            tweens::LocalMoveAxis(model, 1, 434.0f, 1.0f);
        } else {
            const bool cube = host == "Cube_066";
            tweens::Scale(model, glm::vec3(2222.0f), 1.0f);
            tweens::LocalMoveAxis(model, 0, cube ? 620.0f : -577.0f, 1.0f);
            tweens::LocalMoveAxis(model, 1, cube ? 430.0f : 864.0f, 1.0f);
        }
        GameObject* holder = model->Parent();
        GameObject* vignette = holder && holder->Parent() ? holder->Parent()->FindChild("Vignette") : nullptr;
        if (vignette)
            if (ActionManager* actions = ActionManager::instance()) actions->FadeIn(vignette, 1.0f);
    }));
}

// --- the sharpener's crank ---

void SpeakerLeverRotator::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(needle));
    f.Field(VEYRA_FIELD(gauge));
    f.Field(VEYRA_FIELD(mover), Binding::Optional);
}

void SpeakerLeverRotator::OnStarted() {
    // The hint appears after a second. If a drag is already under way, Update hides it again on
    // the next dragged frame.
    Ref<GameObject> hint = mover;
    StartRoutine(ActionManager::DelayMethod(1.0f, [hint] {
        if (hint) hint->SetActive(true);
    }));
}

// A missing slider reads as 0, so the crank can turn but never finishes.
float SpeakerLeverRotator::GaugeValue() const {
    Slider* slider = gauge ? gauge->GetComponent<Slider>() : nullptr;
    return slider ? slider->Value() : 0.0f;
}

void SpeakerLeverRotator::AddToGauge(float amount) {
    if (Slider* slider = gauge ? gauge->GetComponent<Slider>() : nullptr) slider->SetValue(slider->Value() + amount);
}

void SpeakerLeverRotator::Update() {
    if (AnimationFlg || !needle) return;
    if (Input::GetMouseButtonDown(0) && !InputTaken() && PressedOn(needle.Get())) {
        totalDeltaRotation = 0.0f;
        isDragging = true;
        firstRotationZ = lastAngle = angle_ = WorldZ(needle.Get());
        firstTouchAngle = TouchAngle(needle.Get(), Pointer());
    }
    if (isDragging && Input::GetMouseButton(0)) {
        // The sound starts again after each 1.3 s of dragging. Neither the press nor Release
        // resets the timer, so the time carries over from one drag to the next.
        if (timer >= 1.3f) {
            timer = 0.0f;
            PlayViewerSe(SoundManager::COFFIE_MILL);
        } else {
            timer += Time::DeltaTime();
        }
        if (mover) mover->SetActive(false);
        angle_ = firstRotationZ - (TouchAngle(needle.Get(), Pointer()) - firstTouchAngle);
        SetWorld(needle.Get(), {0.0f, 180.0f, angle_});
        // The turn is taken from the previous frame, not from the press, so its sign follows the
        // current direction even after several rounds.
        const float d = FrameTurn(angle_, lastAngle);
        lastAngle = angle_;
        totalDeltaRotation += std::abs(d);
        if (d > 0.0f) AddToGauge(kFillPerFrame);  // once per clockwise frame, whatever its size
        // Once set, this stays set: the gauge no longer drains and the pencil is given when the
        // finger lifts.
        if (GaugeValue() >= 100.0f) isFinish = true;
    } else if (!isDragging && !isFinish) {
        AddToGauge(-Time::DeltaTime() * kDrainPerSecond);
    }
    if (isDragging && !Input::GetMouseButton(0)) Release();
}

void SpeakerLeverRotator::Release() {
    isDragging = false;
    if (SoundManager* sound = SoundManager::instance()) sound->StopSe(SoundManager::COFFIE_MILL);
    if (!isFinish) return;
    AnimationFlg = true;
    ConditionManager* conditions = ConditionManager::instance();
    const ItemType pencil =
        conditions && conditions->IsComplate(ConditionType::Escape) ? ItemType::Pencil2 : ItemType::Pencil1;
    // The two-second block outlasts both the closing at 1.0 s and the pencil at 1.5 s.
    RotateObject::Block(2.0f);
    RotateObject::CloseCloseUpAfter(1.0f);
    Ref<ItemManager> items(ItemManager::instance());
    // A tween call and not a routine of this component, because the close-up is closed before the
    // 1.5 s are up and its routines would end with it.
    Tween::DelayedCall(1.5f, [items, pencil] {
        if (items) items->AddItem(pencil, true);
    });
}

// --- the drawer cranks ---

void SpeakerLeverRotator2::Reflect(FieldVisitor& f) {
    // Each part is optional here; Update itself gives up when the needle or the drawer is missing.
    for (auto [name, ref] : {std::pair{"obj3d", &obj3d}, {"open", &open}, {"item", &item}, {"item2", &item2},
                             {"needle", &needle}, {"mover", &mover}})
        f.Field(name, *ref, Binding::Optional);
}

void SpeakerLeverRotator2::Update() {
    if (!needle || !open) return;
    if (Input::GetMouseButtonDown(0) && !InputTaken() && PressedOn(needle.Get())) {
        isDragging = true;
        if (mover) mover->SetActive(false);
        totalDeltaRotation = 0.0f;
        firstRotationZ = lastAngle = angle_ = Wrap360(needle->transform().LocalEulerAngles().z);
        firstTouchAngle = TouchAngle(needle.Get(), Pointer());
    }
    // The tag "0" marks a drawer that is fully out, and from then on the crank no longer turns.
    if (isDragging && Input::GetMouseButton(0) && gameObject()->tag != "0") {
        angle_ = firstRotationZ + (TouchAngle(needle.Get(), Pointer()) - firstTouchAngle) - 45.0f;
        needle->transform().SetLocalEulerAngles({0.0f, -270.0f, angle_});
        const float d = FrameTurn(angle_, lastAngle);
        lastAngle = angle_;
        totalDeltaRotation += std::abs(d);
        const float step = d * 0.00005f;
        glm::vec3 at = open->transform().LocalPosition();
        // A positive turn pushes the drawer in and is refused below 0.1044, while a negative turn
        // pulls it out. From 0.1044 to past 0.17 takes 0.0656 / 0.00005 = 1312 degrees, a little
        // over three and a half rounds.
        if (!(step > 0.0f && at.z < 0.1044f)) {
            at.z -= step;
            open->transform().SetLocalPosition(at);
        }
        if (at.z > 0.17f) {
            SetCollider(item, true);
            SetCollider(item2, true);
            gameObject()->tag = "0";
            RotateObject::Block(1.0f);
            if (obj3d) {
                tweens::LocalRotate(obj3d.Get(), {56.1f, 219.8f, 35.6f}, 1.0f);
                tweens::Scale(obj3d.Get(), glm::vec3(3333.0f), 1.0f);
                // The callback holds references to the parts instead of `this`, so it does not
                // depend on the rotator when the move ends.
                Ref<GameObject> a = item, b = item2, crank = needle;
                tweens::LocalMove(obj3d.Get(), {211.0f, 797.0f, -999.0f}, 1.0f).OnComplete([a, b, crank] {
                    SetCollider(b, true);
                    SetCollider(a, true);
                    SetCollider(crank, false);
                });
            }
        }
    }
    if (!Input::GetMouseButton(0)) isDragging = false;
}

void CoffeeLeverRotator::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"lever", &lever}, {"open", &open}, {"item", &item}, {"item2", &item2},
                             {"mover", &mover}})
        f.Field(name, *ref, Binding::Optional);
}

void CoffeeLeverRotator::OnStarted() {
    if (!lever || !open) return;
    // Despite its name this holds the drawer's starting Z, which MoveDrawer uses as the closed
    // limit.
    defaultX = open->transform().LocalPosition().z;
    previousAngleZ = WorldZ(lever.Get());
    Ref<CoffeeLeverRotator> self(this);
    // The drag events of the lever itself, beside the per-frame reading.
    Common::AddEventTrigger(lever.Get(), [self] {
        if (!self) return;
        self->isSchedule = true;
        if (!self->Done()) PlayViewerSe(SoundManager::COFFIE_MILL);
        self->dragStartAngle_ = WorldZ(self->lever.Get());
        self->dragStartTouch_ = TouchAngle(self->lever.Get(), Pointer());
    }, PointerEventType::PointerDown);
    // A cancelled touch must stop the sound as well, or it would go on with no finger down.
    for (PointerEventType end : {PointerEventType::PointerUp, PointerEventType::Cancel})
        Common::AddEventTrigger(lever.Get(), [self] {
            if (self) self->StopGrinding();
        }, end);
    Common::AddEventTrigger(lever.Get(), [self] {
        if (!self || self->Done()) return;
        float touch = TouchAngle(self->lever.Get(), Pointer());
        if (touch < 0.0f) touch += 360.0f;
        const float before = WorldZ(self->lever.Get());
        const float now = touch - self->dragStartTouch_ + self->dragStartAngle_;
        SetWorld(self->lever.Get(), {0.0f, 0.0f, now});
        float d = now - before;
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        // Ten times the travel per degree of the per-frame path in Update: a turn of -10 moves the
        // drawer 0.01 here and 0.001 there.
        self->MoveDrawer(d * -0.001f, 0.075f, true);
    }, PointerEventType::Drag);
}

void CoffeeLeverRotator::StopGrinding() {
    isSchedule = false;
    if (SoundManager* sound = SoundManager::instance()) sound->StopSe(SoundManager::COFFIE_MILL);
    // The press plays the sound itself, so the repeat has to count a full 1.3 s from zero.
    timer = 0.0f;
}

void CoffeeLeverRotator::MoveDrawer(float step, float limit, bool fromDrag) {
    glm::vec3 at = open->transform().LocalPosition();
    // A step that would pass the closed position is dropped whole, not cut short, so the drawer
    // may stop slightly before it.
    if (at.z + step >= defaultX) {
        at.z += step;
        open->transform().SetLocalPosition(at);
    }
    if (at.z <= limit) return;
    SetCollider(item, true);
    // The second item is touched only on the drag-event path, and its collider is on only when
    // Escape is complete.
    if (fromDrag) {
        ConditionManager* conditions = ConditionManager::instance();
        SetCollider(item2, conditions && conditions->IsComplate(ConditionType::Escape));
    }
    lever->tag = "0";
    isSchedule = false;
    if (SoundManager* sound = SoundManager::instance()) sound->StopSe(SoundManager::COFFIE_MILL);
}

void CoffeeLeverRotator::Update() {
    if (!lever || !open) return;
    if (Input::GetMouseButtonDown(0) && !InputTaken() && PressedOn(lever.Get())) {
        if (mover) mover->SetActive(false);
        isDragging = true;
        isSchedule = true;
        if (!Done()) PlayViewerSe(SoundManager::COFFIE_MILL);
        firstRotationZ = angle_ = WorldZ(lever.Get());
        firstTouchAngle = TouchAngle(lever.Get(), Pointer());
    }
    if (isDragging && Input::GetMouseButton(0) && !Done()) {
        angle_ = firstRotationZ + (TouchAngle(lever.Get(), Pointer()) - firstTouchAngle);
        SetWorld(lever.Get(), {0.0f, 0.0f, angle_});
        float d = angle_ - previousAngleZ;
        // When the finger crosses the left side the touch angle jumps by 360, so a difference of
        // 355 is really a turn of -5.
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        MoveDrawer(d * -0.0001f, 0.076f, false);
        previousAngleZ = angle_;
    } else if (isDragging && !Input::GetMouseButton(0)) {
        isDragging = false;
        // A finished drawer has already had its sound stopped by MoveDrawer.
        if (!Done()) StopGrinding();
    }
    // Repeats the grinding sound every 1.3 s while the lever is held, whichever of the two paths
    // started it.
    if (!isSchedule) return;
    if (timer >= 1.3f && !Done()) {
        timer = 0.0f;
        PlayViewerSe(SoundManager::COFFIE_MILL);
    } else {
        timer += Time::DeltaTime();
    }
}

}  // namespace veyra::game
