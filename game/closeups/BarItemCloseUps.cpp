/*
 * Gives individual items their own behaviour on top of CloseUpClass, whose Reflect and OnStarted
 * run first wherever they are overridden. Taps on the image mostly swap which scene object is
 * active, while OnViewerRow reacts to a named part of the 3D model. ShowParts sets up the parts of
 * a model, for the lipstick according to the item type being viewed.
 */
#include "game/closeups/BarItemCloseUps.h"

#include "engine/tween/TransformTweens.h"
#include "game/closeups/RotateObject.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

void Cleaner3d::OnStarted() {
    CloseUpClass::OnStarted();
    // The cleaner listens twice on its model; neither listener takes anything.
    if (!_image) return;
    // The trigger sits on the image and may outlast this view, so the Ref is tested before the
    // call.
    Ref<Cleaner3d> self(this);
    Common::AddEventTrigger(_image.Get(), [self] {
        if (self) self->OnImageTapped();
    });
}

// --- Lipstick ---

void Lipstick::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(lid));
}

void Lipstick::ShowParts() {
    // Only the closed lipstick has its cap; one opened earlier shows without it.
    if (lid) lid->SetActive(_itemType == ItemType::Lipstick1);
}

void Lipstick::OnStarted() {
    CloseUpClass::OnStarted();
    Common::TouchBlockWithTime(0.5f);
}

void Lipstick::OnImageTapped() {
    if (CanMix()) Mix();
    // Once the open picture is active, further taps stop here; Mix has already had its chance on
    // the line above.
    if (!open || open->ActiveSelf()) return;
    if (_image) _image->SetActive(false);
    open->SetActive(true);
}

void Lipstick::OnViewerRow(const std::string& row, RotateObject& part, int) {
    if (row != "lipstick_lid") return;
    part.gameObject()->name.clear();
    RotateObject::Block(1.0f);
    part.gameObject()->SetActive(false);
    PlayViewerSe(SoundManager::ITEM_MIX);
    // After the first clear the bar keeps the closed lipstick.
    ConditionManager* conditions = ConditionManager::instance();
    // The cap is hidden and the sound played by now, so this return skips just the item change.
    // Without a ConditionManager the change still goes ahead.
    if (conditions && conditions->IsComplate(ConditionType::ClearScene1)) return;
    if (ItemManager* items = ItemManager::instance()) items->ChangeItem({ItemType::Lipstick1}, ItemType::LipstickOpen1);
}

// --- MusicNote ---

void MusicNote::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(big));
}

void MusicNote::OnImageTapped() {
    if (CanMix()) Mix();
    // The handler stays on the hidden sheet, so the large face stays until the next opening.
    if (_image) _image->SetActive(false);
    if (big) big->SetActive(true);
}

// --- Picture ---

void Picture::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(image1));
    f.Field(VEYRA_FIELD(image2));
    f.Field(VEYRA_FIELD(image3));
}

void Picture::OnStarted() {
    CloseUpClass::OnStarted();
    const Ref<GameObject> faces[] = {_image, image1, image2, image3};
    for (int i = 0; i < 4; ++i) {
        if (!faces[i]) continue;
        // The faces form a ring: for i = 3, (3 + 1) % 4 = 0, so image3 leads back to _image.
        Ref<GameObject> face = faces[i], next = faces[(i + 1) % 4];
        Common::AddEventTrigger(face.Get(), [face, next] {
            if (face) face->SetActive(false);
            if (next) next->SetActive(true);
            PlayViewerSe("magnet_touch_cancel");
        });
    }
}

// --- StudentCard3d ---

void StudentCard3d::OnViewerRow(const std::string& row, RotateObject& part, int) {
    // Other rows leave before the part's name or the viewer is touched.
    if (row != "card_touch") return;
    part.gameObject()->name.clear();
    // The viewer's turning is stopped before Zoom works on the same object; an image without a
    // RotateObject skips this and still zooms.
    if (RotateObject* viewer = _image ? _image->GetComponent<RotateObject>() : nullptr) viewer->rotateSpeed = 0.0f;
    RotateObject::Block(1.0f);
    Zoom(_image.Get(), {555.0f, {60, -90, -90}});
    FadeInVignette();
}

// --- Memo3d ---

void Memo3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(obj));
}

void Memo3d::ShowParts() {
    if (obj) tweens::LocalMoveAxis(obj.Get(), 1, -0.015f, 0.0f);
}

}  // namespace veyra::game
