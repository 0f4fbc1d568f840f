#pragma once
/// A level of the screw game as data: the compact file a level is written in, and the
/// object tree ("ScrewRemoverGameN" template) it expands into.
///
/// The file (positions in reference units from the board's centre, y up):
///
///     {"gravity": [0, -9.81],                        // physics units / s², optional
///      "holes":  [{"name": "hole1", "at": [-120, 200], "locked": false}, ...],
///      "hint":   [0, -300],                          // the extra hole the hint shows
///      "bolts":  [{"name": "bolt1", "hole": "hole1"}, ...],
///      "plates": [{"name": "plate1", "at": [0, 200], "angle": 0,
///                  "points": [[-150, -35], [150, -35], [150, 35], [-150, 35]],  // about "at"
///                  "mass": 1, "angularDamping": 0.5, "color": "#e07a5f",
///                  "hinges": ["hole1", "hole2"]}, ...],
///      "keys":   [{"name": "key1", "at": [0, -250], "opens": "hole5"}],          // optional
///      "solution": [["bolt1", "hole3"], ...]}
///
/// Expanded, the template's root is named after the level and carries the physics world.
/// Its children come in drawing order: plates (no taps), holes, the hint hole, keys, bolts.

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veyra::game {

struct ScrewLevel {
    /// Holes closer than this (reference units) are refused: a finger could not tell them apart.
    static constexpr float kMinHoleSpacing = 52.0f;
    /// Radius of a hole's trigger: a plate covers a hole when it lies over its centre.
    static constexpr float kHoleTriggerRadius = 4.0f;
    static constexpr float kHoleSize = 44.0f;
    static constexpr float kKeySize = 56.0f;
    /// The colour of a locked hole (a usable hole is opaque black).
    static constexpr glm::vec4 kLockedColor{0.75f, 0.2f, 0.2f, 1.0f};

    struct Hole {
        std::string name;
        glm::vec2 at{0.0f};
        bool locked = false;
    };
    struct Bolt {
        std::string name;
        std::string hole;
    };
    struct Plate {
        std::string name;
        glm::vec2 at{0.0f};
        float angle = 0.0f;  ///< degrees
        std::vector<glm::vec2> points;
        float mass = 1.0f;
        float angularDamping = 0.5f;
        glm::vec4 color{0.9f, 0.5f, 0.35f, 1.0f};
        std::vector<std::string> hinges;
        /// The outline on the board (points turned by `angle` and moved to `at`).
        std::vector<glm::vec2> Outline() const;
    };
    struct Key {
        std::string name;
        glm::vec2 at{0.0f};
        std::string opens;
    };

    std::string name;  ///< "ScrewRemoverGame1"
    glm::vec2 gravity{0.0f, -9.81f};
    std::vector<Hole> holes;
    glm::vec2 hint{0.0f};
    std::vector<Bolt> bolts;
    std::vector<Plate> plates;
    std::vector<Key> keys;
    std::vector<std::pair<std::string, std::string>> solution;  ///< bolt, hole

    /// Reads and checks a level file: names unique and known, holes apart, every bolt on a
    /// hole of its own, every hinge on a bolted hole inside its plate, no key under a plate.
    static std::optional<ScrewLevel> Parse(const nlohmann::json& doc, const std::string& name, std::string& error);
    /// The object tree of the level's template.
    nlohmann::json ToTemplate() const;

    const Hole* FindHole(const std::string& holeName) const;
};

/// True when `p` lies inside the polygon `outline` (any winding).
bool PointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& outline);
/// Distance from `p` to the nearest edge of `outline`.
float DistanceToOutline(glm::vec2 p, const std::vector<glm::vec2>& outline);

/// Lets templates marked `"expand": "ScrewLevel"` be written as level files.
void RegisterScrewLevelExpander();

}  // namespace veyra::game
