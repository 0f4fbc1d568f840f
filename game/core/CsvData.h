#pragma once
/// One comma-separated text table, addressed by column key and by first cell.
///
/// Format: lines end at "\n", "\r" or "\r\n"; a break after the last line adds no row, an
/// empty line in the middle is a row with one empty cell. Cells are split at every comma:
/// no quoting, no escaping, no trimming. The first line holds the column keys.
///
/// Column keys and first cells should be unique. A repeated one keeps the first column
/// (or row) under that key, is logged, and the rest of the table still loads, so the
/// counts always describe the whole text.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace veyra::game {

class CsvData : public Component {
    VEYRA_COMPONENT(CsvData)
public:
    using Row = std::vector<std::string>;

    /// A new empty table named "CsvData " + `key`, kept under the text-table manager (so
    /// it survives scene changes), or at the scene root when there is no manager.
    static CsvData* CreateWithPath(const std::string& key);

    /// Reads the built-in text at `path` ("CsvData/Sentence") now and parses it. A missing
    /// file is logged and leaves the table empty.
    void SetFilePath(const std::string& path);
    /// Loads the table asset `key` in a later frame, parses it, then calls `onCreated` (if
    /// given). A failed load is logged, the table stays empty and `onCreated` is not called.
    void SetFilePath(const std::string& key, std::function<void()> onCreated);

    /// Replaces the contents with the parsed `text`.
    void Parse(std::string_view text);

    /// The cells of a column over the data rows (rows too short for it are skipped), or
    /// null after logging "Key not found: " and the key.
    const Row* GetList(const std::string& key) const;
    /// The whole row whose first cell is `firstCell`, or null.
    const Row* GetRow(const std::string& firstCell) const;

    const Row& Keys() const { return _keys; }
    const std::vector<Row>& Rows() const { return _list; }
    /// Number of column keys.
    int WidthCount() const { return _widthCount; }
    /// Number of lines minus one: the data rows, -1 for an empty text.
    int HeightCount() const { return _heightCount; }

private:
    Row _keys;
    std::vector<Row> _list;
    std::map<std::string, Row, std::less<>> _dic;
    std::map<std::string, Row, std::less<>> _rowDict;
    int _widthCount = 0;
    int _heightCount = -1;
};

}  // namespace veyra::game
