/*
 * Runs three models whose taps arrive as named viewer rows and whose progress is read back from
 * which parts are visible, how far the model is scaled, or a tap count. ShowParts rebuilds the
 * lasting state from used and obtained items, and CanMix tests the transient state before Mix
 * plays its timed steps. Each Mix blocks input for about as long as its sequence lasts, because
 * the delayed steps rely on the parts staying as Mix left them.
 */
#include "game/closeups/MechanismCloseUps.h"

#include "engine/render3d/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/DragHandles.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemSeams.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

bool InBonusStage() { return IsComplete(ConditionType::Escape); }
void Remove(ItemType type) {
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(type);
}
bool Shown(const Ref<GameObject>& part) { return part && part->ActiveSelf(); }
// Without an ActionManager the part is shown at once, so that later Shown checks still see it as
// put in.
void FadeIn3D(const Ref<GameObject>& part) {
    if (!part) return;
    if (ActionManager* actions = ActionManager::instance()) actions->FadeIn3DObject(part.Get(), 1.0f);
    else part->SetActive(true);
}
RotateObject* Viewer(const Ref<GameObject>& o) { return o ? o->GetComponent<RotateObject>() : nullptr; }
constexpr int kMessageNoCrank = 125;

}  // namespace

// --- Sharpener3d ---

void Sharpener3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(lever));
    f.Field(VEYRA_FIELD(leverParent));
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(pencil));
}

ItemType Sharpener3d::Crank() { return InBonusStage() ? ItemType::Lever2 : ItemType::Lever1; }
ItemType Sharpener3d::BrokenPencil() { return InBonusStage() ? ItemType::PencilBroken2 : ItemType::PencilBroken1; }
ItemType Sharpener3d::SharpPencil() { return InBonusStage() ? ItemType::Pencil2 : ItemType::Pencil1; }

// The pencil shows only between going in and the sharpened one being obtained, while the crank
// stays for good once used. A finished sharpener therefore opens with the pencil hidden, and
// OnStarted does not turn it again.
void Sharpener3d::ShowParts() {
    if (pencil) pencil->SetActive(IsUsed(BrokenPencil()) && !IsGot(SharpPencil()));
    if (lever) lever->SetActive(IsUsed(Crank()));
}

void Sharpener3d::OnStarted() {
    CloseUpClass::OnStarted();
    // Both went in at an earlier opening, and the pencil is still to be sharpened.
    if (Shown(pencil) && Shown(lever)) RotateAfter(0.5f);
}

void Sharpener3d::RotateAfter(float seconds) {
    StartRoutine(ActionManager::DelayMethod(seconds, [this] { Rotate(); }));
}

bool Sharpener3d::CanMix() {
    const ItemType selected = SelectedItem();
    return selected != ItemType::Not && (selected == Crank() || selected == BrokenPencil());
}

void Sharpener3d::Mix() {
    // With the other part already in, the block covers the 1.5 s wait and the turn to the crank
    // that follows. A first part alone needs only its 1 s fade.
    RotateObject::Block(Shown(pencil) || Shown(lever) ? 3.0f : 1.0f);
    if (SelectedItem() == Crank()) {
        if (_image) tweens::LocalRotate(_image.Get(), {9, 138, -7}, 0.2f);
        FadeIn3D(lever);
        Remove(Crank());
        // Only the second part to go in starts the turn, whichever of the two it is.
        if (Shown(pencil)) RotateAfter(1.5f);
    } else {
        if (RotateObject* viewer = Viewer(_image)) tweens::LocalRotate(_image.Get(), viewer->defaultRotate, 0.2f);
        FadeIn3D(pencil);
        Remove(BrokenPencil());
        if (Shown(lever)) RotateAfter(1.5f);
    }
    PlayViewerSe(SoundManager::ITEM_MIX);
}

// Stops the viewer's own rotation and zooms to the crank, then enables the crank and its gauge
// after 1 s, when the block ends. The delayed call holds only the crank's parent and checks it
// again, as the close-up may have gone by then.
void Sharpener3d::Rotate() {
    RotateObject::Block(1.0f);
    if (RotateObject* viewer = Viewer(_image)) viewer->rotateSpeed = 0.0f;
    FadeInVignette();
    if (!_image) return;
    Zoom(_image.Get(), {2222.0f, {0, 180, 0}, glm::vec3(0, -200, -500)});
    Ref<GameObject> holder = leverParent;
    Tween::DelayedCall(1.0f, [holder] {
        SpeakerLeverRotator* crank = holder ? holder->GetComponent<SpeakerLeverRotator>() : nullptr;
        if (!crank) return;
        crank->SetEnabled(true);
        if (crank->gauge) crank->gauge->SetActive(true);
    });
}

