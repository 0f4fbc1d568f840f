#pragma once
/// The four-dial suitcases: `Suitcase3d` in the first room's locker (the sheet music got
/// opens it and is used up; the stapler inside) and, on the same frame, `Suitcase3d2` of the
/// bonus stage (needs nothing; a bonus coin inside).
///
/// Once solved the lid opens on the first tap of the body or the lock; nothing of the lid or
/// the entry is saved.

#include "engine/render3d/BoxCollider.h"
#include "game/closeups/CloseUpClass.h"
#include "game/closeups/CloseupLockBase.h"

namespace veyra::game {

/// What sets the two suitcases apart.
struct SuitcaseKind {
    const char* lock;  ///< the row of the answer file
    LockSettings settings;
    ItemType insideGot;      ///< the thing inside is shown unless this item is got...
    int insideBonus;         ///< ...or (when not 0) this bonus object is found
    const char* bodyPart;    ///< the viewer's row of the case body
    const char* lockPart;    ///< the viewer's row of the lock
    const char* insidePart;  ///< the viewer's row of the thing inside (empty: a row of its own)
};

class SuitcaseBase : public CloseUpClass, public CloseupLockBase {
public:
    explicit SuitcaseBase(SuitcaseKind kind);
    /// Names of the rows: the body and the lock part.
    const char* BodyPart() const { return kind_.bodyPart; }

    Ref<GameObject> up, down, up_part;
    Ref<GameObject> suitcase1, suitcase2, suitcase3, suitcase4;
    Ref<GameObject> suitcase_item, Open;
    Ref<BoxCollider> itemCollider, suitcaseCollider;
    glm::vec4 blinn1FadeMaterial{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 blinn138FadeMaterial{0.6f, 0.4f, 0.25f, 1.0f};
    glm::vec4 blinnGlueFadeMaterial{0.9f, 0.9f, 0.9f, 1.0f};

    /// The lid turns open; the thing inside can be tapped 1 s later.
    void OpenAction();
    /// A fade-out of the case that the template may offer; nothing in the game calls it.
    void AddItem();
    /// The lid is open (the thing inside answers taps).
    bool ItemReachable() const { return itemCollider && itemCollider->Enabled(); }

    /// The viewer's rows: the body opens the lid; the lock zooms to the dials while locked
    /// and opens the lid once solved; the thing inside is taken.
    void OnViewerRow(const std::string& row, RotateObject& part, int index) override;

    void Reflect(FieldVisitor& f) override;
    void Update() override;

protected:
    void ShowParts() override;
    void StartOpening() override;
    /// The thing inside taken into the bar (or the bonus coin found).
    virtual void TakeInside(RotateObject& part) = 0;

private:
    SuitcaseKind kind_;
};

class Suitcase3d : public SuitcaseBase {
    VEYRA_CLOSEUP(Suitcase3d, "18.11_Item")
public:
    Suitcase3d();

    Ref<GameObject> parts1, parts2, parts3, parts4, parts5, parts6, parts7, parts8, parts9;
    /// The stapler's nine pieces.
    std::vector<GameObject*> StaplerParts() const;

    void Reflect(FieldVisitor& f) override;

protected:
    GameObject* RoomObject() const override;
    void TakeInside(RotateObject& part) override;
};

}  // namespace veyra::game
