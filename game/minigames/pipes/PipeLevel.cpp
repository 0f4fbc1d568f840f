/*
 * Reads a pipe level written as text, checks that its layout is solved, and turns it into a tree
 * of positioned tile objects. Parse fills a PipeGrid row by row and accepts it only if Connected
 * agrees; ToTemplate then relies on those checks and picks each tile's picture through PictureOf.
 * Connected drives the recursive DFS, and the two share one visited list and one leak flag.
 * RegisterPipeLevelExpander joins both halves, so a level document is replaced by its template.
 */
#include "game/minigames/pipes/PipeLevel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/assets/AssetManager.h"

namespace veyra::game {
namespace {

using nlohmann::json;
using D = Pipe::Direction;

constexpr D kAll[] = {D::Up, D::Right, D::Down, D::Left};

std::set<D> SetOf(const std::vector<D>& v) {
    return {v.begin(), v.end()};
}

std::vector<D> Turn(std::vector<D> v, int times) {
    for (int i = 0; i < times; ++i)
        for (D& d : v) d = Pipe::Turned(d);
    return v;
}

// Reads the first run of digits, so "WaterPipeGame4" gives 4. A name without digits, or a number
// too large for int, gives 0, which SizeFor treats like the early levels.
int LevelNumber(const std::string& name) {
    size_t digits = name.find_first_of("0123456789");
    int n = 0;
    if (digits == std::string::npos) return 0;
    std::from_chars(name.data() + digits, name.data() + name.size(), n);
    return n;
}

json Vec(float x, float y) {
    return json::array({x, y});
}

}  // namespace

bool PipeGrid::Cell::Connects(D d) const {
    return std::find(open.begin(), open.end(), d) != open.end();
}

const PipeGrid::Cell* PipeGrid::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= n || y >= n) return nullptr;
    return &cells[static_cast<size_t>(y * n + x)];
}

// Needs cells to hold n * n entries, since visited uses the same y * n + x index. A tile is marked
// before its neighbours are entered, so a loop of pipes ends the recursion instead of running for
// ever.
void PipeGrid::DFS(int x, int y, std::vector<bool>& visited, bool& connect) const {
    const Cell* cell = At(x, y);
    if (!cell || visited[static_cast<size_t>(y * n + x)]) return;
    visited[static_cast<size_t>(y * n + x)] = true;
    if (cell->end) return;  // the flow stops at an end point
    struct Step {
        D d;
        int dx, dy;
    };
    static constexpr Step kOrder[] = {{D::Right, 1, 0}, {D::Down, 0, 1}, {D::Left, -1, 0}, {D::Up, 0, -1}};
    for (const Step& s : kOrder) {
        if (!cell->Connects(s.d)) continue;
        const Cell* next = At(x + s.dx, y + s.dy);
        // The next tile must exist, have openings and open back towards this one. On a 5 x 5 grid,
        // a tile at x = 4 that opens right asks for At(5, y), gets null and counts as a leak.
        if (next && !next->open.empty() && next->Connects(Pipe::Opposite(s.d)))
            DFS(x + s.dx, y + s.dy, visited, connect);
        else
            connect = false;  // a leak; the search goes on so every reachable tile is marked
    }
}

bool PipeGrid::Connected() const {
    // An empty grid is never connected, so a board without tiles cannot count as solved.
    if (n <= 0) return false;
    bool connect = true;
    std::vector<bool> visited(cells.size(), false);
    DFS(0, 0, visited, connect);
    // A search that starts at an end point only marks it, because DFS returns there before looking
    // at any side. This pass therefore never changes connect; it keeps the check below from
    // rejecting end points the flow did not reach.
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            if (At(x, y)->end) DFS(x, y, visited, connect);
    // A closed ring of pipes away from the top-left cell has no leak, so only its unvisited tiles
    // give it away. Empty cells are skipped because no flow is expected in them.
    for (size_t i = 0; i < cells.size(); ++i)
        if (!visited[i] && !cells[i].open.empty()) return false;
    return connect;
}

int PipeLevel::SizeFor(int level) {
    return level >= 4 ? 6 : 5;
}

std::pair<std::string, int> PipeLevel::PictureOf(const PipeGrid::Cell& cell) {
    static const std::pair<const char*, std::vector<D>> kKinds[] = {
        {"WaterPipeGame_end", {D::Up}},
        {"WaterPipeGame_straight", {D::Up, D::Down}},
        {"WaterPipeGame_corner", {D::Up, D::Right}},
        {"WaterPipeGame_tee", {D::Up, D::Right, D::Down}},
        {"WaterPipeGame_cross", {D::Up, D::Right, D::Down, D::Left}},
    };
    if (cell.open.empty()) return {"WaterPipeGame_empty", 0};
    // Sides are compared as sets, so the order of the letters in the file does not matter. "RD"
    // matches the corner after one turn and "LR" the straight after one. The lowest number of
    // turns wins, so a straight never gets more than 1 and a cross always gets 0.
    for (const auto& [key, drawn] : kKinds)
        for (int turns = 0; turns < 4; ++turns)
            if (SetOf(Turn(drawn, turns)) == SetOf(cell.open))
                return {cell.end && drawn.size() == 1 ? "WaterPipeGame_goal" : key, turns};
    // The five kinds in their turns cover all 15 non-empty sets of sides (4 + 2 + 4 + 4 + 1), so a
    // cell with openings has returned before this.
    return {"WaterPipeGame_empty", 0};
}