void Sharpener3d::OnViewerRow(const std::string& row, RotateObject& part, int) {
    if (row == "main") {
        if (CanMix()) Mix();
    } else if (row == "speaker_handle") {
        if (CanMix()) Mix();
        else if (!Shown(lever))
            if (auto& seams = GetItemSeams(); seams.showMessage) seams.showMessage(gameObject(), kMessageNoCrank);
    } else if (row == "sharpener_open" && open) {
        RotateObject::Block(0.5f);
        // The tapped part's z picks the end to slide to, with -0.1 between the two: from -0.0291
        // it goes to -0.17, and from -0.17 back to -0.0291.
        const float z = part.transform().LocalPosition().z > -0.1f ? -0.17f : -0.0291f;
        tweens::LocalMove(open.Get(), {0.000264791f, -0.07068163f, z}, 1.0f);
    }
}

GameObject* Sharpener3d::RoomObject() const {
    return RoomPicture("Sharpener1", "obj");
}

std::optional<BonusStageHook> Sharpener3d::BonusRoomObject() const {
    // During the story this gives no hook, which leaves RoomObject's picture as the sharpener's
    // place in the room.
    if (!InBonusStage()) return std::nullopt;
    return BonusStageHook{&BonusStageSeams::showBookShelf8Sharpener, "BookShelf8.sharpener shown"};
}

// --- Pouch3d ---

void Pouch3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(close));
    f.Field(VEYRA_FIELD(open));
    f.Field(VEYRA_FIELD(pencil));
    f.Field(VEYRA_FIELD(parts));
}

void Pouch3d::ShowParts() {
    const bool opened = IsUsed(ItemType::Zipper2);
    if (close) close->SetActive(!opened);
    if (open) open->SetActive(opened);
    if (pencil) pencil->SetActive(!IsGot(ItemType::PencilBroken2));
    // Once opened, the closed model is hidden, so the image the close-up works on becomes the open
    // one.
    if (opened && open) _image = open;
}

// The scale stands for being zoomed in on the zip: the 3333 set by the "pouch_touch" row passes
// the test, and the 1555 that Mix zooms back to does not.
bool Pouch3d::CanMix() {
    return SelectedItem() == ItemType::Zipper2 && close && close->transform().LocalScale().x > 2222.0f;
}

// The pull fades in first, the view zooms back out at 1.5 s, and the open model replaces the
// closed one at 3 s, when the block ends.
void Pouch3d::Mix() {
    RotateObject::Block(3.0f);
    FadeIn3D(parts);
    Remove(ItemType::Zipper2);
    StartRoutine(ActionManager::DelayMethod(1.5f, [this] {
        if (Vignette)
            if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(Vignette.Get(), 1.0f);
        RotateObject* viewer = Viewer(close);
        Zoom(close.Get(), {1555.0f, viewer ? viewer->defaultRotate : glm::vec3(0.0f)});
    }));
    StartRoutine(ActionManager::DelayMethod(3.0f, [this] {
        PlayViewerSe("fasner");
        if (open) open->SetActive(true);
        if (close) close->SetActive(false);
    }));
}

void Pouch3d::OnViewerRow(const std::string& row, RotateObject&, int) {
    if (row != "pouch_touch") return;
    if (CanMix()) return Mix();
    // From 3000 up the model counts as zoomed in already, so a further tap without the zip pull
    // does nothing.
    if (!close || close->transform().LocalScale().x >= 3000.0f) return;
    RotateObject::Block(1.0f);
    Zoom(close.Get(), {3333.0f, {0, -90, 0}});
    if (RotateObject* viewer = Viewer(_image)) viewer->rotateSpeed = 0.0f;
    FadeInVignette();
}

// --- PictureStand ---

void PictureStand::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    for (auto [name, ref] : {std::pair{"picture", &picture}, {"lid", &lid}, {"obj1", &obj1}, {"obj2", &obj2},
                             {"obj3", &obj3}, {"obj4", &obj4}, {"obj5", &obj5}, {"obj6", &obj6}})
        f.Field(name, *ref);
}

void PictureStand::ShowParts() {
    if (picture) picture->SetActive(IsUsed(ItemType::PaperClose1));
}

