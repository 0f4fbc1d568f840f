#pragma once
/// The item bar: 14 slots showing the items that are got and not yet used, the selection,
/// and the hint and menu buttons.
///
/// The bar keeps no inventory of its own: `ItemManager`'s flags are the truth. A slot's
/// name is its state: the enumerator name of the item it holds ("Chair1"), or "0" when
/// empty. Empty slots are inactive and always the last ones. A slot's frame alpha is the
/// selection mark: 0.3 when not selected, exactly 1 when selected.
///
/// The bar answers the item manager through the bar entries of `GetItemSeams()`, which
/// it fills when it is created.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/ItemType.h"

namespace veyra::game {

class ItemList : public Component {
    VEYRA_COMPONENT(ItemList)
public:
    static constexpr int kFirstShown = 1001;
    /// Numbers above this are never shown by a rebuild.
    static constexpr int kLastShown = 1151;
    static constexpr const char* kFramePicture = "itemlist_button";
    static constexpr const char* kBlankPicture = "white";
    static constexpr float kUnselectedAlpha = 0.3f;

    /// The slots, in bar order.
    std::vector<Ref<GameObject>> _itemObjects;
    /// The part of the bar the letterbox hides with the bar's buttons.
    Ref<GameObject> itemList;
    Ref<GameObject> _menuButton, _menuSprite, _memoButton, _hintButton;
    Ref<GameObject> BonusFindText, BonusCountText;
    /// A slot is being dragged; taps on slots are ignored meanwhile.
    bool _isMoving = false;

    /// The live bar of the loaded scene, or null.
    static ItemList* Current();

    /// Empties every slot and refills them from the flags in ascending item number.
    void SetupItemList();
    /// Puts the item into the first empty slot (nothing if it is already there or the bar
    /// is full); with `show`, opens its close-up unless one is open.
    void AddItem(ItemType type, bool show);
    /// Empties the item's slot, then rebuilds.
    void RemoveItem(ItemType type);
    void Reset();
    void SetVisible(ItemType type, bool visible);
    void SetVisibleAll(bool visible);
    /// The world position of the item's slot; without one, the screen centre for close-up
    /// kinds below 100, else the menu button's position.
    glm::vec3 GetItemPosition(ItemType type) const;
    /// Slots not named "0" (hidden ones count).
    int GetCurrentItemCount() const;
    void LoadTextures();
    void SelectButton(GameObject* slot);
    void TouchItemButton(GameObject* slot);
    void TouchHintButton();
    void TouchMenuButton();
    /// Every slot's drag records its rest position.
    void SetDefaultPosition();

    /// The icon size of a picture of native size `native`.
    static glm::vec2 IconSize(glm::vec2 native);
    /// The item of a slot name, without regard to case; `Not` for "0" or an unknown name.
    static ItemType ParseSlotName(const std::string& name);
    /// The picture key a slot reloads for an item whose picture key is `pictureKey`
    /// ("Teapot" becomes "Teapot_item").
    static std::string SlotPictureKey(const std::string& pictureKey);

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroy() override;

private:
    GameObject* SlotOf(ItemType type) const;
    static GameObject* ImageOf(GameObject* slot);
    static bool IsSelected(GameObject* slot);
    static void SetFrameAlpha(GameObject* slot, float alpha);
    void OnPictureLoaded(GameObject* slot, ItemType type, bool loaded);
};

}  // namespace veyra::game
