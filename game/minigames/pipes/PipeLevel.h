#pragma once
/// A level of the water pipe game as data, and the network test shared by the game and the
/// level check.
///
/// The file lists the solved layout row by row, top row first; a cell is "." (empty) or
/// the letters of its open sides (U, R, D, L), with "*" after them for an end point:
///
///     {"size": 5,
///      "rows": ["RD LR LD . D*",
///               ...]}
///
/// Expanded, the template's root is named after the level ("WaterPipeGame1"); its children
/// "1" to "N×N" are the tiles in reading order, each a picture of its kind (end, straight,
/// corner, tee, cross, end point, empty) turned to its openings, then a marker "source"
/// beside the top-left cell. Levels 1 to 3 are 5 x 5, later ones 6 x 6.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/minigames/pipes/Pipe.h"

namespace veyra::game {

/// The openings of every cell of an N x N grid, [x, y] stored at y * N + x.
struct PipeGrid {
    struct Cell {
        std::vector<Pipe::Direction> open;
        bool end = false;
        bool Connects(Pipe::Direction d) const;
    };
    int n = 0;
    std::vector<Cell> cells;

    const Cell* At(int x, int y) const;
    /// The flow from the top-left cell: every opening of every tile it reaches meets an
    /// opening back (an opening on the border is a leak), end points stop it, and every
    /// tile with openings is reached (end points count as reached).
    bool Connected() const;
    /// One step of the search; sets `connect` false at a leak and goes on.
    void DFS(int x, int y, std::vector<bool>& visited, bool& connect) const;
};

struct PipeLevel {
    static constexpr float kBoardWidth = 560.0f;
    std::string name;  ///< "WaterPipeGame1"
    PipeGrid grid;

    /// The grid side a level number plays on: 5 for levels 1 to 3, 6 from level 4.
    static int SizeFor(int level);
    /// Reads and checks a level file: the size the level's number asks for, a known cell in
    /// every place, end points with one opening, and a solved layout.
    static std::optional<PipeLevel> Parse(const nlohmann::json& doc, const std::string& name, std::string& error);
    nlohmann::json ToTemplate() const;
    /// The picture key and the clockwise quarter turns from its drawing (open at the top)
    /// that give a cell's openings.
    static std::pair<std::string, int> PictureOf(const PipeGrid::Cell& cell);
};

/// Lets templates marked `"expand": "PipeLevel"` be written as level files.
void RegisterPipeLevelExpander();

}  // namespace veyra::game
