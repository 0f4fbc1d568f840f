/*
 * Takes the remote through its stages using which batteries are visible and whether RemoconOn is
 * complete. Taps arrive in OnViewerRow, which removes the cover, passes a selected battery to Mix,
 * or trades the remote in once the TV is on. Display is the shared turn to the power button,
 * reached from Mix, from reopening with both batteries in, or from a tap on the body.
 */
#include "game/closeups/Remocon3d.h"

#include "engine/render3d/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra::game {
namespace {
bool Shown(const Ref<GameObject>& o) {
    return o && o->ActiveSelf();
}
}  // namespace

Remocon3d::Remocon3d() : _defaultList(6, 0), _currentList(6, 0), _correctList(6, 0) {}

void Remocon3d::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(battery1));
    f.Field(VEYRA_FIELD(battery2));
    f.Field(VEYRA_FIELD(lid));
    f.Field(VEYRA_FIELD(btnL));
    f.Field(VEYRA_FIELD(btnR));
    f.Field(VEYRA_FIELD(remocon_button));
    f.Field(VEYRA_FIELD(_defaultList));
    f.Field(VEYRA_FIELD(_currentList));
    f.Field(VEYRA_FIELD(_correctList));
    f.Field(VEYRA_FIELD(_time));
    f.Field(VEYRA_FIELD(_isSchedule));
}

void Remocon3d::ShowParts() {
    const bool first = IsUsed(ItemType::BatteryClock1), second = IsUsed(ItemType::BatteryShoes1);
    if (battery1) battery1->SetActive(first);
    if (battery2) battery2->SetActive(second);
    // Each opening starts the press sequence afresh from the default list.
    _currentList = _defaultList;
    if (first && second && !IsComplete(ConditionType::RemoconOn)) {
        Display();
        // The model is already turning to its button, so clearing its name keeps the "remocon" row
        // from calling Display again.
        if (_image) _image->name.clear();
    }
}

void Remocon3d::Update() {
    _time += Time::DeltaTime();
}

bool Remocon3d::CanMix() {
    const ItemType selected = SelectedItem();
    return selected == ItemType::BatteryClock1 || selected == ItemType::BatteryShoes1;
}

void Remocon3d::Mix() {
    const ItemType selected = SelectedItem();
    // Read before the new battery fades in, so true means the other one was already there and this
    // one completes the pair.
    const bool pair = Shown(battery1) || Shown(battery2);
    BlockAndHide(pair ? 2.0f : 1.0f);
    PlayCloseUpSe(SoundManager::ITEM_MIX);
    GameObject* battery = selected == ItemType::BatteryClock1 ? battery1.Get() : battery2.Get();
    if (ActionManager* actions = ActionManager::instance(); actions && battery) actions->FadeIn3DObject(battery, 1.0f);
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(selected);
    if (!pair) return;
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::BatterySet1);
    // The turn waits for the 1 s fade and takes 0.5 s, so it ends with the pair's 2 s block.
    AfterOn(*this, 1.5f, [this] { Display(); });
}

void Remocon3d::Display() {
    if (GameObject* model = _image.Get()) {
        tweens::LocalRotate(model, glm::vec3(0.0f), 0.5f);
        tweens::Scale(model, glm::vec3(555.0f), 0.5f);
        tweens::LocalMove(model, {100.0f, -550.0f, -500.0f}, 0.5f);
        if (auto* collider = model->GetComponent<BoxCollider>()) {
            collider->_center = kDisplayCenter;
            collider->_size = kDisplaySize;
        }
        if (auto* viewer = model->GetComponent<RotateObject>()) viewer->rotateSpeed = 0.0f;
    }
    if (remocon_button) remocon_button->SetActive(true);
}

// The delayed step captures nothing, because its first act is to close this close-up. RemoconOn is
// completed before the fade that starts the display.
void Remocon3d::StartAction() {
    BlockAndHide(15.0f);
    PlayCloseUpSe("リモコン");
    After(1.0f, [] {
        CloseUpRouter::CloseItemSprite();
        if (ConditionManager* conditions = ConditionManager::instance())
            conditions->ComplateCondition(ConditionType::RemoconOn);
        BlackFadeInOut(&StartDisplay3, 2.0f);
    });
}

void Remocon3d::PushButton(int index) {
    if (index < 0 || index > 3) return;
    // Even indices rock the left button and odd ones the right. 0 and 1 tilt it by -9.5 degrees, 2
    // and 3 by 9.5, and then it springs back.
    GameObject* button = index == 0 || index == 2 ? btnL.Get() : btnR.Get();
    if (button) {
        Ref<GameObject> ref(button);
        tweens::LocalRotate(button, {index < 2 ? -9.5f : 9.5f, 0.0f, 0.0f}, 0.05f).OnComplete([ref] {
            if (ref) tweens::LocalRotate(ref.Get(), glm::vec3(0.0f), 0.05f);
        });
    }
    // Appending and then dropping the oldest entry keeps the length fixed: six zeros followed by a
    // press of 2 become 0, 0, 0, 0, 0, 2.
    _currentList.push_back(index);
    _currentList.erase(_currentList.begin());
    _time = -0.05f;
}

void Remocon3d::OnViewerRow(const std::string& row, RotateObject& part, int) {
    GameObject& o = *part.gameObject();
    if (row == "remocon_touch") {
        // The order of the branches matters: a cover that is on takes the tap first, and only an
        // open compartment gives up or accepts batteries.
        if (Shown(lid)) {
            lid->SetActive(false);
            PlayCloseUpSe(SoundManager::DOOR_CLOSE_LIGHT);
        } else if (IsComplete(ConditionType::RemoconOn)) {
            if (RotateObject::RefuseWhenBarFull()) return;
            BlockAndHide(1.5f);
            o.name.clear();
            if (ActionManager* actions = ActionManager::instance())
                for (GameObject* b : {battery1.Get(), battery2.Get()})
                    if (b) actions->FadeOut3DObject(b, 0.5f);
            // The close-up closes before the remote is exchanged at 1.3 s, so the item change does
            // not refer to it.
            After(1.0f, &CloseUpRouter::CloseItemSprite);
            After(1.3f, [] {
                if (ItemManager* items = ItemManager::instance())
                    items->ChangeItem({ItemType::Remocon3d1}, ItemType::BatteryRemocon1);
            });
        } else if (CanMix()) {
            o.name.clear();
            // The name comes back after 1.5 s so that the compartment can take the second battery.
            Ref<GameObject> ref(&o);
            After(1.5f, [ref] {
                if (ref) ref->name = "remocon_touch";
            });
            BlockAndHide(1.5f);
            Mix();
        }
    } else if (row == "remocon") {
        if (Shown(battery1) && Shown(battery2) && !IsComplete(ConditionType::RemoconOn)) {
            Display();
            o.name.clear();
        }
    } else if (row == "remocon_button") {
        // Display scales the model to 555, which passes this test, so the button works once the
        // remote has been brought up.
        if (_image && _image->transform().LocalScale().x > 500.0f) StartAction();
    }
}

}  // namespace veyra::game
