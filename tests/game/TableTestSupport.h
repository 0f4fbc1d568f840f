#pragma once
// The shipped text tables as the game reads them: the built-in copy of a table, parsed.

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/CsvData.h"

namespace veyra::test {

/// A table object "CsvData KEY" holding the built-in copy "CsvData/KEY" (an engine must run).
inline game::CsvData* BuiltInTable(const std::string& key) {
    game::CsvData* table = GameObject::Create("CsvData " + key)->AddComponent<game::CsvData>();
    table->SetFilePath("CsvData/" + key);
    return table;
}

}  // namespace veyra::test
