/*
 * Reads a screw puzzle level, checks that its parts fit together, and writes it out as an object
 * tree with images, colliders and hinges. Parse works through holes, bolts, plates and keys in
 * that order, because each later part refers to earlier ones by name. Its geometric checks use
 * Plate::Outline with PointInPolygon and DistanceToOutline. ToTemplate depends on those checks: it
 * follows hole names without testing for null, so it should only be given a level that Parse
 * accepted. RegisterScrewLevelExpander runs the two in turn.
 */
#include "game/minigames/screw/ScrewLevel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/assets/AssetManager.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace veyra::game {
namespace {

using nlohmann::json;

// Leaves out untouched when the value is not exactly two numbers.
bool ReadVec2(const json& v, glm::vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

json Vec(glm::vec2 v) {
    return json::array({v.x, v.y});
}
json Color(glm::vec4 c) {
    return json::array({c.r, c.g, c.b, c.a});
}

json Rect(glm::vec2 at, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    return {{"type", "RectTransform"}, {"anchoredPosition", Vec(at)}, {"sizeDelta", Vec(size)}, {"pivot", Vec(pivot)}};
}

}  // namespace

// Turns the plate's own points counterclockwise by angle in degrees, then moves them by at, giving
// level coordinates. With angle 90 and at (100, 50), the point (10, 0) becomes (100, 60).
std::vector<glm::vec2> ScrewLevel::Plate::Outline() const {
    float c = std::cos(glm::radians(angle)), s = std::sin(glm::radians(angle));
    std::vector<glm::vec2> out;
    for (glm::vec2 p : points) out.push_back(at + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y));
    return out;
}

// Counts the edges crossed by a ray going right from p; an odd number means inside. In a square
// from (0, 0) to (10, 10), the point (5, 5) crosses only the edge at x = 10. An empty outline
// gives false.
bool PointInPolygon(glm::vec2 p, const std::vector<glm::vec2>& outline) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        glm::vec2 a = outline[i], b = outline[j];
        // The first test holds only for an edge whose ends lie on different sides of p's height,
        // so the division never meets a level edge. Taking one end as strictly above also counts a
        // corner shared by two edges correctly.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Measures to the nearest edge, whether p is inside or outside. An outline without points gives
// 1e30.
float DistanceToOutline(glm::vec2 p, const std::vector<glm::vec2>& outline) {
    float best = 1e30f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        glm::vec2 a = outline[j], b = outline[i], ab = b - a;
        // Clamping keeps the nearest point on the edge: for (0, 0) to (10, 0) and p = (13, 4), t
        // is cut from 1.3 to 1 and the distance is 5. An edge of zero length uses its one point
        // instead of dividing by zero.
        float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
        best = std::min(best, glm::distance(p, a + t * ab));
    }
    return best;
}

// The pointer leads into holes and is good only until that list changes. Parse finishes the holes
// before it looks any up.
const ScrewLevel::Hole* ScrewLevel::FindHole(const std::string& holeName) const {
    for (const Hole& h : holes)
        if (h.name == holeName) return &h;
    return nullptr;
}

