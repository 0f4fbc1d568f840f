/*
 * Zooms to the valves on a tap and, once they are right, plays the flashlight's way out and into
 * the bar. `OnViewerRow` starts the zoom, and `StartOpening` undoes it and runs the timed steps.
 * The last step has to outlive the close-up, which is closed half a second earlier.
 */
#include "game/closeups/Trumpet3d.h"

#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/HandOverLocks.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ItemManager.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {

Trumpet3d::Trumpet3d() : HandOverLock("Trumpet3d", Trumpet3dLock()) {}

void Trumpet3d::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(_light));
}

// A flashlight already got is not shown in the bell again.
void Trumpet3d::ShowParts() {
    if (_light) _light->SetActive(!IsGot(ItemType::LightOff1));
}

void Trumpet3d::OnViewerRow(const std::string& row, RotateObject& part, int) {
    if (row != "trumpet" || IsComplete(ConditionType::InputTrumpet2)) return;
    part.gameObject()->SetActive(false);
    // Without its name the part no longer matches the "trumpet" row, so the zoom cannot start
    // twice from it.
    part.gameObject()->name.clear();
    BlockAndHide(1.0f);
    if (auto* viewer = _image ? _image->GetComponent<RotateObject>() : nullptr) viewer->rotateSpeed = 0.0f;
    FadeInVignette();
    Zoom(_image.Get(), {2222.0f, {0.0f, -90.0f, 0.0f}, glm::vec3(-40.0f, -194.0f, -500.0f)});
}

void Trumpet3d::StartOpening() {
    // Counted from the success: the zoom-out at 1.5 s, the flashlight slides out at 3 s, the
    // close-up closes at 5 s and the flashlight reaches the bar at 5.5 s.
    AfterOn(*this, 1.0f, [this] {
        GameObject* model = _image.Get();
        if (!model) return;
        tweens::Scale(model, glm::vec3(1500.0f), 1.0f);
        tweens::LocalMove(model, {623.0f, 250.0f, -500.0f}, 1.0f);
        if (auto* viewer = model->GetComponent<RotateObject>()) tweens::LocalRotate(model, viewer->defaultRotate, 1.0f);
        FadeOutVignette(*this);
    });
    AfterOn(*this, 2.5f, [this] {
        if (_light) tweens::LocalMoveAxis(_light.Get(), 2, 0.9f, 1.0f);
    });
    AfterOn(*this, 4.5f, [this] {
        CloseUpRouter::CloseItemSprite();
        if (_light) _light->SetActive(false);
    });
    // `After` is not tied to this object and the step captures nothing from it, so the flashlight
    // is still given after the close-up has gone.
    After(5.0f, [] {
        if (ItemManager* items = ItemManager::instance()) items->AddItem(ItemType::LightOff1, true);
    });
}

GameObject* Trumpet3d::RoomObject() const {
    return IsSchedule() ? RoomPart("View2", "trumpet") : nullptr;
}

}  // namespace veyra::game