// Sets up the parts, outline and button itself instead of calling the base method. With the paper
// already in the frame, the model turns to its front during a touch block of the same 0.5 s.
void PictureStand::OnStarted() {
    ShowParts();
    AddOutline(_image.Get());
    if (Shown(picture)) {
        Common::TouchBlockWithTime(0.5f);
        TurnToFrame(0.5f, false);
    }
    SetupButton();
}

// turnsAgain gives the viewer back the rotation speed that Mix set to zero. The turn at opening
// passes false because nothing stopped the viewer there.
void PictureStand::TurnToFrame(float seconds, bool turnsAgain) {
    if (!_image) return;
    Ref<GameObject> model = _image;
    tweens::LocalRotate(model.Get(), {0, 180, -90}, seconds).OnComplete([model, turnsAgain] {
        if (!model) return;
        model->name = "frame77";  // the viewer turns it about one axis only
        if (RotateObject* viewer = turnsAgain ? model->GetComponent<RotateObject>() : nullptr) viewer->rotateSpeed = 2.0f;
    });
}

bool PictureStand::CanMix() { return SelectedItem() == ItemType::PaperClose1 && count == 6; }

// The paper goes in at once, the cover fades back from 1.5 s, the catches close at 3 s and the
// model turns from 4 s to 5 s, all within the 5.5 s block.
void PictureStand::Mix() {
    RotateObject::Block(5.5f);
    if (RotateObject* viewer = Viewer(_image)) viewer->rotateSpeed = 0.0f;
    if (picture) picture->SetActive(true);
    PlayViewerSe(SoundManager::ITEM_MIX);
    Remove(ItemType::PaperClose1);
    StartRoutine(ActionManager::DelayMethod(1.5f, [this] {
        if (GameObject* paper = RoomPicture("View4", "paper")) paper->SetActive(true);
        // The cover is glass: it fades in to its own look, and the paper shows through it.
        MeshRenderer* glass = lid ? lid->GetComponent<MeshRenderer>() : nullptr;
        Material* look = glass && glass->MaterialCount() > 0 ? glass->GetMaterial(0) : nullptr;
        // The glass's alpha is read before the fade starts and put back when it ends. Without a
        // material it falls back to 1.
        const float alpha = look ? look->color.a : 1.0f;
        Ref<GameObject> cover = lid;
        if (ActionManager* actions = ActionManager::instance(); actions && lid)
            actions->FadeIn3DObject(lid.Get(), 1.0f, [cover, alpha] {
                MeshRenderer* r = cover ? cover->GetComponent<MeshRenderer>() : nullptr;
                if (Material* m = r && r->MaterialCount() > 0 ? r->GetMaterial(0) : nullptr) m->color.a = alpha;
            });
    }));
    StartRoutine(ActionManager::DelayMethod(3.0f, [this] {
        for (const Ref<GameObject>* catchPart : {&obj1, &obj2, &obj3, &obj4, &obj5, &obj6})
            if (*catchPart) tweens::LocalRotate(catchPart->Get(), {0, 0, 0}, 0.5f);
    }));
    StartRoutine(ActionManager::DelayMethod(4.0f, [this] { TurnToFrame(1.0f, true); }));
}

void PictureStand::OnViewerRow(const std::string& row, RotateObject& part, int index) {
    if (row == "frame7") {
        if (CanMix()) Mix();
        return;
    }
    if (row != "stand_obj1" || Shown(picture)) return;
    ++count;
    part.gameObject()->name.clear();  // each catch turns once
    RotateObject::BlockOnly(0.5f);
    PlayViewerSe("battery_touch_begin");
    // This is the sixth catch. The cover goes 0.5 s later, when that catch has finished its own
    // turn.
    if (count > 5) {
        if (auto& seams = GetViewerSeams(); seams.hiddenButtons) seams.hiddenButtons(0.5f);
        Ref<GameObject> cover = lid;
        StartRoutine(ActionManager::DelayMethod(0.5f, [cover] {
            if (cover) cover->SetActive(false);
        }));
    }
    const Ref<GameObject>* catches[] = {&obj1, &obj2, &obj3, &obj4, &obj5, &obj6};
    if (index < 0 || index >= 6 || !*catches[index]) return;
    GameObject* turned = catches[index]->Get();
    // Half a turn is added to the current z. From 270 the target is 450, and FastBeyond360 keeps
    // that full value instead of taking the shorter way round.
    glm::vec3 to = turned->transform().LocalEulerAngles();
    tweens::LocalRotate(turned, {0, 0, to.z + 180.0f}, 0.5f, tweens::RotateMode::FastBeyond360);
}

}  // namespace veyra::game
