// The item tables: enumerator names, slot pictures and drag sounds, from tools/data/items.tsv.
#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/ItemManager.h"

namespace veyra::game {

namespace {

/// Every named number in list order; `Not` comes before `MedicalChest`, so 0 reads "Not".
constexpr EnumName kNames[] = {
#define VEYRA_ITEM_NAME_ROW(name, number) {#name, number},
    VEYRA_ITEM_TYPES(VEYRA_ITEM_NAME_ROW)
#undef VEYRA_ITEM_NAME_ROW
};

struct ItemRow {
    ItemType type;
    const char* pictureKey;  ///< "" when the item has no slot picture
    DragSoundType sound;
    bool fallback;  ///< reaches the "undefined type" branch (logged)
};

constexpr ItemRow kItems[] = {
#define VEYRA_ITEM_ROW(name, picture, sound, fallback) {ItemType::name, picture, DragSoundType::sound, fallback},
    VEYRA_ITEM_ROWS(VEYRA_ITEM_ROW)
#undef VEYRA_ITEM_ROW
};

const ItemRow* FindItemRow(ItemType type) {
    auto it = std::find_if(std::begin(kItems), std::end(kItems), [type](const ItemRow& r) { return r.type == type; });
    return it == std::end(kItems) ? nullptr : it;
}

}  // namespace

std::string ItemTypeName(ItemType type) { return EnumToName(type); }

std::span<const EnumName> EnumNames(ItemType) { return kNames; }

std::string ItemManager::GetItemFilePath(ItemType type) {
    if (const ItemRow* row = FindItemRow(type)) return row->pictureKey;
    int v = static_cast<int>(type);
    if (v >= kFirstBonus && v <= kLastBonus) return "Coin";
    return "";
}

DragSoundType ItemManager::GetSoundType(ItemType type) {
    const ItemRow* row = FindItemRow(type);
    if (row && !row->fallback) return row->sound;
    Log("未定義のアイテムタイプの場合 " + ItemTypeName(type));
    return DragSoundType::WhiskeyGlass;
}

}  // namespace veyra::game
