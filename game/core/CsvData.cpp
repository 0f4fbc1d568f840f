/*
 * Turns comma-separated text into two lookups, one by column key and one by first cell. Both
 * `SetFilePath` forms end in `Parse`, which rebuilds the rows, both maps and the counts from
 * scratch. The immediate form parses before it returns; the other parses in a load callback, so
 * its caller must wait for `onCreated`.
 */
#include "game/core/CsvData.h"

#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/log/Log.h"
#include "game/core/CsvManager.h"

namespace veyra::game {
namespace {

// The views point into `text`, which must outlive them. "a\r\nb\n" gives "a" and "b": the pair
// counts as one break, and nothing is left after the last one.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Always returns at least one cell, so `Parse` may call `front()` on every row. "a,,b" gives "a",
// "" and "b"; "a," gives "a" and "".
CsvData::Row SplitCells(std::string_view line) {
    CsvData::Row cells;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string_view::npos; start = comma + 1)
        cells.emplace_back(line.substr(start, comma - start));
    cells.emplace_back(line.substr(start));
    return cells;
}

}  // namespace

CsvData* CsvData::CreateWithPath(const std::string& key) {
    CsvManager* manager = World::Current().FindFirst<CsvManager>(true);
    GameObject* parent = manager ? manager->gameObject() : nullptr;
    GameObject* object = nullptr;
    if (manager && !manager->tableTemplate.empty()) object = SceneLoader::Instantiate(manager->tableTemplate, parent);
    if (!object) object = GameObject::Create("", parent);
    object->name = "CsvData " + key;
    CsvData* table = object->GetComponent<CsvData>();
    // A template may already carry the component; a second one is added only when it does not.
    return table ? table : object->AddComponent<CsvData>();
}

void CsvData::SetFilePath(const std::string& path) {
    Log(path);
    auto text = AssetManager::Current().ReadBuiltinText(path);
    if (!text) {
        LogError("Built-in table not found: " + path);
        Parse("");
        return;
    }
    Parse(*text);
}

void CsvData::SetFilePath(const std::string& key, std::function<void()> onCreated) {
    Ref<CsvData> self(this);
    AssetManager::Current().LoadAsync<TextAsset>(
        key, [self, key, onCreated = std::move(onCreated)](LoadStatus status, std::shared_ptr<TextAsset> asset,
                                                            const std::string& error) {
            // Returns before `Parse`, so a failed load leaves whatever the table held before.
            if (status != LoadStatus::Succeeded || !asset) {
                LogError("Failed to load sprite from address: " + key + ". Error: " + error);
                return;
            }
            // The table can be destroyed while its load is under way, so it is tested before use.
            if (!self) return;
            self->Parse(asset->text);
            if (onCreated) onCreated();
        });
}

void CsvData::Parse(std::string_view text) {
    std::vector<std::string_view> lines = SplitLines(text);
    _keys = lines.empty() ? Row{} : SplitCells(lines.front());
    _list.clear();
    for (size_t i = 1; i < lines.size(); ++i) _list.push_back(SplitCells(lines[i]));

    const std::string name = gameObject() ? gameObject()->name : std::string("CsvData");
    _dic.clear();
    for (size_t k = 0; k < _keys.size(); ++k) {
        // Skipping short rows closes the gap: rows "1,x", "2" and "3,z" give the second column {x,
        // z}, so a column index is not always a row index.
        Row column;
        for (const Row& row : _list)
            if (row.size() > k) column.push_back(row[k]);
        if (!_dic.emplace(_keys[k], std::move(column)).second)
            LogError(name + ": duplicate column key \"" + _keys[k] + "\"; the first column keeps it");
    }
    _rowDict.clear();
    for (size_t r = 0; r < _list.size(); ++r)
        if (!_rowDict.emplace(_list[r].front(), _list[r]).second)
            LogError(name + ": duplicate first cell \"" + _list[r].front() + "\" in data row " + std::to_string(r) +
                     "; the first row keeps it");

    _widthCount = static_cast<int>(_keys.size());
    // Empty text gives 0 - 1 = -1, a header alone 0.
    _heightCount = static_cast<int>(lines.size()) - 1;
}

// The pointer leads into `_dic` and is invalid after the next `Parse`.
const CsvData::Row* CsvData::GetList(const std::string& key) const {
    auto it = _dic.find(key);
    if (it != _dic.end()) return &it->second;
    LogError("Key not found: " + key);
    return nullptr;
}

const CsvData::Row* CsvData::GetRow(const std::string& firstCell) const {
    auto it = _rowDict.find(firstCell);
    return it == _rowDict.end() ? nullptr : &it->second;
}

}  // namespace veyra::game