std::optional<ScrewLevel> ScrewLevel::Parse(const json& doc, const std::string& name, std::string& error) {
    ScrewLevel level;
    level.name = name;
    auto fail = [&](std::string why) -> std::optional<ScrewLevel> {
        error = std::move(why);
        return std::nullopt;
    };
    if (!doc.is_object()) return fail("a level is a JSON object");
    if (doc.contains("gravity") && !ReadVec2(doc["gravity"], level.gravity)) return fail("\"gravity\" is [x, y]");
    if (!doc.contains("hint") || !ReadVec2(doc["hint"], level.hint)) return fail("\"hint\" is the hint hole's [x, y]");

    // All parts become siblings in the template, so they share one set of names. "hint" is taken
    // from the start because ToTemplate adds a hole of that name.
    std::set<std::string> names{"hint"};
    // Stores the name and reserves it in one step. It fills error itself, which is why callers
    // return nullopt directly instead of using fail.
    auto claim = [&](const json& item, std::string& out, const char* what) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            error = std::string(what) + " without a \"name\"";
            return false;
        }
        out = item["name"].get<std::string>();
        // A slash would break the "../" path by which a key refers to its hole.
        if (out.empty() || out.find('/') != std::string::npos || !names.insert(out).second) {
            error = std::string("name \"") + out + "\" is empty, holds a slash or is used twice";
            return false;
        }
        return true;
    };

    for (const json& h : doc.value("holes", json::array())) {
        Hole hole;
        if (!claim(h, hole.name, "a hole")) return std::nullopt;
        if (!h.contains("at") || !ReadVec2(h["at"], hole.at)) return fail(hole.name + ": \"at\" is [x, y]");
        hole.locked = h.value("locked", false);
        level.holes.push_back(hole);
    }
    if (level.holes.empty()) return fail("a level needs holes");
    // The hint hole joins the list so that it keeps its distance from the others as well. Each
    // pair is tested once, and a distance of exactly kMinHoleSpacing passes.
    std::vector<std::pair<std::string, glm::vec2>> spots;
    for (const Hole& h : level.holes) spots.push_back({h.name, h.at});
    spots.push_back({"hint", level.hint});
    for (size_t i = 0; i < spots.size(); ++i)
        for (size_t j = i + 1; j < spots.size(); ++j)
            if (glm::distance(spots[i].second, spots[j].second) < kMinHoleSpacing)
                return fail(spots[i].first + " and " + spots[j].first + " are closer than 52 units");

    // Holes that hold a bolt. It refuses a second bolt in the same hole and later shows whether a
    // plate's hinge has something to hang on.
    std::set<std::string> bolted;
    for (const json& b : doc.value("bolts", json::array())) {
        Bolt bolt;
        if (!claim(b, bolt.name, "a bolt")) return std::nullopt;
        bolt.hole = b.value("hole", std::string());
        const Hole* hole = level.FindHole(bolt.hole);
        if (!hole) return fail(bolt.name + ": no hole \"" + bolt.hole + "\"");
        if (hole->locked) return fail(bolt.name + ": sits in the locked hole " + bolt.hole);
        if (!bolted.insert(bolt.hole).second) return fail(bolt.hole + " holds two bolts");
        level.bolts.push_back(bolt);
    }

    for (const json& p : doc.value("plates", json::array())) {
        Plate plate;
        if (!claim(p, plate.name, "a plate")) return std::nullopt;
        if (!p.contains("at") || !ReadVec2(p["at"], plate.at)) return fail(plate.name + ": \"at\" is [x, y]");
        plate.angle = p.value("angle", 0.0f);
        for (const json& pt : p.value("points", json::array())) {
            glm::vec2 v;
            if (!ReadVec2(pt, v)) return fail(plate.name + ": a point is [x, y]");
            plate.points.push_back(v);
        }
        if (plate.points.size() < 3 || plate.points.size() > 8) return fail(plate.name + ": 3 to 8 points");
        plate.mass = p.value("mass", 1.0f);
        plate.angularDamping = p.value("angularDamping", 0.5f);
        if (p.contains("color") && !SceneLoader::ParseColor(p["color"], plate.color))
            return fail(plate.name + ": \"color\" is \"#rrggbb\" or [r, g, b, a]");
        // Holes are given in level coordinates, so hinges are tested against the turned and moved
        // outline, not the plate's own points.
        std::vector<glm::vec2> outline = plate.Outline();
        for (const json& h : p.value("hinges", json::array())) {
            // A hinge that is not a string becomes an empty name, which claim never allows for a
            // hole, so the lookup below reports it.
            std::string holeName = h.is_string() ? h.get<std::string>() : std::string();
            const Hole* hole = level.FindHole(holeName);
            if (!hole) return fail(plate.name + ": no hinge hole \"" + holeName + "\"");
            if (!bolted.count(holeName)) return fail(plate.name + ": hinge hole " + holeName + " holds no bolt");
            if (!PointInPolygon(hole->at, outline))
                return fail(plate.name + ": hinge " + holeName + " lies outside it");
            plate.hinges.push_back(holeName);
        }
        if (plate.hinges.empty()) return fail(plate.name + ": a plate needs a hinge");
        level.plates.push_back(plate);
    }
    if (level.plates.empty()) return fail("a level needs plates");

    for (const json& k : doc.value("keys", json::array())) {
        Key key;
        if (!claim(k, key.name, "a key")) return std::nullopt;
        if (!k.contains("at") || !ReadVec2(k["at"], key.at)) return fail(key.name + ": \"at\" is [x, y]");
        key.opens = k.value("opens", std::string());
        const Hole* target = level.FindHole(key.opens);
        if (!target || !target->locked) return fail(key.name + ": \"opens\" names no locked hole");
        // A key must start clear of every plate by at least half its size, the same radius
        // ToTemplate gives its collider. Both tests are needed: a key deep inside a large plate
        // can be far from any edge.
        for (const Plate& p : level.plates)
            if (PointInPolygon(key.at, p.Outline()) || DistanceToOutline(key.at, p.Outline()) < kKeySize / 2)
                return fail(key.name + " lies under " + p.name + " at the start");
        level.keys.push_back(key);
    }

    // Moves keep the order of the file. Only their form, two strings each, is checked here.
    for (const json& m : doc.value("solution", json::array())) {
        if (!m.is_array() || m.size() != 2 || !m[0].is_string() || !m[1].is_string())
            return fail("a solution move is [bolt, hole]");
        level.solution.push_back({m[0].get<std::string>(), m[1].get<std::string>()});
    }
    return level;
}

