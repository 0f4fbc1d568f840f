#pragma once
/// The pieces of a screw-game level: holes that know whether a bolt may go in, keys that
/// open a locked hole, and plates that leave the board once they have fallen off it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics2d/Contact2D.h"

namespace veyra::game {

/// On every hole. A hole takes a bolt while no plate lies over it and it is not locked.
class HoleStatus : public Component, public ContactHandler2D {
    VEYRA_COMPONENT(HoleStatus)
public:
    /// False while a plate covers the hole, and from the start for a locked hole (one whose
    /// picture is not opaque black).
    bool canAddBolt = true;
    /// Plates over the hole now.
    int32_t collidingObjectsCount = 0;

    void OnStarted() override;
    /// A plate came over the hole; other colliders are ignored.
    void OnContact(const Contact2D& other) override;
    /// A plate left it; once none is left the hole is usable, also a locked one.
    void OnContactEnd(const Contact2D& other) override;
};

/// On a key piece: the first collider that reaches it takes the key, and `keyTarget` opens.
class KeyPlateCollision : public Component, public ContactHandler2D {
    VEYRA_COMPONENT(KeyPlateCollision)
public:
    Ref<HoleStatus> keyTarget;

    /// Plays ITEM_GET2, hides the key and makes the target an open hole (picture
    /// "ScrewRemoverGame_screw" in black at its own size).
    void OnContact(const Contact2D& other) override;
    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(keyTarget)); }
};

/// On every plate: hides it once it has fallen below the board (local y under -1000).
class PlateRemover : public Component {
    VEYRA_COMPONENT(PlateRemover)
public:
    static constexpr float kBottom = -1000.0f;
    void Update() override;
};

}  // namespace veyra::game
