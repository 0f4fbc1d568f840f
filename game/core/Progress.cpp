/*
 * Fetches the manager anew on every call and tests it before use, so no pointer is kept from one
 * scene to the next and a missing manager simply gives the empty answer.
 */
#include "game/core/Progress.h"

#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game {

ItemType SelectedItem() {
    ItemManager* items = ItemManager::instance();
    return items ? items->_currentItemType : ItemType::Not;
}

bool IsGot(ItemType type) {
    ItemManager* items = ItemManager::instance();
    return items && items->IsGet(type);
}

bool IsUsed(ItemType type) {
    ItemManager* items = ItemManager::instance();
    return items && items->IsUse(type);
}

bool IsComplete(ConditionType type) {
    ConditionManager* conditions = ConditionManager::instance();
    return conditions && conditions->IsComplate(type);
}

}  // namespace veyra::game
