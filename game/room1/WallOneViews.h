#pragma once
/// Wall 1's wall view and the views reached from its desk that show the progress of uses
/// made elsewhere: each restores its pictures from the saved flags in `Load` and pushes the
/// views its spots name. The furniture views (`Clock1`, `Globe1`, `Sharpener1`, `BoxDesk1`)
/// open a model close-up from their `obj` picture, which stays hidden while it is open.

#include "engine/core/GameObject.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/core/ItemType.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {

/// The start wall: shown when the scene opens.
class View1 : public GameSprite {
    VEYRA_COMPONENT(View1)
public:
    Ref<GameObject> desk, window, screen, box, fish, note, bag, shoes;
    Ref<GameObject> chair, curtain, dirty, str, octopus, tape, empty, jellyfish;
    /// The stream of bubbles, shown full from the first frame.
    Ref<ParticleEmitter> bubble;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnCreated() override {}
    void OnStarted() override;
};

/// The desk side, hub of the wall.
class DeskView1 : public GameSprite {
    VEYRA_COMPONENT(DeskView1)
public:
    Ref<GameObject> desk, locker, time, board, screen;
    Ref<GameObject> paper, dirty, chair, str, lever, octopus;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// The desk top.
class Desk1 : public GameSprite {
    VEYRA_COMPONENT(Desk1)
public:
    Ref<GameObject> touch, globe, sharpener, pc, chair;
    Ref<GameObject> data, clean, str, lever, close, disp;

    void Reflect(FieldVisitor& f) override;
    void Load() override;

protected:
    void OnStarted() override;
};

/// A furniture view whose `obj` opens the close-up `_kind`; `clean`, `chair`, `handle` and
/// `empty` follow the flags where the view has them.
class FurnitureView : public GameSprite {
    VEYRA_COMPONENT(FurnitureView)
public:
    Ref<GameObject> obj, clean, chair, handle, empty;

    void Reflect(FieldVisitor& f) override;
    void Load() override;
    /// The close-up kind the object opens.
    virtual ItemType Kind() const { return ItemType::Not; }

protected:
    void OnStarted() override;
};

class Clock1 : public FurnitureView {
    VEYRA_COMPONENT(Clock1)
public:
    ItemType Kind() const override { return ItemType::WallClock3d; }
};

class Globe1 : public FurnitureView {
    VEYRA_COMPONENT(Globe1)
public:
    ItemType Kind() const override { return ItemType::Globe3d; }
};

class Sharpener1 : public FurnitureView {
    VEYRA_COMPONENT(Sharpener1)
public:
    ItemType Kind() const override { return ItemType::Sharpener3d; }
};

class BoxDesk1 : public FurnitureView {
    VEYRA_COMPONENT(BoxDesk1)
public:
    ItemType Kind() const override { return ItemType::JewelryBox; }
};

}  // namespace veyra::game
