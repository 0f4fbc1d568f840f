#pragma once
/// A level of the one-stroke game as data: the compact file a level is written in, and the
/// object tree ("OneStrokeN" template) it expands into.
///
/// The file (positions in reference units from the board's centre, y up):
///
///     {"dots":  [{"name": "1", "at": [-150, 200]}, ...],
///      "edges": [["1", "2"], ...],                  // each pair joined by one edge
///      "solution": ["1", "2", ...]}                 // a stroke, dot by dot, that clears it
///
/// Expanded, the root is named after the level and carries `OneStrokeStage`; its children
/// come in drawing order: the edge bars ("edge1" ... until they name themselves "A,B"), the
/// rubber band "bar", then the dots, each with its ring "circle".

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veyra::game {

struct OneStrokeLevel {
    /// Dots closer than this are refused: a finger could not tell them apart.
    static constexpr float kMinDotSpacing = 110.0f;
    /// A dot closer than this to an edge it does not end would be reached while tracing it.
    static constexpr float kEdgeClearance = 60.0f;
    static constexpr float kDotSize = 64.0f;
    static constexpr float kRingSize = 92.0f;
    static constexpr float kBarWidth = 14.0f;

    struct Dot {
        std::string name;
        glm::vec2 at{0.0f};
    };

    std::string name;  ///< "OneStroke1"
    std::vector<Dot> dots;
    std::vector<std::pair<std::string, std::string>> edges;
    std::vector<std::string> solution;

    /// Reads and checks a level file: dot names unique, free of "," and "/", dots apart,
    /// edges between two known dots and never twice, no dot in an edge's way, and a
    /// solution that walks every edge exactly once.
    static std::optional<OneStrokeLevel> Parse(const nlohmann::json& doc, const std::string& name, std::string& error);
    nlohmann::json ToTemplate() const;
    const Dot* FindDot(const std::string& dotName) const;
};

/// Lets templates marked `"expand": "OneStrokeLevel"` be written as level files.
void RegisterOneStrokeLevelExpander();

}  // namespace veyra::game
