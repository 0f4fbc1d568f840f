/*
 * Takes a suitcase from its dials to an open lid. Taps arrive in `OnViewerRow`, `Update` keeps the
 * lock judged, and a success leads to `StartOpening`, which zooms back out and then calls
 * `OpenAction`. Whether `itemCollider` is enabled is the shared record of an open lid: the opening
 * steps set it and `ItemReachable` reads it. A lock solved earlier skips the dials, and a tap
 * opens the lid directly.
 */
#include "game/closeups/Suitcase3d.h"

#include "engine/render3d/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/closeups/CloseUpSteps.h"
#include "game/closeups/CloseupAnswers.h"
#include "game/closeups/HandOverLocks.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

// A lock without a row in the answers gives an empty list.
std::vector<int> AnswerOf(const char* lock, const LockSettings& settings) {
    std::optional<LockAnswer> row = CloseupAnswers::Load(lock, settings);
    return row ? row->values : std::vector<int>{};
}

// Colours go to the material slots in order, and surplus ones land on the last slot. With two
// colours and one material both go to slot 0, so the second colour stays.
void SetColours(GameObject* o, std::initializer_list<glm::vec4> colours) {
    MeshRenderer* r = o ? o->GetComponent<MeshRenderer>() : nullptr;
    if (!r) return;
    size_t i = 0;
    for (const glm::vec4& c : colours)
        if (Material* m = r->GetMaterial(std::min(i++, r->MaterialCount() - 1))) m->color = c;
}

}  // namespace

// The lock base reads `kind` before it is moved into `kind_`, because bases are initialised ahead
// of members.
SuitcaseBase::SuitcaseBase(SuitcaseKind kind)
    : CloseupLockBase(*this, kind.settings, AnswerOf(kind.lock, kind.settings)), kind_(std::move(kind)) {}

void SuitcaseBase::Reflect(FieldVisitor& f) {
    ItemSprite::Reflect(f);
    f.Field(VEYRA_FIELD(up));
    f.Field(VEYRA_FIELD(down));
    f.Field(VEYRA_FIELD(up_part));
    f.Field(VEYRA_FIELD(suitcase1), Binding::Optional);
    f.Field(VEYRA_FIELD(suitcase2), Binding::Optional);
    f.Field(VEYRA_FIELD(suitcase3), Binding::Optional);
    f.Field(VEYRA_FIELD(suitcase4), Binding::Optional);
    f.Field(VEYRA_FIELD(suitcase_item));
    f.Field(VEYRA_FIELD(Open), Binding::Optional);
    f.Field(VEYRA_FIELD(itemCollider));
    f.Field(VEYRA_FIELD(suitcaseCollider));
    f.Field(VEYRA_FIELD(blinn1FadeMaterial));
    f.Field(VEYRA_FIELD(blinn138FadeMaterial));
    f.Field(VEYRA_FIELD(blinnGlueFadeMaterial));
}

// The bonus test comes second and replaces the item's result. `Suitcase3d` has bonus 0, so only
// its item counts; `Suitcase3d2` has `Not`, so only its bonus counts. Without a BonusManager the
// thing inside stays shown.
void SuitcaseBase::ShowParts() {
    bool inside = true;
    if (kind_.insideGot != ItemType::Not) inside = !IsGot(kind_.insideGot);
    if (kind_.insideBonus != 0)
        if (BonusManager* bonus = BonusManager::instance())
            inside = !bonus->IsGet(static_cast<BonusManager::BonusType>(kind_.insideBonus));
    if (suitcase_item) suitcase_item->SetActive(inside);
    if (suitcaseCollider) suitcaseCollider->SetEnabled(IsComplete(Settings().flag));
}

void SuitcaseBase::Update() {
    Judge(Time::DeltaTime());
}

void SuitcaseBase::StartOpening() {
    // 0.5 s after the success: the zoom-out; the lid at 2.5 s, the thing inside at 3.5 s.
    if (GameObject* model = _image.Get()) {
        RotateObject* viewer = model->GetComponent<RotateObject>();
        if (viewer) viewer->rotateSpeed = 0.0f;
        tweens::LocalMoveAxis(model, 1, -100.0f, 1.0f);
        tweens::LocalMoveAxis(model, 2, -500.0f, 1.0f);
        tweens::Scale(model, glm::vec3(666.0f), 1.0f);
        if (viewer) tweens::LocalRotate(model, viewer->defaultRotate, 1.0f);
    }
    FadeOutVignette(*this);
    // The lid needs 1 s from here, so `OpenAction` frees the thing inside at 3 s, the same moment
    // as the step below.
    AfterOn(*this, 2.0f, [this] { OpenAction(); });
    AfterOn(*this, 3.0f, [this] {
        if (itemCollider) itemCollider->SetEnabled(true);
    });
}

