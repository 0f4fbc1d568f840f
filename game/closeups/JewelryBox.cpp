/*
 * Runs the box as a chain of stages, each opening the way to the next. Tapping the heart key's
 * place zooms in, a second tap with the key selected starts `Mix()`, and its timed steps end in
 * `Open()`, which sets `openFlg`. The next tap on the box calls `OpenDoor()`, which sets `flg` and
 * lets the drawers slide by touch. The number lock runs beside this: dials pass presses to it, the
 * labels show its values, and `StartOpening()` zooms out and slides the first drawer.
 */
#include "game/closeups/JewelryBox.h"

#include "engine/core/BindWeak.h"
#include "engine/render3d/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/HandOverLocks.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

std::vector<int> Answer() {
    std::optional<LockAnswer> row = CloseupAnswers::Load("JewelryBox", JewelryBoxLock());
    return row ? row->values : std::vector<int>{};
}

const glm::vec3 kRest{0.0f, 0.0f, -500.0f};

}  // namespace

JewelryBox::JewelryBox() : CloseupLockBase(*this, JewelryBoxLock(), Answer()) {}

void JewelryBox::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(openFlg));
    f.Field(VEYRA_FIELD(flg));
    f.Field(VEYRA_FIELD(rotate));
    f.Field(VEYRA_FIELD(rotate2));
    f.Field(VEYRA_FIELD(open1));
    f.Field(VEYRA_FIELD(open2));
    f.Field(VEYRA_FIELD(key_bronze));
    f.Field(VEYRA_FIELD(key));
    f.Field(VEYRA_FIELD(tape));
    f.Field(VEYRA_FIELD(parts));
    f.Field(VEYRA_FIELD(lipstick));
    f.Field(VEYRA_FIELD(lid));
    f.Field(VEYRA_FIELD(text1));
    f.Field(VEYRA_FIELD(text2));
    f.Field(VEYRA_FIELD(text3));
}

void JewelryBox::ShowParts() {
    if (tape) tape->SetActive(!IsGot(ItemType::TapeBody1));
    if (lipstick) lipstick->SetActive(false);
    if (key_bronze) key_bronze->SetActive(!IsUsed(ItemType::KeyHeart1));
}

void JewelryBox::Update() {
    Judge(Time::DeltaTime());
}

bool JewelryBox::CanMix() {
    // The key works only from a zoomed view: the key zoom of 5555 passes the 3000 limit, the
    // resting 2222 does not.
    return SelectedItem() == ItemType::KeyHeart1 && _image && _image->transform().LocalScale().x > 3000.0f;
}

void JewelryBox::Mix() {
    // The 6.5 s block spans the whole sequence: the key turns from 1.5 to 2.5, fades from 3 to 4,
    // the model shrinks from 4.5 to 5.5, and `Open()` runs its 0.5 s swing from 6. Moving a step
    // later means lengthening the block too.
    BlockAndHide(6.5f);
    ActionManager* actions = ActionManager::instance();
    if (key && actions) actions->FadeIn3DObject(key.Get(), 1.0f);
    if (ItemManager* items = ItemManager::instance()) items->RemoveItem(ItemType::KeyHeart1);
    AfterOn(*this, 1.5f, [this] {
        if (key) tweens::LocalRotate(key.Get(), {0.0f, 0.0f, 270.0f}, 1.0f);
        PlayCloseUpSe("鍵開錠");
    });
    AfterOn(*this, 3.0f, [this] {
        if (key)
            if (ActionManager* a = ActionManager::instance()) a->FadeOut3DObject(key.Get(), 1.0f);
    });
    AfterOn(*this, 4.5f, [this] {
        if (_image) {
            tweens::Scale(_image.Get(), glm::vec3(2222.0f), 1.0f);
            tweens::LocalMove(_image.Get(), kRest, 1.0f);
        }
        FadeOutVignette(*this);
    });
    AfterOn(*this, 6.0f, [this] { Open(); });
}

void JewelryBox::Open() {
    if (GameObject* empty = RoomPart("BoxDesk1", "empty")) empty->SetActive(true);
    BlockAndHide(0.5f);
    if (rotate) tweens::LocalRotate(rotate.Get(), {112.0f, -180.0f, 0.0f}, 0.5f);
    if (key_bronze) key_bronze->SetActive(false);
    openFlg = true;
    PlayCloseUpSe(SoundManager::DOOR_OPEN_LIGHT);
}

void JewelryBox::OpenDoor() {
    flg = true;
    // With the model's own collider off, it can't take touches in place of the parts inside it.
    if (_image)
        if (auto* collider = _image->GetComponent<BoxCollider>()) collider->SetEnabled(false);
    PlayCloseUpSe(SoundManager::DOOR_OPEN_LIGHT);
    if (rotate2) tweens::LocalRotate(rotate2.Get(), {-90.0f, -180.0f, 0.0f}, 0.5f);
}

// Axis 2 is z. The block lasts the same 0.5 s as the slide, so a drawer isn't tapped halfway.
void JewelryBox::MoveDrawer(GameObject* drawer, float z) {
    BlockAndHide(0.5f);
    if (drawer) tweens::LocalMoveAxis(drawer, 2, z, 0.5f);
    PlayCloseUpSe(SoundManager::DRAWER_OPEN, 0.5f);
}

