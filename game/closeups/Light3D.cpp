/*
 * Drives the flashlight model from its item type and from taps on it. A tap first takes the cover
 * off, and that hidden cover is what CanMix requires before the battery pack goes in. Mix changes
 * the inventory at once, while the cover and the lamp follow in delayed steps tied to the
 * close-up.
 */
#include "game/closeups/Light3D.h"

#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {
constexpr const char* kSwitch = "ライトスイッチ";
}

void Light3D::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(lid));
    f.Field(VEYRA_FIELD(battery));
    f.Field(VEYRA_FIELD(off));
    f.Field(VEYRA_FIELD(on));
    f.Field(VEYRA_FIELD(Open), Binding::Optional);
}

void Light3D::ShowParts() {
    const bool lit = _itemType == ItemType::LightOn1;
    if (battery) battery->SetActive(lit);
    if (on) on->SetActive(lit);
    if (off) off->SetActive(_itemType == ItemType::LightOff1);
    if (lit) PlayCloseUpSe(kSwitch);
}

// A cover that is still on refuses the pack, and so does a model opened already lit.
bool Light3D::CanMix() {
    return SelectedItem() == ItemType::BatteryRemocon1 && _itemType == ItemType::LightOff1 && lid && !lid->ActiveSelf();
}

void Light3D::Mix() {
    BlockAndHide(1.5f);
    if (ActionManager* actions = ActionManager::instance(); actions && battery)
        actions->FadeIn3DObject(battery.Get(), 1.0f);
    PlayCloseUpSe(SoundManager::ITEM_MIX);
    if (!IsComplete(ConditionType::Escape))
        if (ItemManager* items = ItemManager::instance())
            items->ChangeItem({ItemType::LightOff1, ItemType::BatteryRemocon1}, ItemType::LightOn1);
    AfterOn(*this, 1.2f, [this] {
        if (lid) lid->SetActive(true);
        if (_image) tweens::LocalRotate(_image.Get(), {68.0f, -6.0f, 155.0f}, 0.2f);
    });
    AfterOn(*this, 1.5f, [this] {
        if (off) off->SetActive(false);
        if (on) on->SetActive(true);
        PlayCloseUpSe(kSwitch);
    });
}

void Light3D::OnViewerRow(const std::string& row, RotateObject& part, int) {
    if (row != "light_touch") return;
    if (lid && lid->ActiveSelf()) {
        lid->SetActive(false);
        PlayCloseUpSe(SoundManager::DOOR_CLOSE_LIGHT);
        return;
    }
    if (SelectedItem() != ItemType::BatteryRemocon1) return;
    // With its name cleared the part no longer matches the "light_touch" row, so a second tap
    // cannot start Mix again. The name returns at 1.55 s, just after the 1.5 s block ends, if the
    // part still exists.
    GameObject& o = *part.gameObject();
    o.name.clear();
    Ref<GameObject> ref(&o);
    After(1.55f, [ref] {
        if (ref) ref->name = "light_touch";
    });
    BlockAndHide(1.5f);
    Mix();
}

}  // namespace veyra::game
