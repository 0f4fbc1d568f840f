#pragma once
/// The first room's three containers that open with a code: the pen case (five dials), the
/// second school bag (five dials) and the school bag (nine keys).
///
/// Each template holds the container twice: `close` (the close-up's `_image` at rest) and
/// `open`, an inactive sibling. A right code whose prerequisite holds completes the
/// container's flag; then the clasp `rotate` lifts and turns, `close` returns to rest and
/// "fasner" swaps in `open`, which offers its pick-up. Once the flag is complete a new
/// opening starts with `open` as `_image`; the pick-up shows until its item is got. The room
/// picture of the container is shown again when the close-up is destroyed.
///
/// The zoom to the lock is the viewer's row of the container's clasp ("pen_case_key",
/// "bag_lock3", "bag_lock"); the dials and keys feed the lock through the viewer's rows.

#include <string>

#include "game/closeups/CloseUpClass.h"
#include "game/closeups/CloseupLockBase.h"

namespace veyra {
class Player;
}

namespace veyra::game {

/// The part the three share: the two models, the clasp, the pick-up and the lock.
class ContainerCloseUp : public CloseUpClass, public CloseupLockBase {
public:
    Ref<GameObject> close, open, rotate;

    /// `answerRow`: the row of the level's answer file the lock opens with.
    ContainerCloseUp(LockSettings settings, std::string answerRow);

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void Update() override;
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

    /// `solve` for the open container `lock` (its class name): the answer entered by taps on
    /// the dials or keys, from what the entry holds now. Throws a PlayError when that
    /// container is not open.
    static void Solve(Player& player, const std::string& lock);

protected:
    /// The name of the dial `n` (from 0) or of the key of value `n`.
    virtual std::string ControlName(int n) const = 0;
    /// The pick-up part and the item it gives.
    virtual GameObject* PickUpPart() const = 0;
    virtual ItemType PickUpItem() const = 0;
    /// The clasp row's name, the object it zooms and where to.
    virtual const char* ZoomRow() const = 0;
    virtual GameObject* ZoomObject() const { return _image.Get(); }
    virtual ZoomTarget LockZoom() const = 0;

    void ShowParts() override;
    /// Runs `step` `secondsAfterSuccess` after the success (the opening starts 0.5 s after
    /// it), as a routine of the close-up: nothing runs once it is closed.
    void At(float secondsAfterSuccess, std::function<void()> step);
    /// `close` back to its rest turn and scale 1511 at `position`, in 1 s.
    void CloseBackToRest(glm::vec3 position);
    /// "fasner", and `open` in place of `close`.
    void SwapInOpen();

private:
    std::string answerRow_;
};

class PenCase3d : public ContainerCloseUp {
    VEYRA_CLOSEUP(PenCase3d, "18.01_Item")
public:
    Ref<GameObject> pencil;
    PenCase3d();
    void Reflect(FieldVisitor& f) override;

protected:
    std::string ControlName(int n) const override { return "gold" + std::to_string(n + 1); }
    GameObject* PickUpPart() const override { return pencil.Get(); }
    ItemType PickUpItem() const override { return ItemType::PencilBroken1; }
    const char* ZoomRow() const override { return "pen_case_key"; }
    ZoomTarget LockZoom() const override { return {14444.0f, {0, 90, 0}, glm::vec3(-2120, 540, -500)}; }
    GameObject* RoomObject() const override { return RoomPicture("View3", "pen_case"); }
    void StartOpening() override;
};

class SchoolBag3d3 : public ContainerCloseUp {
    VEYRA_CLOSEUP(SchoolBag3d3, "18.09_Item 3")
public:
    Ref<GameObject> item;
    SchoolBag3d3();
    void Reflect(FieldVisitor& f) override;

protected:
    std::string ControlName(int n) const override { return "bag_gold" + std::to_string(n + 1); }
    GameObject* PickUpPart() const override { return item.Get(); }
    ItemType PickUpItem() const override { return ItemType::Wallet1; }
    const char* ZoomRow() const override { return "bag_lock3"; }
    ZoomTarget LockZoom() const override { return {66666.0f, {0, 180, 0}, glm::vec3(92, -1452, 2000)}; }
    GameObject* RoomObject() const override { return RoomPicture("View3", "bag"); }
    void StartOpening() override;
};

class SchoolBag3d : public ContainerCloseUp {
    VEYRA_CLOSEUP(SchoolBag3d, "18.09_Item")
public:
    Ref<GameObject> item;
    SchoolBag3d();
    void Reflect(FieldVisitor& f) override;

protected:
    std::string ControlName(int n) const override { return "key" + std::to_string(n) + "_3"; }
    GameObject* PickUpPart() const override { return item.Get(); }
    ItemType PickUpItem() const override { return ItemType::MinusDriver1; }
    const char* ZoomRow() const override { return "bag_lock"; }
    /// The bag zooms its closed model, not `_image`.
    GameObject* ZoomObject() const override { return close.Get(); }
    ZoomTarget LockZoom() const override { return {27777.0f, {90, 0, 180}, glm::vec3(81, 706, 0)}; }
    /// Wall 1's bag when opened from wall 1, else wall 3's.
    GameObject* RoomObject() const override;
    void StartOpening() override;
};

}  // namespace veyra::game
