/*
 * Turns the text layout of a twelve-cell piece puzzle into an object tree and refuses layouts that
 * break its rules. The registered expander hands a JSON document to Parse, which fills the cells
 * and then plays the listed solution on a copy, using Links and Reach to judge a move and Solved
 * to judge the end. Only a layout that passes goes on to ToTemplate, which places cells and pieces
 * with CellAt. Cell numbers start at 1 but the array behind them at 0, hence the repeated `- 1`.
 */
#include "game/minigames/chess/ChessLevel.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/AssetManager.h"

namespace veyra::game {
namespace {

using nlohmann::json;

json Vec(float x, float y) {
    return json::array({x, y});
}

json PieceColour(char c) {
    if (c == 'G') return json::array({0, 1, 0, 1});
    if (c == 'R') return json::array({1, 0, 0, 1});
    return json::array({1, 1, 1, 1});
}

}  // namespace

// Numbers run row by row, so a - 1 and a + 1 are neighbours unless `a` starts or ends a row: 5 has
// no left link although 4 exists. A cross-row link is listed from both ends, because Reach follows
// links one way: 6 gives 5, 7, 2 and 2 gives 1, 3, 6.
std::vector<int> ChessLevel::Links(int a) {
    std::vector<int> out;
    if ((a - 1) % 4 != 0) out.push_back(a - 1);
    if (a % 4 != 0) out.push_back(a + 1);
    if (a == 6 || a == 11) out.push_back(a - 4);
    if (a == 2 || a == 7) out.push_back(a + 4);
    return out;
}

// Flood fill with `open` as the stack of cells whose links are still to be followed. With rows "G
// R G R", ". W . .", "R G R G", cell 6 adds 5 and 7, then 7 adds 8. The result is in order of
// discovery, and `cell` must be 1 to 12 because it is used as an index unchecked.
std::vector<int> ChessLevel::Reach(int cell) const {
    std::vector<int> seen, open{cell};
    while (!open.empty()) {
        int a = open.back();
        open.pop_back();
        // The search in `seen` is what ends the loop: two linked empty cells would otherwise push
        // each other forever.
        for (int b : Links(a))
            if (cells[b - 1] == '.' && std::find(seen.begin(), seen.end(), b) == seen.end()) {
                seen.push_back(b);
                open.push_back(b);
            }
    }
    if (cells[cell - 1] == 'W') std::erase_if(seen, [](int b) { return b < 5 || b > 8; });
    return seen;
}

// Parse admits exactly four pieces of each goal colour, so on a solved board none of them is left
// in the middle row.
bool ChessLevel::Solved() const {
    auto row = [&](int first, char c) {
        return std::all_of(cells.begin() + first, cells.begin() + first + 4, [c](char x) { return x == c; });
    };
    return (row(0, 'G') && row(8, 'R')) || (row(0, 'R') && row(8, 'G'));
}

// Centres lie evenly around the origin with y growing upwards: cell 1 is at (-195, 150), cell 7
// (row 1, column 2) at (65, 0) and cell 12 at (195, -150).
std::pair<float, float> ChessLevel::CellAt(int cell) {
    const int row = (cell - 1) / 4, column = (cell - 1) % 4;
    return {(static_cast<float>(column) - 1.5f) * kStepX, (1.0f - static_cast<float>(row)) * kStepY};
}

std::optional<ChessLevel> ChessLevel::Parse(const json& doc, const std::string& name, std::string& error) {
    auto fail = [&](std::string why) -> std::optional<ChessLevel> {
        error = std::move(why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("a layout is a JSON object");
    ChessLevel level;
    level.name = name;
    const json rows = doc.value("rows", json::array());
    if (!rows.is_array() || rows.size() != 3) return fail("\"rows\" holds the three rows");
    int n = 0;
    for (const json& row : rows) {
        if (!row.is_string()) return fail("a row is a text");
        std::istringstream in(row.get<std::string>());
        std::string token;
        int count = 0;
        while (in >> token) {
            if (token.size() != 1 || std::string(".GWR").find(token[0]) == std::string::npos)
                return fail("\"" + token + "\" is not a cell (., G, W or R)");
            // A row that is too long is refused only after its last token, so `n` can pass 12 here
            // and this bound keeps the write inside the array.
            if (n < kCells) level.cells[n] = token[0];
            ++n;
            ++count;
        }
        if (count != 4) return fail("a row holds four cells");
    }
    if (std::count(level.cells.begin(), level.cells.end(), 'G') != 4 ||
        std::count(level.cells.begin(), level.cells.end(), 'R') != 4)
        return fail("a layout holds four green and four red pieces");
    if (level.Solved()) return fail("the layout is solved before a move");
    // Moves are played on a copy so that `level` keeps the starting position. A missing solution
    // is refused too: nothing is played, and the unsolved start fails the last check.
    ChessLevel play = level;
    for (const json& m : doc.value("solution", json::array())) {
        if (!m.is_array() || m.size() != 2 || !m[0].is_number_integer() || !m[1].is_number_integer())
            return fail("a move is [from, to]");
        const int from = m[0].get<int>(), to = m[1].get<int>();
        // The range tests must come before the lookup, and before Reach, as both index the array
        // by cell number.
        if (from < 1 || from > kCells || to < 1 || to > kCells || play.cells[from - 1] == '.')
            return fail("move " + m.dump() + " starts on no piece");
        std::vector<int> reach = play.Reach(from);
        if (std::find(reach.begin(), reach.end(), to) == reach.end())
            return fail("move " + m.dump() + " goes where the piece cannot reach");
        play.cells[to - 1] = play.cells[from - 1];
        play.cells[from - 1] = '.';
        level.solution.push_back({from, to});
    }
    if (!play.Solved()) return fail("the solution does not end solved");
    return level;
}

json ChessLevel::ToTemplate() const {
    json children = json::array();
    children.push_back(
        {{"name", "board"},
         {"components", json::array({{{"type", "RectTransform"}, {"sizeDelta", Vec(540, 460)}},
                                     {{"type", "Image"}, {"sprite", "ChessGame_board"}, {"raycastTarget", false}}})}});
    // Each cell starts with tag "0", even one with a piece on it; the colour is carried only by
    // the piece's own Image.
    for (int n = 1; n <= kCells; ++n) {
        auto [x, y] = CellAt(n);
        children.push_back({{"name", std::to_string(n)},
                            {"tag", "0"},
                            {"components", json::array({{{"type", "RectTransform"},
                                                         {"anchoredPosition", Vec(x, y)},
                                                         {"sizeDelta", Vec(kCellSize, kCellSize)}},
                                                        {{"type", "Image"}, {"sprite", "ChessGame_cell"}}})}});
    }
    for (int n = 1; n <= kCells; ++n) {
        if (cells[n - 1] == '.') continue;
        auto [x, y] = CellAt(n);
        children.push_back({{"name", "obj_" + std::to_string(n)},
                            {"components", json::array({{{"type", "RectTransform"},
                                                         {"anchoredPosition", Vec(x, y)},
                                                         {"sizeDelta", Vec(kPieceSize, kPieceSize)}},
                                                        {{"type", "Image"},
                                                         {"sprite", "ChessGame_piece"},
                                                         {"color", PieceColour(cells[n - 1])}}})}});
    }
    json root = {{"name", name},
                 {"components", json::array({{{"type", "RectTransform"},
                                              {"anchorMin", Vec(0, 0)},
                                              {"anchorMax", Vec(1, 1)},
                                              {"sizeDelta", Vec(0, 0)}}})},
                 {"children", children}};
    return {{"objects", json::array({root})}};
}

void RegisterChessLevelExpander() {
    RegisterTreeExpander("ChessLevel", [](const ManifestEntry& entry, json& doc, std::string& error) {
        std::optional<ChessLevel> level = ChessLevel::Parse(doc, entry.key, error);
        if (!level) return false;
        // The level holds its own copies, so the document it was read from can be overwritten.
        // After a refusal `doc` is unchanged and `error` holds the reason.
        doc = level->ToTemplate();
        return true;
    });
}

}  // namespace veyra::game
