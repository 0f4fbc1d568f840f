/*
 * Checks a compact level description and expands it into the object tree that the stage code runs
 * on. The registered expander calls `Parse`, then `ToTemplate`, and replaces the document only
 * when parsing succeeds. `Parse` goes through dots, edges and solution in that order, because each
 * part is checked against the one before. `ToTemplate` repeats none of these checks and relies on
 * them, for instance when it looks up the dots of an edge.
 */
#include "game/minigames/onestroke/OneStrokeLevel.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"

namespace veyra::game {
namespace {

using nlohmann::json;

// Accepts exactly two numbers; on failure `out` keeps its old value.
bool ReadVec2(const json& v, glm::vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

json Vec(glm::vec2 v) {
    return json::array({v.x, v.y});
}

json Rect(glm::vec2 at, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    return {{"type", "RectTransform"}, {"anchoredPosition", Vec(at)}, {"sizeDelta", Vec(size)}, {"pivot", Vec(pivot)}};
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // `t` is the nearest point's share of the way from a to b, clamped to stay on the segment. For
    // a = (0, 0), b = (200, 0), p = (100, 50) it is 20000 / 40000 = 0.5, so the distance is 50. A
    // segment of no length uses a itself, avoiding a division by zero.
    float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + t * ab);
}

// Gives an edge one key for both directions, so "2","1" and "1","2" compare equal. The order is
// textual ("10" before "2"), which is enough for a key.
std::pair<std::string, std::string> Sorted(std::string a, std::string b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

// The pointer leads into `dots` and becomes invalid when that vector grows.
const OneStrokeLevel::Dot* OneStrokeLevel::FindDot(const std::string& dotName) const {
    for (const Dot& d : dots)
        if (d.name == dotName) return &d;
    return nullptr;
}

std::optional<OneStrokeLevel> OneStrokeLevel::Parse(const json& doc, const std::string& name, std::string& error) {
    OneStrokeLevel level;
    level.name = name;
    auto fail = [&](std::string why) -> std::optional<OneStrokeLevel> {
        error = std::move(why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("a level is a JSON object");
    // "bar" is taken from the start, since the rubber band is a sibling of the dots and is
    // referred to by that name.
    std::set<std::string> names{"bar"};
    for (const json& d : doc.value("dots", json::array())) {
        Dot dot;
        if (!d.is_object() || !d.contains("name") || !d["name"].is_string()) return fail("a dot without a \"name\"");
        dot.name = d["name"].get<std::string>();
        // A comma would blur the "A,B" edge names and a slash would split the "../A" paths. The
        // insert comes last, so a name is recorded only after passing the other two tests.
        if (dot.name.empty() || dot.name.find_first_of(",/") != std::string::npos || !names.insert(dot.name).second)
            return fail("dot name \"" + dot.name + "\" is empty, holds a comma or slash, or is used twice");
        if (!d.contains("at") || !ReadVec2(d["at"], dot.at)) return fail(dot.name + ": \"at\" is [x, y]");
        level.dots.push_back(dot);
    }
    if (level.dots.size() < 2) return fail("a level needs two dots or more");
    // The spacing of 110 exceeds twice the stage's reach of 50, so a finger can be within reach of
    // one dot at most.
    for (size_t i = 0; i < level.dots.size(); ++i)
        for (size_t j = i + 1; j < level.dots.size(); ++j)
            if (glm::distance(level.dots[i].at, level.dots[j].at) < kMinDotSpacing)
                return fail(level.dots[i].name + " and " + level.dots[j].name + " are closer than 110 units");

    std::set<std::pair<std::string, std::string>> joined;
    for (const json& e : doc.value("edges", json::array())) {
        if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string())
            return fail("an edge is [dot, dot]");
        std::string a = e[0].get<std::string>(), b = e[1].get<std::string>();
        // No dot is added from here on, so these pointers stay valid and can be compared by
        // address below.
        const Dot *da = level.FindDot(a), *db = level.FindDot(b);
        if (!da || !db) return fail("edge " + a + "," + b + " names an unknown dot");
        if (a == b) return fail("edge " + a + "," + b + " joins a dot to itself");
        if (!joined.insert(Sorted(a, b)).second) return fail("edge " + a + "," + b + " is given twice");
        // The clearance of 60 is more than the reach of 50: a finger moving straight along the
        // edge cannot touch a third dot.
        for (const Dot& d : level.dots)
            if (&d != da && &d != db && DistanceToSegment(d.at, da->at, db->at) < kEdgeClearance)
                return fail("dot " + d.name + " lies in the way of edge " + a + "," + b);
        level.edges.push_back({a, b});
    }
    if (level.edges.empty()) return fail("a level needs edges");

    for (const json& s : doc.value("solution", json::array())) {
        if (!s.is_string()) return fail("the solution is a list of dot names");
        level.solution.push_back(s.get<std::string>());
    }
    std::set<std::pair<std::string, std::string>> walked;
    // A solution of n names makes n - 1 steps, so three edges take four names. An unknown dot name
    // fails here too, as no joined pair contains it.
    for (size_t i = 1; i < level.solution.size(); ++i) {
        auto edge = Sorted(level.solution[i - 1], level.solution[i]);
        if (!joined.count(edge)) return fail("the solution steps along no edge: " + edge.first + "," + edge.second);
        if (!walked.insert(edge).second) return fail("the solution walks " + edge.first + "," + edge.second + " twice");
    }
    // Walked pairs are distinct and all belong to `joined`, so equal sizes mean full coverage. An
    // empty or one-name solution walks nothing and fails here.
    if (walked.size() != joined.size()) return fail("the solution leaves edges untraced");
    return level;
}

// Needs a level that passed `Parse`, because the result of `FindDot` is used without a null test.
json OneStrokeLevel::ToTemplate() const {
    json children = json::array();
    int n = 0;
    // A bar is one unit tall with its pivot at the bottom, so `BarSetting` can use the edge's
    // length directly as the y scale. It takes no raycasts, leaving touches to the dots.
    for (const auto& [a, b] : edges)
        children.push_back(
            {{"name", "edge" + std::to_string(++n)},
             {"components",
              json::array({Rect(FindDot(a)->at, {kBarWidth, 1.0f}, {0.5f, 0.0f}),
                           {{"type", "Image"},
                            {"sprite", "OneStroke_edge"},
                            {"color", json::array({0.72, 0.75, 0.8, 1})},
                            {"raycastTarget", false}},
                           {{"type", "BarSetting"}, {"currentBtn", "../" + a}, {"nextButton", "../" + b}}})}});
    children.push_back({{"name", "bar"},
                        {"active", false},
                        {"components", json::array({Rect({0, 0}, {kBarWidth, 1.0f}, {0.5f, 0.0f}),
                                                    {{"type", "Image"},
                                                     {"sprite", "OneStroke_edge"},
                                                     {"color", json::array({1, 0.92156863, 0.015686275, 0.6})},
                                                     {"raycastTarget", false}}})}});
    // Collects the dot names for the stage's `buttonList` while the dots are built, so both have
    // the same order.
    json buttons = json::array();
    for (const Dot& d : dots) {
        buttons.push_back(d.name);
        // The dot's own image stays open to raycasts, as the stage listens for presses on it. The
        // ring starts inactive and transparent, to be faded in when the dot is pressed or reached.
        children.push_back(
            {{"name", d.name},
             {"components",
              json::array({Rect(d.at, glm::vec2(kDotSize)), {{"type", "Image"}, {"sprite", "OneStroke_dot"}}})},
             {"children", json::array({{{"name", "circle"},
                                        {"active", false},
                                        {"components", json::array({Rect({0, 0}, glm::vec2(kRingSize)),
                                                                    {{"type", "Image"},
                                                                     {"sprite", "OneStroke_ring"},
                                                                     {"color", json::array({1, 1, 1, 0.6})},
                                                                     {"raycastTarget", false}},
                                                                    {{"type", "CanvasGroup"}, {"alpha", 0.0f}}})}}})}});
    }
    json root = {{"name", name},
                 {"components", json::array({{{"type", "RectTransform"},
                                              {"anchorMin", Vec({0, 0})},
                                              {"anchorMax", Vec({1, 1})},
                                              {"sizeDelta", Vec({0, 0})}},
                                             {{"type", "OneStrokeStage"}, {"bar", "bar"}, {"buttonList", buttons}}})},
                 {"children", children}};
    return {{"objects", json::array({root})}};
}

void RegisterOneStrokeLevelExpander() {
    RegisterTreeExpander("OneStrokeLevel", [](const ManifestEntry& entry, json& doc, std::string& error) {
        // The manifest key becomes the level's name and so the name of the root object.
        std::optional<OneStrokeLevel> level = OneStrokeLevel::Parse(doc, entry.key, error);
        if (!level) return false;
        doc = level->ToTemplate();
        return true;
    });
}

}  // namespace veyra::game
