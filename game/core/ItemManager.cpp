/*
 * Applies item changes to the saved got and used flags and passes their visible and audible
 * effects to the seams. OnCreated loads the flags, so it has to come before any query. SetupItem
 * wires a pick-up whose tap starts TakePickup, which in turn calls AddItem. Bar calls depend on
 * _itemList, so SetItemList has to find the bar first; without it the flags still change and the
 * bar calls are skipped.
 */
#include "game/core/ItemManager.h"

#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/time/Routine.h"
#include "game/core/DataManager.h"
#include "game/core/FlagList.h"
#include "game/core/ItemSeams.h"

namespace veyra::game {

namespace {

constexpr const char* kItemGetClip = "itemGet";  // the sound manager's ITEM_GET
constexpr int kItemFullSentence = 3;             // "the item bar is full"

// Arguments are evaluated even when the seam is empty, and a result is dropped, so queries test
// and call their seam directly.
template <class F, class... Args>
void Call(const F& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
}

}  // namespace

ItemSeams& GetItemSeams() {
    static ItemSeams seams;
    return seams;
}

/// Every seam empty again; the services fill theirs when they register.
VEYRA_PROCESS_RESET(item_seams) { GetItemSeams() = {}; }

void ItemManager::OnCreated() {
    PersistentSingleton::OnCreated();
    _itemNum = kLastItem - kFirstItem + 1;
    getFlags_.Load(_itemNum);
    // A list of the wrong length is fixed in memory only; the next item operation writes it.
    if (useFlags_.Load(_itemNum) == 0) {
        getFlags_.Store();
        useFlags_.StoreAndSave();
    }
}

bool ItemManager::IsGet(ItemType type) const {
    return getFlags_.Get(static_cast<int>(type), "IsGet");
}

bool ItemManager::IsUse(ItemType type) const {
    return useFlags_.Get(static_cast<int>(type), "IsUse");
}

void ItemManager::AddItem(ItemType type, bool show) {
    // Tested before any effect, so a refused number causes no sound, vibration or bar change.
    if (FlagIndex(_isGetFlgs, static_cast<int>(type), kFirstItem, "AddItem") < 0) return;
    ItemSeams& seams = GetItemSeams();
    if (show && !_itemSprite) Call(seams.playSe, kItemGetClip, 1.0f);
    Call(seams.shortVibration);
    if (BarKnown()) Call(seams.barAddItem, type, show);
    getFlags_.Set(static_cast<int>(type), true, "AddItem");
    getFlags_.StoreAndSave();
}

// The flag is set before the bar is told, because barRemoveItem rebuilds the bar from the flags.
// The selection is cleared even when the number is refused.
void ItemManager::RemoveItem(ItemType type) {
    _currentItemType = ItemType::Not;
    if (!useFlags_.Set(static_cast<int>(type), true, "RemoveItem")) return;
    useFlags_.StoreAndSave();
    if (BarKnown()) Call(GetItemSeams().barRemoveItem, type);
}

void ItemManager::ChangeItem(const std::vector<ItemType>& remove, ItemType add) {
    // remove.front() below needs at least one entry.
    if (remove.empty()) {
        LogWarning("ChangeItem: nothing to use up for " + ItemTypeName(add) + "; ignored");
        return;
    }
    ItemSeams& seams = GetItemSeams();
    if (!_itemSprite) {
        Call(seams.playSe, kItemGetClip, 1.0f);
        Call(seams.showItemSprite, add);
    }
    Call(seams.shortVibration);
    getFlags_.Set(static_cast<int>(add), true, "ChangeItem");
    for (ItemType used : remove) useFlags_.Set(static_cast<int>(used), true, "ChangeItem");
    getFlags_.Store();
    useFlags_.StoreAndSave();
    _currentItemType = ItemType::Not;
    // One call is enough for several used items, since the bar is rebuilt from the flags already
    // set above.
    if (BarKnown()) Call(seams.barRemoveItem, remove.front());
}

void ItemManager::ResetItem(ItemType type) {
    if (!getFlags_.Set(static_cast<int>(type), false, "ResetItem")) return;
    useFlags_.Set(static_cast<int>(type), false, "ResetItem");
    useFlags_.Store();
    getFlags_.StoreAndSave();
}

void ItemManager::SetupItem(ItemType type, GameObject* pickup, std::function<void()> action) {
    if (!pickup) {
        LogWarning("SetupItem: no pick-up object for " + ItemTypeName(type));
        return;
    }
    ItemSeams& seams = GetItemSeams();
    pickup->SetActive(!IsGet(type));
    Call(seams.preloadPicture, GetItemFilePath(type));
    Ref<GameObject> object = pickup;
    Ref<ItemManager> self = this;
    // The handler outlives this call, so it holds Refs and gives up when the manager or the
    // pick-up is gone.
    Call(seams.addTapHandler, pickup, [self, object, type, action] {
        ItemManager* manager = self.Get();
        GameObject* target = object.Get();
        if (!manager || !target) return;
        ItemSeams& s = GetItemSeams();
        // 13 occupied slots still let the item in; 14 do not. With no count seam the bar is taken
        // to have room.
        if (s.barItemCount && s.barItemCount() >= kBarSlots) {
            Call(s.showMessage, target, kItemFullSentence);
            return;
        }
        Call(s.fadeOutPicture, target, 0.2f);
        // Outlasts the 0.2 second fade and wait, to keep a second tap from starting another
        // TakePickup before the pick-up is hidden.
        Call(s.touchBlock, 0.4f);
        // Run by the manager, which is never switched off, so closing the view in the
        // meantime cannot lose the item.
        manager->StartRoutine(manager->TakePickup(type, object, action));
    });
}

// Parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first wait.
Routine ItemManager::TakePickup(ItemType type, Ref<GameObject> pickup, std::function<void()> action) {
    co_await WaitSeconds(0.2f);
    if (GameObject* object = pickup.Get()) object->SetActive(false);
    AddItem(type, true);
    // The same clip in the same frame as AddItem's: the sound manager plays it once.
    Call(GetItemSeams().playSe, kItemGetClip, 1.0f);
    // Runs last, so action already finds the item got and its flag saved.
    if (action) action();
}

void ItemManager::SetItemList() {
    _itemList = World::Current().Find("ItemList");
}

void ItemManager::SetDefaultPosition() {
    if (BarKnown()) Call(GetItemSeams().barSetDefaultPosition);
}

void ItemManager::SetVisible(ItemType type, bool visible) {
    if (BarKnown()) Call(GetItemSeams().barSetVisible, type, visible);
}

glm::vec3 ItemManager::GetItemPosition(ItemType type) {
    const ItemSeams& seams = GetItemSeams();
    return BarKnown() && seams.barGetItemPosition ? seams.barGetItemPosition(type) : glm::vec3(0.0f);
}

void ItemManager::LoadTextures() {
    if (BarKnown()) Call(GetItemSeams().barLoadTextures);
}

}  // namespace veyra::game