json ScrewLevel::ToTemplate() const {
    constexpr float kU = PhysicsWorld2D::kUnitsPerPhysicsUnit;
    json children = json::array();
    for (const Plate& p : plates) {
        // Starts with the limits reversed, so the first point sets both corners of the box.
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 v : p.points) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        glm::vec2 size = hi - lo;
        json points = json::array();
        for (glm::vec2 v : p.points) points.push_back(Vec(v));
        // The pivot puts the plate's own origin, not the middle of its box, at p.at, so that it
        // turns about the same point as in Outline. A box from (-50, -20) to (150, 20) has size
        // (200, 40) and pivot (0.25, 0.5). The collider keeps the unturned points because the
        // rotation is set on the transform below.
        json components = json::array({
            Rect(p.at, size, -lo / size),
            {{"type", "Image"},
             {"sprite", "ScrewRemoverGame_plate"},
             {"color", Color(p.color)},
             {"raycastTarget", false}},
            {{"type", "Rigidbody2D"}, {"mass", p.mass}, {"angularDamping", p.angularDamping}},
            {{"type", "PolygonCollider2D"}, {"isTrigger", true}, {"points", points}},
            {{"type", "PlateRemover"}},
        });
        // One joint for each hinge, anchored at the bolt's hole. Hole positions are divided by kU
        // because the joint takes physics units while the layout uses interface units.
        for (const std::string& h : p.hinges)
            components.push_back({{"type", "HingeJoint2D"}, {"connectedAnchor", Vec(FindHole(h)->at / kU)}});
        children.push_back({{"name", p.name},
                            {"tag", "Plate"},
                            {"transform", {{"rotation", json::array({0, 0, p.angle})}}},
                            {"components", components}});
    }
    // A hole that holds a bolt at the start gets alpha 0 below; the others, the hint among them,
    // start fully visible.
    std::set<std::string> bolted;
    for (const Bolt& b : bolts) bolted.insert(b.hole);
    // Builds ordinary holes and the hint hole alike, so both carry the same tag, trigger and
    // status component.
    auto hole = [&](const std::string& holeName, glm::vec2 at, bool locked) {
        return json{{"name", holeName},
                    {"tag", "Hole"},
                    {"components",
                     json::array({Rect(at, glm::vec2(kHoleSize)),
                                  {{"type", "Image"},
                                   {"sprite", "ScrewRemoverGame_hole"},
                                   {"color", Color(locked ? kLockedColor : glm::vec4(0, 0, 0, 1))}},
                                  {{"type", "CanvasGroup"}, {"alpha", bolted.count(holeName) ? 0.0f : 1.0f}},
                                  {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", kHoleTriggerRadius}},
                                  {{"type", "HoleStatus"}}})}};
    };
    for (const Hole& h : holes) children.push_back(hole(h.name, h.at, h.locked));
    children.push_back(hole("hint", hint, false));
    // Key and hole are both children of the root, so the path goes up one level and down to the
    // hole's name.
    for (const Key& k : keys)
        children.push_back(
            {{"name", k.name},
             {"components",
              json::array({Rect(k.at, glm::vec2(kKeySize)),
                           {{"type", "Image"}, {"sprite", "ScrewRemoverGame_key"}, {"raycastTarget", false}},
                           {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", kKeySize / 2}},
                           {{"type", "KeyPlateCollision"}, {"keyTarget", "../" + k.opens}}})}});
    // A bolt has no position of its own; it takes that of its hole, which Parse has made sure
    // exists.
    for (const Bolt& b : bolts)
        children.push_back({{"name", b.name},
                            {"tag", "Bolt"},
                            {"components", json::array({Rect(FindHole(b.hole)->at, glm::vec2(56.0f)),
                                                        {{"type", "Image"}, {"sprite", "ScrewRemoverGame_screw"}}})}});
    // The root fills its parent, with anchors at opposite corners and no extra size, and carries
    // the physics world with the level's gravity.
    json root = {{"name", name},
                 {"components", json::array({{{"type", "RectTransform"},
                                              {"anchorMin", Vec({0, 0})},
                                              {"anchorMax", Vec({1, 1})},
                                              {"sizeDelta", Vec({0, 0})}},
                                             {{"type", "PhysicsWorld2D"}, {"gravity", Vec(gravity)}}})},
                 {"children", children}};
    return {{"objects", json::array({root})}};
}

void RegisterScrewLevelExpander() {
    // The entry's key names the level and its root object. If parsing fails, the document stays as
    // it was and error holds the reason.
    RegisterTreeExpander("ScrewLevel", [](const ManifestEntry& entry, json& doc, std::string& error) {
        std::optional<ScrewLevel> level = ScrewLevel::Parse(doc, entry.key, error);
        if (!level) return false;
        doc = level->ToTemplate();
        return true;
    });
}

}  // namespace veyra::game
