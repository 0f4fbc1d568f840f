#pragma once
/// The worked example of a room (scene "HelloRoom"): one wall, one view pushed over it, a
/// hotspot that hands out an item through the item manager, and a drop target the item is
/// dragged onto. CONTRIBUTING walks through it; the rooms build on the same pieces.
///
/// Each class is a component with its fields named once in `Reflect`, registered by one
/// line in CoreModule.cpp, and set from assets/scenes/HelloRoom.json.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ConditionType.h"
#include "game/core/ItemType.h"

namespace veyra::game {

/// A view over the wall: shown by `Push`, hidden again by its back button.
class HelloView : public Component {
    VEYRA_COMPONENT(HelloView)
public:
    Ref<GameObject> _backButton;

    void Push() { gameObject()->SetActive(true); }
    void Pop() { gameObject()->SetActive(false); }

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_backButton)); }
    void OnCreated() override;
};

/// A spot that a tap opens `_view` from.
class HelloHotspot : public Component {
    VEYRA_COMPONENT(HelloHotspot)
public:
    Ref<HelloView> _view;

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_view)); }
    void OnCreated() override;
};

/// An item lying in a view: shown until got; a tap takes it (ItemManager::SetupItem).
class HelloPickup : public Component {
    VEYRA_COMPONENT(HelloPickup)
public:
    ItemType _itemType = ItemType::Not;

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_itemType)); }
    void OnStarted() override;
};

/// Takes `_itemType` when it is dropped here: the item is used up, `_clip` plays, `_flag`
/// is complete and `_opened` shows (at once on a later visit).
class HelloDropTarget : public Component {
    VEYRA_COMPONENT(HelloDropTarget)
public:
    ItemType _itemType = ItemType::Not;
    std::string _clip;
    ConditionType _flag = ConditionType::Not;
    Ref<GameObject> _opened;

    /// True when `type` is the item this target takes (and then it takes it).
    bool Accept(ItemType type);

    void Reflect(FieldVisitor& f) override {
        f.Field(VEYRA_FIELD(_itemType));
        f.Field(VEYRA_FIELD(_clip));
        f.Field(VEYRA_FIELD(_flag));
        f.Field(VEYRA_FIELD(_opened));
    }
    void OnStarted() override;
};

/// The example's stand-in for the item bar: shows `_itemType` while it is got and not used;
/// dragged onto a HelloDropTarget that takes it, the item is used there; anywhere else it
/// goes back.
class HelloItemIcon : public Component, public PointerHandler {
    VEYRA_COMPONENT(HelloItemIcon)
public:
    ItemType _itemType = ItemType::Not;

    void Reflect(FieldVisitor& f) override { f.Field(VEYRA_FIELD(_itemType)); }
    void Update() override;
    bool HandlesPointerEvent(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

private:
    bool Shown() const;
    glm::vec3 home_{0.0f};
};

}  // namespace veyra::game
