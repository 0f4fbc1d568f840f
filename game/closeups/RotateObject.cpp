/*
 * Turns a viewed model with the pointer and translates a release on a part into that part's
 * action. Update handles the turning every frame, while OnTouchDown and OnTouchUp measure the
 * press and look the object's name up in the viewer table. The name is therefore state: clearing
 * or changing it disables or switches what a tap does. The table's actions call back into the
 * helpers here, which reach the rest of the game through replaceable seams and delayed calls.
 */
#include "game/closeups/RotateObject.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpParts.h"
#include "game/closeups/RotateObjectTable.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

namespace {
void CloseOpenCloseUp() {
    auto* items = ItemManager::instance();
    GameObject* open = items ? items->_itemSprite.Get() : nullptr;
    if (!open) return;
    // A live CloseUpPanel closes itself through TouchClose; an object without one is dropped from
    // the manager and destroyed directly.
    for (auto& c : open->Components())
        if (auto* panel = dynamic_cast<CloseUpPanel*>(c.get()); panel && !c->IsDestroying()) {
            panel->TouchClose();
            return;
        }
    items->_itemSprite.Reset();
    Destroy(open);
}
}  // namespace

void PlayViewerSe(const std::string& clip) {
    auto& seams = GetItemSeams();
    if (seams.playSe) seams.playSe(clip, 1.0f);
    else if (auto* sound = SoundManager::instance()) sound->PlaySe(clip);
}

ViewerSeams& GetViewerSeams() {
    // Built once at first use and returned by reference, so a replaced seam applies to later
    // calls. Only closeItemSprite has a default here, hence callers test the others before use.
    static ViewerSeams seams = [] {
        ViewerSeams s;
        s.closeItemSprite = &CloseOpenCloseUp;
        return s;
    }();
    return seams;
}

namespace {
bool MemoOpen() {
    auto& s = GetViewerSeams();
    return s.memoOpen && s.memoOpen();
}

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

/// The pointer in pixels, origin bottom-left.
glm::vec2 Pointer() { return Input::MousePosition(); }

constexpr int kItemFullSentence = 3;  // SentenceManager::ItemFull
}  // namespace

void RotateObject::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(rotateSpeed));
    f.Field(VEYRA_FIELD(autoRotateSpeed));
    f.Field(VEYRA_FIELD(blinn1FadeMaterial));
    f.Field(VEYRA_FIELD(blinn2FadeMaterial));
}

void RotateObject::OnStarted() {
    defaultRotate = transform().EulerAngles();
    lastPointer_ = Pointer();
}

void RotateObject::Update() {
    Turn();
    // Refreshed even when Turn returns early, so movement made while a memo is open does not
    // arrive as one jump afterwards.
    lastPointer_ = Pointer();
}

void RotateObject::Turn() {
    // This return also stops the idle spin, not just the drag.
    if (rotateSpeed == 0.0f || MemoOpen()) return;
    if (Input::GetMouseButton(0)) {
        isAutoRotating = false;
        isDragging = false;
        // The frame's movement in reference units, scaled to the pointer axes.
        glm::vec2 moved = Input::GetMouseButtonDown(0) ? glm::vec2(0.0f) : Pointer() - lastPointer_;
        // Makes a turn independent of the screen size. At twice the reference height perUnit is
        // 0.5, so 20 pixels count as 10 units, the axis value is 1.5, and a rotateSpeed of 2 gives
        // 3 degrees.
        float perUnit = Screen::Height() > 0 ? static_cast<float>(Screen::kReferenceHeight) / Screen::Height() : 1.0f;
        glm::vec2 axis = moved * perUnit * kPointerAxisScale;
        auto& seams = GetViewerSeams();
        bool slotMoving = seams.slotMoving && seams.slotMoving();
        const std::string& name = gameObject()->name;
        if (!slotMoving && !IsDestroying()) {
            // The name lists limit the axes: lock_chain and lock_chest8 turn only sideways,
            // frame77 only tilts, and base_globe_1 skips both screen-axis turns for its own below.
            if (!IsOneOf(name, {"base_globe_1", "lock_chain", "lock_chest8"}))
                transform().Rotate({1, 0, 0}, axis.y * rotateSpeed, true);
            if (!IsOneOf(name, {"frame77", "base_globe_1"}))
                transform().Rotate({0, 1, 0}, -axis.x * rotateSpeed, true);
            if (name == "base_globe_1")  // the globe spins on its own axis and never tilts
                transform().Rotate({0, 1, 0}, -axis.x * rotateSpeed, false);
        }
    }
    // The default speed of 4 gives 2 degrees per second, a full turn in three minutes.
    if (isAutoRotating) transform().Rotate({0, 1, 0}, autoRotateSpeed * Time::DeltaTime() * 0.5f, true);
}

void RotateObject::OnTouchDown() {
    isAutoRotating = false;
    dragStartPos = glm::vec3(Pointer(), 0.0f);
    isDragging = false;
}

