/*
 * Turns a slide level from its compact JSON into the object tree that the game loads. Parse reads
 * the points, targets and tokens, then plays the file's own solution through Replay, so a layout
 * whose solution does not clear it is refused; ToTemplate builds the tree, and the registered
 * expander joins the two. Replay follows the same rules as the live game: the first free neighbour
 * in Links order, and a win only when every token has moved and stands on its target. A change to
 * those rules has to be made in both places.
 */
#include "game/minigames/slide/SlideLevel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/AssetManager.h"

namespace veyra::game {
namespace {

using nlohmann::json;

json Vec(glm::vec2 v) { return json::array({v.x, v.y}); }

json Rect(glm::vec2 at, glm::vec2 size) {
    return {{"type", "RectTransform"}, {"anchoredPosition", Vec(at)}, {"sizeDelta", Vec(size)}};
}

// A count of 0 accepts a list of any length, as the solution needs. Numbers must be whole and from
// 1 to highest, which lets callers use them as indexes after subtracting 1; on a failure out may
// be partly filled.
bool ReadNumbers(const json& v, size_t count, int highest, std::vector<int>& out) {
    if (!v.is_array() || (count && v.size() != count)) return false;
    out.clear();
    for (const json& n : v) {
        if (!n.is_number_integer()) return false;
        int i = n.get<int>();
        if (i < 1 || i > highest) return false;
        out.push_back(i);
    }
    return true;
}

}  // namespace

// Entry p - 1 lists the neighbours of point p. Each link stands in both rows, as 2 in the row of
// point 1 and 1 in the row of point 2, so tokens can go either way; the order within a row is the
// order in which a free neighbour is sought.
const std::array<std::vector<int>, SlideLevel::kPoints>& SlideLevel::Links() {
    static const std::array<std::vector<int>, kPoints> links{{
        {2, 7},
        {1, 3, 6},
        {2, 4, 5},
        {3, 5},
        {3, 4, 6},
        {2, 7, 5},
        {1, 6},
    }};
    return links;
}

std::optional<SlideLevel::Outcome> SlideLevel::Replay(const std::vector<int>& taps) const {
    Outcome out;
    out.at = tokens;
    // One bit per token that has moved: six tokens give a full mask of (1 << 6) - 1 = 63, so a
    // layout that starts with every token at home is not cleared until each has left and come
    // back.
    unsigned moved = 0;
    for (size_t step = 0; step < taps.size(); ++step) {
        const int p = taps[step];
        auto token = std::find(out.at.begin(), out.at.end(), p);
        if (token == out.at.end()) return std::nullopt;  // a free point takes no tap
        int to = 0;
        for (int n : Links()[p - 1])
            if (std::find(out.at.begin(), out.at.end(), n) == out.at.end()) {
                to = n;
                break;
            }
        if (!to) return std::nullopt;  // no free neighbour: the tap does nothing
        *token = to;
        moved |= 1u << (token - out.at.begin());
        bool home = moved == (1u << kTokens) - 1;
        for (int k = 0; k < kTokens && home; ++k) home = out.at[k] == targets[k];
        if (home) {
            out.cleared = true;
            // A clear on the 8th of 10 taps is early, and the replay stops there because the level
            // is already won.
            out.clearedEarly = step + 1 < taps.size();
            if (out.clearedEarly) return out;
        }
    }
    return out;
}

std::optional<SlideLevel> SlideLevel::Parse(const json& doc, const std::string& name, std::string& error) {
    auto fail = [&](const std::string& why) -> std::optional<SlideLevel> {
        error = name + ": " + why;
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("a layout is a JSON object");
    SlideLevel level;
    level.name = name;
    const json& points = doc.contains("points") ? doc["points"] : json();
    if (!points.is_array() || points.size() != kPoints) return fail("\"points\" holds seven [x, y]");
    for (int i = 0; i < kPoints; ++i) {
        const json& p = points[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return fail("\"points\" holds seven [x, y]");
        level.points[i] = {p[0].get<float>(), p[1].get<float>()};
        for (int j = 0; j < i; ++j)
            if (glm::distance(level.points[i], level.points[j]) < kMinSpacing)
                return fail("points " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " are too close");
    }
    std::vector<int> numbers;
    auto six = [&](const char* key, std::array<int, kTokens>& into) {
        if (!doc.contains(key) || !ReadNumbers(doc[key], kTokens, kPoints, numbers)) return false;
        // The set drops duplicates, so its size falls below six when a point is named twice; with
        // six distinct points out of seven, exactly one stays free.
        if (std::set<int>(numbers.begin(), numbers.end()).size() != kTokens) return false;
        std::copy(numbers.begin(), numbers.end(), into.begin());
        return true;
    };
    if (!six("targets", level.targets)) return fail("\"targets\" holds six different points 1 to 7");
    if (!six("tokens", level.tokens)) return fail("\"tokens\" holds six different points 1 to 7");
    if (!doc.contains("solution") || !ReadNumbers(doc["solution"], 0, kPoints, level.solution))
        return fail("\"solution\" is a list of points 1 to 7");
    // Has to follow the reads above: Replay uses the numbers as indexes without testing them.
    std::optional<Outcome> played = level.Replay(level.solution);
    if (!played) return fail("the solution taps a point that cannot move");
    if (!played->cleared || played->clearedEarly) return fail("the solution does not end in the clear");
    return level;
}

// Children are drawn in list order: links, spots and target marks first, then the touch points,
// with the tokens on top. SlideGame looks up only the "touch" and "circle" names, so those must
// stay in step with its Setup.
json SlideLevel::ToTemplate() const {
    json children = json::array();
    for (int a = 1; a <= kPoints; ++a)
        for (int b : Links()[a - 1]) {
            // Each link is listed from both ends; skipping the smaller b draws the nine lines
            // once.
            if (b < a) continue;
            glm::vec2 from = points[a - 1], to = points[b - 1];
            glm::vec2 d = to - from;
            // A link is a flat bar, centred between its ends and turned: from (0, 0) to (100, 100)
            // it sits at (50, 50), about 141 long, at 45 degrees.
            float degrees = glm::degrees(std::atan2(d.y, d.x));
            children.push_back({{"name", "linkLine" + std::to_string(a) + "_" + std::to_string(b)},
                                {"transform", {{"rotation", json::array({0, 0, degrees})}}},
                                {"components",
                                 json::array({Rect((from + to) * 0.5f, {glm::length(d), 14.0f}),
                                              {{"type", "Image"}, {"sprite", "SlideGame_link"}, {"raycastTarget", false}}})}});
        }
    for (int p = 1; p <= kPoints; ++p)
        children.push_back({{"name", "pointSpot" + std::to_string(p)},
                            {"components",
                             json::array({Rect(points[p - 1], glm::vec2(kSpotSize)),
                                          {{"type", "Image"}, {"sprite", "SlideGame_spot"}, {"raycastTarget", false}}})}});
    for (int k = 1; k <= kTokens; ++k)
        children.push_back({{"name", "targetMark" + std::to_string(k)},
                            {"components",
                             json::array({Rect(points[targets[k - 1] - 1], glm::vec2(kMarkSize)),
                                          {{"type", "Image"},
                                           {"sprite", "SlideGame_target" + std::to_string(k)},
                                           {"raycastTarget", false}}})}});
    for (int p = 1; p <= kPoints; ++p) {
        // This sets the game's occupancy flag at the start, so it must agree with where the tokens
        // are placed below.
        const bool occupied = std::find(tokens.begin(), tokens.end(), p) != tokens.end();
        children.push_back({{"name", "touch" + std::to_string(p)},
                            {"components",
                             json::array({Rect(points[p - 1], glm::vec2(kPointSize)),
                                          {{"type", "Image"},
                                           {"sprite", "SlideGame_point"},
                                           {"color", json::array({1, 1, 1, 0})},
                                           {"raycastTarget", occupied}}})}});
    }
    for (int k = 1; k <= kTokens; ++k)
        children.push_back({{"name", "circle" + std::to_string(k)},
                            {"components",
                             json::array({Rect(points[tokens[k - 1] - 1], glm::vec2(kTokenSize)),
                                          {{"type", "Image"},
                                           {"sprite", "SlideGame_circle" + std::to_string(k)},
                                           {"raycastTarget", false}},
                                          {{"type", "SlideToken"},
                                           {"_target", "../touch" + std::to_string(targets[k - 1])}}})}});
    json root = {{"name", name},
                 {"components", json::array({{{"type", "RectTransform"},
                                              {"anchorMin", Vec({0, 0})},
                                              {"anchorMax", Vec({1, 1})},
                                              {"sizeDelta", Vec({0, 0})}}})},
                 {"children", children}};
    return {{"objects", json::array({root})}};
}

void RegisterSlideLevelExpander() {
    RegisterTreeExpander("SlideLevel", [](const ManifestEntry& entry, json& doc, std::string& error) {
        std::optional<SlideLevel> level = SlideLevel::Parse(doc, entry.key, error);
        if (!level) return false;
        // doc is overwritten only after a full parse; when a layout is refused, Parse has filled
        // error and doc is untouched.
        doc = level->ToTemplate();
        return true;
    });
}

}  // namespace veyra::game
