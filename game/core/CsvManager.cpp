/*
 * Fills one dictionary of tables from two sides: asynchronous loads started at creation, and
 * immediate built-in reads when a caller asks first. Whichever registers a key first stays; a load
 * callback that finds it taken destroys its own table object.
 */
#include "game/core/CsvManager.h"

#include "engine/log/Log.h"

namespace veyra::game {

void CsvManager::OnCreated() {
    PersistentSingleton::OnCreated();
    // A duplicate manager stops here, so the loads are not started twice.
    if (!IsInstance()) return;
    for (const char* key : kTableKeys) Setup(key);
}

void CsvManager::Setup(const std::string& key) {
    CsvData* table = CsvData::CreateWithPath(key);
    Ref<CsvManager> self(this);
    Ref<CsvData> tableRef(table);
    table->SetFilePath(key, [self, tableRef, key] {
        if (!self || !tableRef) return;
        if (self->_dict[key]) {
            Destroy(tableRef->gameObject());  // the built-in copy was taken meanwhile
            return;
        }
        self->_dict[key] = tableRef;
        Log("Setup called with path: " + key);
    });
}

CsvData* CsvManager::GetCsvData(const std::string& key) {
    if (auto it = _dict.find(key); it != _dict.end() && it->second) return it->second.Get();
    Log("Csvデータが初期化で追加されていない  " + key);
    CsvData* table = CsvData::CreateWithPath(key);
    table->SetFilePath("CsvData/" + key);
    _dict[key] = table;
    return table;
}

}  // namespace veyra::game
