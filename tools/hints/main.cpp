// Writes the five hint tables from one list, so that a hint is one row edited once:
//   veyra_hints <output folder> <hints.tsv>
// The list is tab-separated; its header names the columns conditionId, conditionKey,
// fileName, then one column per language (Japanese, English, Simplified, Traditional,
// Korean). Output: <folder>/Hint.csv, Hint_English.csv, Hint_Simplified.csv,
// Hint_Traditional.csv and Hint_Korean.csv, each "conditionId,conditionKey,text,fileName"
// with the rows in list order. The tables are split at every comma and know no quoting, so
// a text's "," is written as "#" and its '"' as "*" (the hint window turns them back); "%"
// stays the blank line it means. A text may not hold "#" or "*" of its own, nor may the
// other cells hold a comma. A file is rewritten only when its bytes change. A malformed row
// stops the build with its line.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/Tsv.h"
#include "tools/WriteIfChanged.h"

namespace fs = std::filesystem;

namespace {

using veyra::tools::SplitTabs;

struct BadRow : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Language {
    const char* column;
    const char* table;
};

constexpr Language kLanguages[] = {{"Japanese", "Hint"},
                                   {"English", "Hint_English"},
                                   {"Simplified", "Hint_Simplified"},
                                   {"Traditional", "Hint_Traditional"},
                                   {"Korean", "Hint_Korean"}};
constexpr const char* kFixed[] = {"conditionId", "conditionKey", "fileName"};

std::string TableText(const std::string& text, const std::string& where) {
    std::string out;
    for (char c : text) {
        if (c == '#' || c == '*') throw BadRow(where + ": \"" + c + "\" is markup; write \",\" or '\"'");
        out += c == ',' ? '#' : c == '"' ? '*' : c;
    }
    return out;
}

int Run(const fs::path& folder, const fs::path& list) {
    std::ifstream in(list, std::ios::binary);
    if (!in) throw BadRow(list.string() + ": can't read");
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> header = SplitTabs(line);
    auto columnOf = [&](const std::string& name) {
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return i;
        throw BadRow(list.string() + ":1: no column \"" + name + "\"");
    };
    size_t fixed[3];
    for (size_t i = 0; i < 3; ++i) fixed[i] = columnOf(kFixed[i]);
    size_t text[std::size(kLanguages)];
    for (size_t i = 0; i < std::size(kLanguages); ++i) text[i] = columnOf(kLanguages[i].column);

    std::vector<std::string> tables(std::size(kLanguages), "conditionId,conditionKey,text,fileName\n");
    int rows = 0;
    for (int n = 2; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '/') continue;  // blank lines and "//" remarks
        const std::string where = list.string() + ":" + std::to_string(n);
        const std::vector<std::string> cells = SplitTabs(line);
        if (cells.size() != header.size())
            throw BadRow(where + ": " + std::to_string(cells.size()) + " cells, the header has " +
                         std::to_string(header.size()));
        for (size_t f : fixed)
            if (cells[f].find(',') != std::string::npos) throw BadRow(where + ": a comma in " + header[f]);
        for (size_t i = 0; i < std::size(kLanguages); ++i)
            tables[i] += cells[fixed[0]] + "," + cells[fixed[1]] + "," +
                         TableText(cells[text[i]], where + " (" + kLanguages[i].column + ")") + "," + cells[fixed[2]] +
                         "\n";
        ++rows;
    }
    fs::create_directories(folder);
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const fs::path path = folder / (std::string(kLanguages[i].table) + ".csv");
        if (!veyra::tools::WriteIfChanged(path, tables[i])) throw BadRow(path.string() + ": can't write");
    }
    std::cout << "veyra_hints: " << rows << " hints in five languages\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: veyra_hints <output folder> <hints.tsv>\n";
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "veyra_hints: " << e.what() << "\n";
        return 1;
    }
}
