/*
 * Chooses which parts of a furniture model are visible from saved item, bonus and story flags, and
 * finds the matching picture in the room. In the two shoe close-ups `ShowParts()` can also point
 * `_image` at the chosen variant, so later zooming acts on that model. `RoomObject()` goes by what
 * is active when it is called, not by a remembered choice. `Shoes` adds a zoom step and reads its
 * state back from the model's scale.
 */
#include "game/closeups/FurnitureCloseUps.h"

#include "engine/tween/TransformTweens.h"
#include "game/closeups/DragHandles.h"
#include "game/closeups/RotateObject.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {
namespace {

void SetShown(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// --- Shoes ---

void Shoes::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(bonus));
    f.Field(VEYRA_FIELD(obj1));
    f.Field(VEYRA_FIELD(obj2));
    f.Field(VEYRA_FIELD(obj3));
    f.Field(VEYRA_FIELD(obj4));
    f.Field(VEYRA_FIELD(coin));
}

void Shoes::ShowParts() {
    const bool bonusStage = IsComplete(ConditionType::Escape);
    Ref<GameObject> variant = bonus;
    if (!bonusStage) {
        GameManager* manager = GameManager::instance();
        // Without a manager the view counts as `View1`, so `obj1` is shown. A view not listed here
        // would keep the bonus pair.
        switch (manager ? manager->_currentViewTyep : GameManager::ViewType::View1) {
            case GameManager::ViewType::View1: variant = obj1; break;
            case GameManager::ViewType::View2: variant = obj2; break;
            case GameManager::ViewType::View4: variant = obj4; break;
            case GameManager::ViewType::View3: variant = obj3; break;
        }
    }
    // Switches the unchosen variants off as well, so one left active in the template can't show
    // beside the chosen one.
    for (const Ref<GameObject>* v : {&bonus, &obj1, &obj2, &obj3, &obj4}) SetShown(*v, *v == variant);
    SetShown(coin, bonusStage && !IsGot(ItemType::CoinShoes2));
    if (variant) _image = variant;
}

void Shoes::OnViewerRow(const std::string& row, RotateObject&, int) {
    // The 5000 limit lies between the size that back returns to (4444) and the zoomed one (14444),
    // so a second tap while zoomed does nothing.
    if (row != "shoes_touch" || !_image || _image->transform().LocalScale().x >= 5000.0f) return;
    if (RotateObject* viewer = _image->GetComponent<RotateObject>()) viewer->rotateSpeed = 0.0f;
    RotateObject::Block(1.0f);
    FadeInVignette();
    Zoom(_image.Get(), {kZoomScale, {90, -180, 0}, glm::vec3(-10, -490, -450)});
}

void Shoes::TouchClose() {
    // This is an exact match with the zoom target: at 14444 back only zooms out, while a scale in
    // between, say 9000, takes the ordinary close.
    if (!_image || _image->transform().LocalScale().y != kZoomScale) return CloseUpClass::TouchClose();
    // Zoomed: back zooms out, and the close-up stays open.
    if (RotateObject* viewer = _image->GetComponent<RotateObject>()) viewer->rotateSpeed = 2.0f;
    RotateObject::Block(1.0f);
    Zoom(_image.Get(), {4444.0f, {12, -128, 16}, glm::vec3(0, 0, -555)});
    if (Vignette)
        if (ActionManager* actions = ActionManager::instance()) actions->FadeOut(Vignette.Get(), 1.0f);
}

GameObject* Shoes::RoomObject() const {
    const std::pair<const Ref<GameObject>*, const char*> walls[] = {
        {&obj1, "View1"}, {&obj2, "View2"}, {&obj3, "View3"}, {&obj4, "View4"}};
    // The bonus pair isn't among the four, so when it is shown the result is null;
    // `BonusRoomObject()` answers for that stage.
    for (auto [variant, wall] : walls)
        if (*variant && (*variant)->ActiveSelf()) return RoomPicture(wall, "shoes");
    return nullptr;
}

std::optional<BonusStageHook> Shoes::BonusRoomObject() const {
    if (!IsComplete(ConditionType::Escape)) return std::nullopt;
    return BonusStageHook{&BonusStageSeams::showWall7Shoes, "View15.shoes shown"};
}

// --- Clock3d, Globe3d, Fish3d ---

void Clock3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(battery));
}
void Clock3d::ShowParts() { SetShown(battery, !IsGot(ItemType::BatteryClock1)); }

void Globe3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(item));
}
void Globe3d::ShowParts() { SetShown(item, !IsGot(ItemType::Zipper1)); }

void Fish3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(coin));
}
void Fish3d::ShowParts() {
    BonusManager* bonus = BonusManager::instance();
    SetShown(coin, !(bonus && bonus->IsGet(BonusManager::BonusType::Fish)));
}

// --- SchoolShoes3d ---

void SchoolShoes3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(obj1));
    f.Field(VEYRA_FIELD(obj2));
    f.Field(VEYRA_FIELD(item));
}

void SchoolShoes3d::ShowParts() {
    // The blackboard still shows its first pair: these are the second.
    GameObject* first = RoomPicture("BlackBoardView2", "shoes");
    const bool fromSecond = first && first->ActiveSelf();
    SetShown(obj1, fromSecond);
    SetShown(obj2, !fromSecond);
    if (!fromSecond && obj2) _image = obj2;
    SetShown(item, !IsGot(ItemType::BatteryShoes1));
}

GameObject* SchoolShoes3d::RoomObject() const {
    // An active first picture means the second pair is the one in the close-up; otherwise the
    // first is the picture to bring back. The result is null if the picture isn't found.
    GameObject* first = RoomPicture("BlackBoardView2", "shoes");
    return first && first->ActiveSelf() ? RoomPicture("BlackBoardView2", "shoes2") : first;
}

// --- EnglishBook3d ---

void EnglishBook3d::Reflect(FieldVisitor& f) {
    CloseUpClass::Reflect(f);
    f.Field(VEYRA_FIELD(obj), Binding::Optional);
}

void EnglishBook3d::ShowParts() {
    // The card turns only after both items are used; with just one of them the handle stays
    // disabled.
    if (Art3DRotator* handle = _image ? _image->GetComponentInChildren<Art3DRotator>(true) : nullptr)
        handle->SetEnabled(IsUsed(ItemType::Fude1) && IsUsed(ItemType::Ink1));
}

bool EnglishBook3d::CanMix() {
    const ItemType selected = SelectedItem();
    return selected == ItemType::Lever1 || selected == ItemType::PencilBroken1;
}

void EnglishBook3d::OnDestroy() {
    CloseUpClass::OnDestroy();
    // The desk showed its empty place while the book was open.
    GameObject* empty = RoomPicture("ShujiDesk2", "empty");
    // Skipped when the desk picture is itself being destroyed, as when the room goes down together
    // with the book.
    if (empty && !empty->IsDestroying()) empty->SetActive(false);
}

}  // namespace veyra::game
