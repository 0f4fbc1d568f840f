#pragma once
/// The text tables by key. At creation it starts loading all eight tables; a table asked
/// for before its load has arrived is read at once from its built-in copy under
/// "CsvData/", and that copy stays in use (the late arrival is dropped).

#include <array>
#include <map>
#include <string>

#include "engine/core/Registry.h"
#include "game/core/CsvData.h"
#include "game/core/PersistentSingleton.h"

namespace veyra::game {

class CsvManager : public PersistentSingleton<CsvManager> {
    VEYRA_COMPONENT(CsvManager)
public:
    /// The tables loaded at start, in load order.
    static constexpr std::array<const char*, 8> kTableKeys = {
        "Sentence", "Condition", "ItemName", "Hint", "Hint_Korean", "Hint_Simplified", "Hint_Traditional", "Hint_English",
    };
    /// Template key of the table objects (scene data); empty makes plain objects.
    std::string tableTemplate;

    /// Starts the asynchronous load of one table.
    void Setup(const std::string& key);
    /// The table of that key; loads the built-in copy now when it has not arrived yet.
    /// Never null.
    CsvData* GetCsvData(const std::string& key);

    void Reflect(FieldVisitor& f) override { f.AssetKey(VEYRA_FIELD(tableTemplate), AssetKind::Template); }

protected:
    void OnCreated() override;

private:
    std::map<std::string, Ref<CsvData>, std::less<>> _dict;
};

}  // namespace veyra::game