// Stops at the first problem and describes it in error, with rows and cells counted from 1. On
// success error is left as it was.
std::optional<PipeLevel> PipeLevel::Parse(const json& doc, const std::string& name, std::string& error) {
    auto fail = [&](std::string why) -> std::optional<PipeLevel> {
        error = std::move(why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("a level is a JSON object");
    PipeLevel level;
    level.name = name;
    const int n = doc.value("size", 0);
    if (n != SizeFor(LevelNumber(name)))
        return fail("\"size\" is " + std::to_string(SizeFor(LevelNumber(name))) + " for this level");
    const json rows = doc.value("rows", json::array());
    if (!rows.is_array() || static_cast<int>(rows.size()) != n) return fail("\"rows\" holds one text per row");
    level.grid.n = n;
    for (int y = 0; y < n; ++y) {
        if (!rows[y].is_string()) return fail("row " + std::to_string(y + 1) + " is a text");
        std::istringstream in(rows[y].get<std::string>());
        std::string token;
        int x = 0;
        // Cells are split at whitespace, so extra spaces that line up columns do no harm. After
        // the loop x is the number of cells in the row.
        for (; in >> token; ++x) {
            PipeGrid::Cell cell;
            const std::string where = "row " + std::to_string(y + 1) + " cell " + std::to_string(x + 1);
            if (token != ".") {
                for (size_t k = 0; k < token.size(); ++k) {
                    const char c = token[k];
                    std::optional<D> d = c == 'U'   ? D::Up
                                         : c == 'R' ? D::Right
                                         : c == 'D' ? D::Down
                                         : c == 'L' ? D::Left
                                                    : std::optional<D>();
                    // The star counts only as the last character: "D*" is an end point, while "*D"
                    // and the repeated side in "UU" are refused. A lone "*" passes here and is
                    // caught by the check for an opening below.
                    if (c == '*' && k + 1 == token.size())
                        cell.end = true;
                    else if (!d || cell.Connects(*d))
                        return fail(where + ": \"" + token + "\" is not a cell (U, R, D, L, then * for an end point)");
                    else
                        cell.open.push_back(*d);
                }
                if (cell.open.empty()) return fail(where + ": an end point needs an opening");
                if (cell.end && cell.open.size() != 1) return fail(where + ": an end point has one opening");
            }
            level.grid.cells.push_back(cell);
        }
        // Every row must have exactly n cells, or y * n + x would point into the wrong row.
        if (x != n)
            return fail("row " + std::to_string(y + 1) + " holds " + std::to_string(x) + " cells, not " +
                        std::to_string(n));
    }
    // front() has a cell to return, because n is 5 or 6 by now and each row was counted.
    if (level.grid.cells.front().open.empty()) return fail("the top-left cell, where the water comes in, is empty");
    if (!level.grid.Connected())
        return fail("the layout as written is not one leak-free network from the top-left cell");
    return level;
}

json PipeLevel::ToTemplate() const {
    const int n = grid.n;
    // Whole units per tile: 560 / 5 gives 112, and 560 / 6 is cut from 93.3 to 93.
    const float cell = std::floor(kBoardWidth / static_cast<float>(n));
    // Distance in tiles from the board's centre to the first column or row: 2 for a side of 5, 2.5
    // for 6. Rows count downwards while y grows upwards, hence the swapped signs below; the first
    // tile of a 5 x 5 board sits at (-224, 224).
    const float half = (static_cast<float>(n) - 1.0f) / 2.0f;
    json children = json::array();
    for (int i = 0; i < n * n; ++i) {
        const PipeGrid::Cell& c = grid.cells[static_cast<size_t>(i)];
        const int x = i % n, y = i / n;
        auto [picture, turns] = PictureOf(c);
        json open = json::array();
        for (D d : c.open) open.push_back(EnumToName(d));
        json components = json::array({
            {{"type", "RectTransform"},
             {"anchoredPosition", Vec((static_cast<float>(x) - half) * cell, (half - static_cast<float>(y)) * cell)},
             {"sizeDelta", Vec(cell - 4.0f, cell - 4.0f)}},
            {{"type", "Image"}, {"sprite", picture}, {"raycastTarget", !c.open.empty()}},
            {{"type", "Pipe"}, {"connections", open}, {"turnBackPoint", c.end}},
        });
        // WaterPipeGame::Setup finds tiles by these names, so they must stay y * n + x + 1. The
        // angle is negative because PictureOf counts clockwise turns.
        children.push_back({{"name", std::to_string(i + 1)},
                            {"transform", {{"rotation", json::array({0, 0, -90 * turns})}}},
                            {"components", components}});
    }
    children.push_back(
        {{"name", "source"},
         {"components",
          json::array({{{"type", "RectTransform"},
                        {"anchoredPosition", Vec(-half * cell, half * cell + cell * 0.5f + 28.0f)},
                        {"sizeDelta", Vec(48.0f, 48.0f)}},
                       {{"type", "Image"}, {"sprite", "WaterPipeGame_source"}, {"raycastTarget", false}}})}});
    json root = {{"name", name},
                 {"components", json::array({{{"type", "RectTransform"},
                                              {"anchorMin", Vec(0, 0)},
                                              {"anchorMax", Vec(1, 1)},
                                              {"sizeDelta", Vec(0, 0)}}})},
                 {"children", children}};
    return {{"objects", json::array({root})}};
}

void RegisterPipeLevelExpander() {
    // The entry's key becomes the level's name, and its number decides the grid side Parse
    // demands. The document is replaced only after a successful parse.
    RegisterTreeExpander("PipeLevel", [](const ManifestEntry& entry, json& doc, std::string& error) {
        std::optional<PipeLevel> level = PipeLevel::Parse(doc, entry.key, error);
        if (!level) return false;
        doc = level->ToTemplate();
        return true;
    });
}

}  // namespace veyra::game
