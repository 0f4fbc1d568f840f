#pragma once
/// A layout of the token slide game as data, and the object tree ("SlideGameN" template) it
/// expands into.
///
/// Seven points joined by nine fixed links, six tokens, one point always free. The file
/// (positions in reference units from the board's centre, y up; points and tokens numbered
/// from 1):
///
///     {"points":   [[-230, 130], ...],   // seven: "touch1" to "touch7"
///      "targets":  [1, 2, 3, 5, 6, 7],   // the point each token "circle1".."circle6" must reach
///      "tokens":   [7, 1, 5, 2, 3, 4],   // where each token starts
///      "solution": [5, 4, 3, ...]}       // the points to tap, in order, to clear
///
/// Expanded, the level's root is named after the level. Its direct children with names of up
/// to eight characters are the pieces the game reads: the points "touch1".."touch7" (pictures
/// of alpha 0, tappable exactly when a token stands on them) and the tokens "circle1"..
/// "circle6" (visible, not tappable, each with its `SlideToken` naming its target). The
/// drawing under them has longer names: "linkLine" + a + "_" + b for each link, "pointSpot" + p
/// marking each point, and "targetMark" + k showing where token k belongs.

#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace veyra::game {

struct SlideLevel {
    static constexpr int kPoints = 7;
    static constexpr int kTokens = 6;
    static constexpr float kPointSize = 120.0f;
    static constexpr float kTokenSize = 92.0f;
    static constexpr float kMarkSize = 112.0f;
    static constexpr float kSpotSize = 44.0f;
    /// Points closer than this (reference units) are refused: tokens would overlap.
    static constexpr float kMinSpacing = 130.0f;

    /// The neighbours of each point (index 0 = point 1), in the order a move tries them.
    static const std::array<std::vector<int>, kPoints>& Links();

    std::string name;  ///< "SlideGame1"
    std::array<glm::vec2, kPoints> points{};
    std::array<int, kTokens> targets{};
    std::array<int, kTokens> tokens{};
    std::vector<int> solution;

    /// Where each token stands after the taps `taps` from the start, and whether the level
    /// was cleared by the last of them (every token moved at least once and all on their
    /// targets). Empty when a tap is not a legal move.
    struct Outcome {
        std::array<int, kTokens> at{};
        bool cleared = false;
        bool clearedEarly = false;  ///< the clear came before the last tap
    };
    std::optional<Outcome> Replay(const std::vector<int>& taps) const;

    /// Reads and checks a layout: seven points apart, six different targets, six different
    /// starting points, and a solution that is a run of legal moves ending in the clear.
    static std::optional<SlideLevel> Parse(const nlohmann::json& doc, const std::string& name, std::string& error);
    nlohmann::json ToTemplate() const;
};

/// Lets templates marked `"expand": "SlideLevel"` be written as layout files.
void RegisterSlideLevelExpander();

}  // namespace veyra::game
