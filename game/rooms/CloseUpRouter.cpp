/*
 * Opens one close-up at a time for an item type, choosing its class and touch sound from a fixed
 * table. `ShowItemSprite` takes a request only when the item manager holds no close-up and none is
 * loading, then passes creation two callbacks, one for a finished view and one for a failed load.
 * Two pieces of state keep that rule: `g_pending` covers the time from request to callback, and
 * the manager's `_itemSprite` covers the time after it.
 */
#include "game/rooms/CloseUpRouter.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/Common.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/rooms/ItemSprite.h"

namespace veyra::game {
namespace {

// True from an accepted request until its `created` or `failed` callback runs. Both must clear it,
// or every later `ShowItemSprite` returns early.
bool g_pending = false;

ItemManager* Items() {
    return World::Current().FindFirst<ItemManager>(true);
}

// Null in three cases: no manager, no open object, or an object without an `ItemSprite` component.
ItemSprite* OpenCloseUp() {
    ItemManager* items = Items();
    GameObject* open = items ? items->_itemSprite.Get() : nullptr;
    return open ? open->GetComponent<ItemSprite>() : nullptr;
}

}  // namespace

// Built on the first call and kept for the life of the process, so the row pointers from
// `RouteFor` stay valid. One class may serve several rows: `Remocon3d` opens for 98 and 1007 with
// different sounds.
const std::vector<CloseUpRouter::Route>& CloseUpRouter::Routes() {
    static const std::vector<Route> routes = {
        {{0, 99}, "MedicalChestItem", "MedicalChest3dObjPrefab", "Shaker_lid_touch_cancel"},
        {{4}, "Clock3d2", "18.30_Item", "Wine_bottle_touch_cancel"},
        {{18, 105}, "PictureStand", "18.19_Item", "Tea_pack_touch_cancel"},
        {{25}, "Boots3D", "BootsPrefab", "Tea_pack_touch_cancel"},
        {{32}, "SilverKey3d1", "SilverKey3dPrefab", "key_touch_begin"},
        {{33}, "SilverKey3d2", "SilverKey3dPrefab2", "key_touch_begin"},
        {{34}, "SilverKey3d3", "SilverKey3dPrefab3", "key_touch_begin"},
        {{35}, "SilverKey3d4", "SilverKey3dPrefab4", "key_touch_begin"},
        {{46}, "SilverKey3d8", "SilverKey3dPrefab8", "key_touch_begin"},
        {{51}, "CoffieMill3d", "3dCoffieMill", ""},
        {{57}, "Suitcase3d", "18.11_Item", "glue_touch_begin"},
        {{60}, "Clock3d", "18.05_Item", "Wine_bottle_touch_cancel"},
        {{63}, "Suitcase3d2", "18.28_Item", "glue_touch_begin"},
        {{73}, "Fish3d", "18.25_Item", "Tea_pack_touch_cancel"},
        {{78, 104}, "Shoes", "18.13_Item", "Whiskey_glass_touch_cancel"},
        {{81, 114}, "JewelryBox", "18.12_Item", "Wine_bottle_touch_cancel"},
        {{82}, "Typewriter3d", "3dTypewriter", "Wine_bottle_touch_cancel"},
        {{85}, "SilverKeyBox8", "SilverKeyBoxPrefab8", "key_touch_begin"},
        {{88}, "SilverKey13d3", "SilverKey3dPrefab13", "key_touch_begin"},
        {{90}, "SilverKeyChest3d16", "SilverKeyChest16Prefab", "key_touch_begin"},
        {{91}, "SilverKeyBox16", "SilverKeyBox16Prefab", "key_touch_begin"},
        {{95}, "Boots3D3", "BootsPrefab3", "Tea_pack_touch_cancel"},
        {{98}, "Remocon3d", "Remocon3dPrefab", "Burning_match_stick_touch_cancel"},
        {{107}, "SilverKeyBook3d3", "SilverKeyBook3d3", "key_touch_begin"},
        {{109, 1011, 1013}, "Light3D", "Light3dPrefab", ""},
        {{110, 1024, 1025}, "Lipstick", "LipStickPrefab", "Tea_pack_touch_cancel"},
        {{111}, "Trumpet3d", "18.06_Item", "Wine_bottle_touch_cancel"},
        {{113}, "Sharpener3d", "18.08_Item", ""},
        {{116}, "Globe3d", "18.16_Item", "Wine_bottle_touch_cancel"},
        {{118}, "PenCase3d", "18.01_Item", "Tea_pack_touch_cancel"},
        {{119}, "SchoolShoes3d", "18.04_Item", "Whiskey_glass_touch_cancel"},
        {{120}, "SchoolBag3d", "18.09_Item", "Whiskey_glass_touch_cancel"},
        {{121}, "SchoolBag3d3", "18.09_Item 3", "Whiskey_glass_touch_cancel"},
        {{122}, "BookCard3d", "18.27_Item", "Tea_pack_touch_cancel"},
        {{123}, "Pouch3d", "18.24_Item", "Tea_pack_touch_cancel"},
        {{124}, "Paper3d", "18.26_Item", SoundManager::PAPER},
        {{125}, "SilverKey3d7", "18.29_Item", "key_touch_begin"},
        {{126}, "EnglishBook3d", "18.21_Item", ""},
        {{1001}, "Cleaner3d", "18.18_Item", ""},
        {{1007}, "Remocon3d", "Remocon3dPrefab", "Whiskey_glass_touch_cancel"},
        {{1019}, "MusicNote", "MusicNotePrefab", ""},
        {{1020}, "Stapler", "StaplerPrefab", ""},
        {{1022}, "Tape", "TapePrefab", ""},
        {{1034}, "Memo3d", "18.15_Item", ""},
        {{1036}, "Wallet3d", "WalletPrefab", ""},
        {{1038}, "StudentCard3d", "18.17_Item", ""},
        {{1060}, "RemoconScreen", "RemoconScreenPrefab", ""},
        {{1066}, "Picture", "PicturePrefab", ""},
        {{1070}, "Juice", "JuicePrefab", ""},
        {{1072}, "RemoconAircon", "RemoconAirconPrefab", ""},
        {{1152, 1153}, "DriverTR", "DriverTR", ""},
    };
    return routes;
}

// Returns the first row that lists the type, so a type added to two rows would use the upper one.
// For example, 1013 finds the `Light3D` row, while 5 is in no row and gives null.
const CloseUpRouter::Route* CloseUpRouter::RouteFor(ItemType type) {
    const int v = static_cast<int>(type);
    for (const Route& route : Routes())
        if (std::find(route.types.begin(), route.types.end(), v) != route.types.end()) return &route;
    return nullptr;
}

bool CloseUpRouter::Pending() {
    return g_pending;
}
void CloseUpRouter::ResetForTests() {
    g_pending = false;
}

void CloseUpRouter::ShowItemSprite(ItemType type) {
    ItemManager* items = Items();
    if (!items || items->_itemSprite) return;
    // A close-up whose template is still on its way counts as open: a second request in
    // that gap would open a second one.
    if (g_pending) return;
    // Set before `OnOpening` runs, so a hook that itself asks for a close-up is turned away.
    g_pending = true;
    Common::TouchBlockWithTime(0.2f);
    items->_itemSprite.Reset();
    Log("itemType " + ItemTypeName(type));
    if (OnOpening()) OnOpening()(type);

    // Captures just the type and looks the manager up again, since the view may arrive later than
    // the request. The flag is cleared before the null checks, so an early return does not block
    // later requests.
    auto created = [type](GameObject* view) {
        g_pending = false;
        ItemManager* manager = Items();
        ItemSprite* closeUp = view ? view->GetComponent<ItemSprite>() : nullptr;
        if (!manager || !closeUp) return;
        // The manager's reference and the type are stored before `Show`, so
        // `GetCurrentItemSpriteType` already answers with this type while `Show` runs.
        manager->_itemSprite = view;
        closeUp->_itemType = type;
        closeUp->Show();
    };
    auto failed = [type] {
        g_pending = false;
        if (OnGone()) OnGone()(type);
    };

    const Route* route = RouteFor(type);
    if (!route) {
        Log("画像なし ");
        ItemSprite::CreateWithItemType(type, created, failed);
        return;
    }
    // An empty string starts with its terminator, so rows with "" play nothing here.
    if (*route->touchSound)
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(route->touchSound, 1.0f);
    if (const CloseUpClasses::Create* create = CloseUpClasses::Find(route->className)) {
        (*create)(type, created, failed);
        return;
    }
    Log(std::string("close-up class ") + route->className + " not built yet: flat close-up");
    ItemSprite::CreateWithItemType(type, created, failed);
}

// A single slot returned by reference: assigning a new function replaces the earlier one.
std::function<void(ItemType)>& CloseUpRouter::OnGone() {
    static std::function<void(ItemType)> onGone;
    return onGone;
}

std::function<void(ItemType)>& CloseUpRouter::OnOpening() {
    static std::function<void(ItemType)> onOpening;
    return onOpening;
}

// While a template is still loading there is no `_itemSprite` yet, so this closes nothing and the
// close-up still opens.
void CloseUpRouter::CloseItemSprite() {
    if (ItemSprite* closeUp = OpenCloseUp()) closeUp->TouchClose();
}

// Also gives `Not` while a close-up is loading; `Pending` tells that state from having none.
ItemType CloseUpRouter::GetCurrentItemSpriteType() {
    ItemSprite* closeUp = OpenCloseUp();
    return closeUp ? closeUp->_itemType : ItemType::Not;
}

// The flag belongs to the process, not to a scene; left true by a load that was cut short, it
// would stop every later close-up.
VEYRA_PROCESS_RESET(close_up_pending) {
    CloseUpRouter::ResetForTests();
}

}  // namespace veyra::game
