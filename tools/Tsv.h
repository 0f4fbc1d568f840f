#pragma once
// The data lists of tools/data are tab-separated; the generators split their lines here.

#include <string>
#include <vector>

namespace veyra::tools {

/// The cells of one line, split at every tab (no quoting; an empty cell is still a cell).
inline std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

}  // namespace veyra::tools