void JewelryBox::Open1() {
    MoveDrawer(open1.Get(), 0.066f);
}
void JewelryBox::Open2() {
    MoveDrawer(open2.Get(), 0.1161f);
}
void JewelryBox::Close1() {
    MoveDrawer(open1.Get(), 0.0027f);
}
void JewelryBox::Close2() {
    MoveDrawer(open2.Get(), 0.0027f);
}

void JewelryBox::OnDialChanged(int index, int value) {
    Text* labels[] = {text1.Get(), text2.Get(), text3.Get()};
    // Dials 0 to 2 map to the three labels; another index, or a label that isn't linked, is
    // ignored.
    if (index >= 0 && index < 3 && labels[index]) labels[index]->text = std::to_string(value);
}

void JewelryBox::StartOpening() {
    if (GameObject* model = _image.Get()) {
        tweens::Scale(model, glm::vec3(2222.0f), 1.0f);
        tweens::LocalMove(model, kRest, 1.0f);
        if (auto* viewer = model->GetComponent<RotateObject>()) tweens::LocalRotate(model, viewer->defaultRotate, 1.0f);
    }
    FadeOutVignette(*this);
    // Waits out the 1 s zoom, with half a second to spare, before the drawer moves.
    AfterOn(*this, 1.5f, [this] { Open1(); });
}

void JewelryBox::TouchClose() {
    // Back leaves the dial zoom first; at a scale other than exactly `kDialZoomScale` it goes to
    // the ordinary close.
    if (!_image || _image->transform().LocalScale().y != kDialZoomScale) {
        ItemSprite::TouchClose();
        return;
    }
    BlockAndHide(1.0f);
    tweens::LocalMove(_image.Get(), kRest, 1.0f);
    tweens::LocalRotate(_image.Get(), {25.0f, 216.0f, 18.0f}, 1.0f);
    tweens::Scale(_image.Get(), glm::vec3(2222.0f), 1.0f);
    FadeOutVignette(*this);
}

void JewelryBox::OnViewerRow(const std::string& row, RotateObject& part, int index) {
    GameObject& o = *part.gameObject();
    if (row == "JewelryBox") {
        // Once the key is used, taps alone carry on: the first opens the box, the next the door,
        // and later ones do nothing. Asking for the used item lets a box unlocked earlier open
        // without `Mix()`.
        if (!IsUsed(ItemType::KeyHeart1)) return;
        if (!openFlg)
            Open();
        else if (!flg)
            OpenDoor();
    } else if (row == "key_heart") {
        if (IsUsed(ItemType::KeyHeart1) || !_image) return;
        if (_image->transform().LocalScale().x >= 3000.0f) {
            if (CanMix()) Mix();
            return;
        }
        BlockAndHide(1.0f);
        FadeInVignette();
        if (auto* viewer = _image->GetComponent<RotateObject>()) viewer->rotateSpeed = 0.0f;
        // Passing the present angles keeps the model from turning while it grows and moves.
        Zoom(_image.Get(), {5555.0f, _image->transform().LocalEulerAngles(), glm::vec3(250.0f, 53.0f, -500.0f)});
    } else if (row == "box_open1") {
        if (!flg) return;
        // The drawer's own position tells its state: 0.066 and 0.1161 lie beyond 0.05, so a tap
        // closes it, while at 0.0027 a tap opens it.
        const bool out = o.transform().LocalPosition().z > 0.05f;
        if (index == 0)
            out ? Close1() : Open1();
        else
            out ? Close2() : Open2();
    } else if (row == "ring1") {
        if (auto* viewer = _image ? _image->GetComponent<RotateObject>() : nullptr) viewer->rotateSpeed = 0.0f;
        Zoom(_image.Get(), {kDialZoomScale, {15.0f, 180.0f, 0.0f}, glm::vec3(0.0f, -180.0f, -500.0f)});
        FadeInVignette();
        o.name.clear();
    } else if (row == "box_lipstick") {
        // Checked before the fade, so a full bar leaves the lid and the lipstick in place.
        if (RotateObject::RefuseWhenBarFull()) return;
        part.FadeOutParts({lid.Get(), &o}, true);
        part.AddItem(ItemType::Lipstick1);
    } else if (row == "box_tape") {
        if (!openFlg || RotateObject::RefuseWhenBarFull()) return;
        part.FadeOutParts({&o}, true);
        part.FadeOutParts({parts.Get()}, false);
        part.AddItem(ItemType::TapeBody1);
    }
}

GameObject* JewelryBox::RoomObject() const {
    return RoomPart("BoxDesk1", "obj");
}

void JewelryBoxDial::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(_index));
    f.Field(VEYRA_FIELD(_box));
}

void JewelryBoxDial::OnStarted() {
    Common::AddEventTrigger(gameObject(), BindWeak(this, &JewelryBoxDial::Press));
}

void JewelryBoxDial::Press() {
    // The dial keeps no digit itself; `_index` tells the box's lock which place was pressed.
    if (_box) _box->PushButton(_index);
}

}  // namespace veyra::game
