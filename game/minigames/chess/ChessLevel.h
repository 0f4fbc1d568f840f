#pragma once
/// A layout of the chess-piece swap game as data, and the object tree it expands into.
///
/// The file gives the three rows of four cells, top row first ("G" green, "W" white,
/// "R" red, "." empty), and a way to the goal as moves from cell to cell:
///
///     {"rows": ["G R G R", ". W . .", "R G R G"],
///      "solution": [[6, 8], [2, 5], ...]}
///
/// Expanded, the template's root is named after the layout ("ChessGame1"); its children are
/// the board picture "board", the cells "1" to "12" and the pieces "obj_N", each on cell N.

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veyra::game {

struct ChessLevel {
    static constexpr int kCells = 12;
    /// Distance between cell centres, across and down.
    static constexpr float kStepX = 130.0f, kStepY = 150.0f;
    static constexpr float kCellSize = 110.0f, kPieceSize = 84.0f;

    std::string name;
    /// What stands on cells 1 to 12: '.', 'G', 'W' or 'R'.
    std::array<char, kCells> cells{};
    std::vector<std::pair<int, int>> solution;

    /// Cell n's linked neighbours in the order left, right, up, down: the neighbours in its
    /// row, and across rows only 2-6 and 7-11.
    static std::vector<int> Links(int cell);
    /// The empty cells a piece on `cell` reaches through empty cells (a white piece: only
    /// those in the middle row).
    std::vector<int> Reach(int cell) const;
    /// The first row all green and the last all red, or the other way round.
    bool Solved() const;

    /// Reads and checks a layout: three rows of four known cells, four green and four red
    /// pieces, not already solved, and a solution whose every move is allowed and that ends
    /// solved.
    static std::optional<ChessLevel> Parse(const nlohmann::json& doc, const std::string& name, std::string& error);
    nlohmann::json ToTemplate() const;
    /// The centre of cell n on the board (n from 1).
    static std::pair<float, float> CellAt(int cell);
};

void RegisterChessLevelExpander();

}  // namespace veyra::game