void SuitcaseBase::OpenAction() {
    if (up) tweens::LocalRotate(up.Get(), {150.0f, 0.0f, 0.0f}, 1.0f, tweens::RotateMode::FastBeyond360);
    PlayCloseUpSe(SoundManager::DOOR_OPEN_LIGHT);
    // Until this second has passed `ItemReachable` still reports a shut lid; the 1 s block in
    // `OnViewerRow` lasts just as long.
    AfterOn(*this, 1.0f, [this] {
        if (itemCollider) itemCollider->SetEnabled(true);
    });
}

void SuitcaseBase::AddItem() {
    // The block outlasts the 1 s fades by 0.2 s.
    BlockAndHide(1.2f);
    PlayCloseUpSe(SoundManager::ITEM_MIX);
    // Colours are set before the fades start. `FadeOut3DObject` then puts the alpha of the
    // materials it fades to 1, so there only the red, green and blue given here count.
    SetColours(down.Get(), {blinn138FadeMaterial, blinn1FadeMaterial});
    SetColours(up_part.Get(), {blinn1FadeMaterial});
    for (GameObject* o : {suitcase1.Get(), suitcase2.Get(), suitcase3.Get()}) SetColours(o, {blinn138FadeMaterial});
    SetColours(suitcase_item.Get(), {blinnGlueFadeMaterial});
    ActionManager* actions = ActionManager::instance();
    if (!actions) return;
    for (GameObject* o :
         {down.Get(), up_part.Get(), suitcase1.Get(), suitcase2.Get(), suitcase3.Get(), suitcase_item.Get()})
        if (o) actions->FadeOut3DObject(o, 1.0f);
    if (Open) actions->FadeIn(Open.Get(), 1.0f);
}

void SuitcaseBase::OnViewerRow(const std::string& row, RotateObject& part, int) {
    GameObject& o = *part.gameObject();
    if (row == kind_.bodyPart) {
        // An emptied name no longer matches this row, so the same part cannot run the branch
        // twice.
        o.name.clear();
        BlockAndHide(1.0f);
        if (!ItemReachable()) OpenAction();
        if (auto* collider = o.GetComponent<BoxCollider>()) collider->SetEnabled(false);
    } else if (row == kind_.lockPart) {
        o.name.clear();
        if (RotateObject* viewer = _image ? _image->GetComponent<RotateObject>() : nullptr) viewer->rotateSpeed = 0.0f;
        // With the lid already open there is nothing left to unlock or zoom to.
        if (ItemReachable()) return;
        BlockAndHide(1.0f);
        if (IsComplete(Settings().flag)) {
            OpenAction();
            return;
        }
        // Reached only while the lock is unsolved: the tapped part gives way to the zoomed dials.
        o.SetActive(false);
        Zoom(_image.Get(), {9000.0f, glm::vec3(0.0f), glm::vec3(-8.0f, -530.0f, 1000.0f)});
        FadeInVignette();
    } else if (*kind_.insidePart && row == kind_.insidePart) {
        TakeInside(part);
    }
}

Suitcase3d::Suitcase3d()
    : SuitcaseBase(
          {"Suitcase3d", Suitcase3dLock(), ItemType::Stapler1, 0, "suitcase", "suitcase_input2", "suitcase_item2"}) {}

void Suitcase3d::Reflect(FieldVisitor& f) {
    SuitcaseBase::Reflect(f);
    f.Field(VEYRA_FIELD(parts1));
    f.Field(VEYRA_FIELD(parts2));
    f.Field(VEYRA_FIELD(parts3));
    f.Field(VEYRA_FIELD(parts4));
    f.Field(VEYRA_FIELD(parts5));
    f.Field(VEYRA_FIELD(parts6));
    f.Field(VEYRA_FIELD(parts7));
    f.Field(VEYRA_FIELD(parts8));
    f.Field(VEYRA_FIELD(parts9));
}

std::vector<GameObject*> Suitcase3d::StaplerParts() const {
    return {parts1.Get(), parts2.Get(), parts3.Get(), parts4.Get(), parts5.Get(),
            parts6.Get(), parts7.Get(), parts8.Get(), parts9.Get()};
}

GameObject* Suitcase3d::RoomObject() const {
    return RoomPart("Locker2", "suitcase");
}

// The bar is checked before anything changes, so a refusal leaves the pieces in place and the
// stapler can be tapped again.
void Suitcase3d::TakeInside(RotateObject& part) {
    // The stapler's pieces fade; the tapped part itself does not.
    if (RotateObject::RefuseWhenBarFull()) return;
    part.FadeOutParts(StaplerParts(), true);
    part.AddItem(ItemType::Stapler1);
}

}  // namespace veyra::game
