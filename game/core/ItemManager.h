#pragma once
/// The item flags and the item operations of the rooms.
///
/// For every item number from 1001 to 1315 the manager keeps whether the item has been got
/// ("isGet") and whether it has been used up ("isUse"); the bar shows the items that are
/// got and not used. Every change is stored and saved at once. The bar, the close-up
/// router, sounds and the other services are reached through `GetItemSeams()`.

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/DragSoundType.h"
#include "game/core/FlagList.h"
#include "game/core/ItemType.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class ItemManager : public PersistentSingleton<ItemManager> {
    VEYRA_COMPONENT(ItemManager)
public:
    using ItemType = game::ItemType;
    static constexpr int kFirstItem = 1001;
    static constexpr int kLastItem = 1315;
    static constexpr int kFirstBonus = 1201;
    static constexpr int kLastBonus = 1210;
    static constexpr int kBarSlots = 14;

    /// False (logged) for a number outside 1001 to 1315.
    bool IsGet(ItemType type) const;
    bool IsUse(ItemType type) const;

    /// The item is got: the pick-up sound when `show` and no close-up is open, a short
    /// vibration, the bar's first free slot (and its close-up when `show`), then the got
    /// flag, stored and saved. Ignored (logged) for a number outside the flags.
    void AddItem(ItemType type, bool show);
    /// The item is used up: nothing selected, the used flag stored and saved, the slot
    /// cleared and the bar rebuilt.
    void RemoveItem(ItemType type);
    /// A combination: `remove` (at least one item) is used up and `add` is got, saved once;
    /// the close-up of `add` opens unless one is open.
    void ChangeItem(const std::vector<ItemType>& remove, ItemType add);
    /// Clears both flags of the item, stores "isUse" then "isGet" and saves.
    void ResetItem(ItemType type);
    /// Wires a room's pick-up object: shown exactly while the item is not got; a tap takes
    /// it into the bar (or, with the bar full, shows the "item full" toast), then calls
    /// `action` if given.
    void SetupItem(ItemType type, GameObject* pickup, std::function<void()> action = {});

    /// The slot picture's asset key ("Coin" for the bonus objects, "" when none).
    static std::string GetItemFilePath(ItemType type);
    /// The drag sound kind; types without one of their own are logged and get `WhiskeyGlass`.
    static DragSoundType GetSoundType(ItemType type);

    /// Finds the bar ("ItemList") of the scene that starts.
    void SetItemList();
    // Forwarded to the bar when it is known.
    void SetDefaultPosition();
    void SetVisible(ItemType type, bool visible);
    glm::vec3 GetItemPosition(ItemType type);
    void LoadTextures();

    /// The open item close-up, or none (set by the close-up router, cleared by the close-up).
    Ref<GameObject> _itemSprite;
    /// The item bar's object.
    Ref<GameObject> _itemList;
    /// The picture of the selected bar slot (set by the bar).
    Ref<GameObject> _currentSelectObject;
    int _itemNum = kLastItem - kFirstItem + 1;
    /// Index = item number - 1001.
    std::vector<bool> _isGetFlgs;
    std::vector<bool> _isUseFlgs;
    /// The item selected in the bar; `Not` when none.
    ItemType _currentItemType = ItemType::Not;

protected:
    void OnCreated() override;

private:
    Routine TakePickup(ItemType type, Ref<GameObject> pickup, std::function<void()> action);
    bool BarKnown() const { return static_cast<bool>(_itemList); }

    FlagSet getFlags_{"isGet", kFirstItem, _isGetFlgs};
    FlagSet useFlags_{"isUse", kFirstItem, _isUseFlgs};
};

}  // namespace veyra::game