void RotateObject::OnTouchUp() {
    if (MemoOpen()) return;
    const std::string name = gameObject()->name;
    if (name == "minigame") transform().SetEulerAngles(defaultRotate);
    Log("name " + name);
    MemoSnap();
    // Must precede the row's action, since NineKey ignores a release that counts as a drag.
    // Exactly 10 pixels is still a tap.
    if (glm::distance(glm::vec3(Pointer(), 0.0f), dragStartPos) > dragThreshold) isDragging = true;

    int index = 0;
    const ViewerRow* row = FindViewerRow(name, &index);
    // A cleared name matches no row, so a part already taken ends here.
    if (!row) return;
    Component* closeUp = nullptr;
    // A row naming a class applies only while the open close-up holds a live component of that
    // type; a row without one passes a null closeUp to its action.
    if (!row->closeUpClass.empty()) {
        GameObject* open = OpenCloseUp();
        if (!open) return;
        for (auto& c : open->Components())
            if (!c->IsDestroying() && row->closeUpClass == c->TypeName()) closeUp = c.get();
        if (!closeUp) return;
    }
    if (row->action) row->action(*this, closeUp, index);
    // A class row without an action of its own is the class's to answer.
    else if (auto* rows = dynamic_cast<CloseUpRows*>(closeUp))
        rows->OnViewerRow(row->names.empty() ? row->prefix : row->names.front(), *this, index);
}

void RotateObject::MemoSnap() {
    auto& seams = GetViewerSeams();
    if (gameObject()->name != "memo" || !seams.currentViewName || seams.currentViewName() != "DeskAdmin3") return;
    const glm::vec3 targetEuler(90.0f, -180.0f, 0.0f);
    const glm::quat target = EulerToQuat(targetEuler);
    // Near-equal rotations count as 0 apart (|dot| within float noise of 1).
    float dot = std::abs(glm::dot(glm::normalize(transform().LocalRotation()), target));
    float angle = dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
    glm::vec3 shown = WrapDegrees(targetEuler);
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << "Comparing with target: (" << shown.x << ", " << shown.y << ", " << shown.z << "), AngleDiff: " << angle;
    Log(text.str());
    // With the half-angle formula, 29.5 degrees corresponds to a dot of about 0.967; anything
    // closer snaps.
    if (angle < 29.5f) {
        tweens::LocalRotate(gameObject(), {90.7f, 90.0f, -90.0f}, 0.2f).SetEase(Ease::OutCubic);
        PlayViewerSe(SoundManager::SWITCH1);
    }
}

void RotateObject::Block(float seconds) {
    Common::TouchBlockWithTime(seconds);
    auto& seams = GetViewerSeams();
    if (seams.hiddenButtons) seams.hiddenButtons(seconds);
}

void RotateObject::BlockOnly(float seconds) { Common::TouchBlockWithTime(seconds); }

GameObject* RotateObject::OpenCloseUp() {
    auto* items = ItemManager::instance();
    return items ? items->_itemSprite.Get() : nullptr;
}

bool RotateObject::RefuseWhenBarFull() {
    auto& seams = GetItemSeams();
    // Without a barItemCount seam the bar counts as empty and nothing is refused.
    int count = seams.barItemCount ? seams.barItemCount() : 0;
    if (count < ItemManager::kBarSlots) return false;
    if (seams.showMessage) seams.showMessage(OpenCloseUp(), kItemFullSentence);
    return true;
}

void RotateObject::FadeOutParts(const std::vector<GameObject*>& objects, bool swapMaterial) {
    bool hasFade = blinn1FadeMaterial != glm::vec4(0.0f);
    for (GameObject* o : objects) {
        if (!o) continue;
        if (swapMaterial && hasFade)
            if (auto* r = o->GetComponent<MeshRenderer>())
                for (size_t i = 0; i < r->MaterialCount(); ++i)
                    if (Material* m = r->GetMaterial(i)) *m = Material{"blinn1FadeMaterial", blinn1FadeMaterial, {}, nullptr};
        if (auto* actions = ActionManager::instance()) actions->FadeOut3DObject(o, 0.5f);
    }
}

void RotateObject::CloseCloseUpAfter(float seconds) {
    Tween::DelayedCall(seconds, [] {
        auto& seams = GetViewerSeams();
        if (seams.closeItemSprite) seams.closeItemSprite();
    });
}

void RotateObject::AddItem(ItemType item) {
    // Checked before any change, so a refused part keeps its name and can be tapped again later.
    if (RefuseWhenBarFull()) return;
    Block(1.5f);
    // With no name the part finds no table row, so a second release cannot give the item twice.
    gameObject()->name.clear();
    CloseCloseUpAfter(1.0f);
    // The close-up closes at 1.0 s, before the item is given at 1.3 s, so the closure holds the
    // manager and the item but not this part. Both steps fall within the 1.5 s block.
    Ref<ItemManager> items(ItemManager::instance());
    Tween::DelayedCall(1.3f, [items, item] {
        if (items) items->AddItem(item, true);
    });
}

}  // namespace veyra::game
