// The screw game's level files: their checks, and a solver over a discrete model of the
// board that every level must pass (not trivial, and the stored solution works).
//
// The model: a plate held by two or more hinges stays where it is; by one, it rests
// hanging below its pivot, covering the holes there; by none, it falls straight down and
// is gone, taking every key it passes and opening every locked hole it passes. A hole
// takes a bolt when it is unlocked, empty and uncovered; a locked hole opens once every
// plate over it has left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <set>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Files.h"
#include "game/minigames/screw/ScrewLevel.h"

namespace veyra::game {
namespace {

using nlohmann::json;

/// The board of one level as bit masks over its holes.
class Board {
public:
    // Hole i of the level gets bit i in the masks, so a level may have at most 32 holes. The level
    // is kept by reference and must outlive the board.
    explicit Board(const ScrewLevel& level) : level_(level) {
        for (size_t i = 0; i < level.holes.size(); ++i) index_[level.holes[i].name] = static_cast<int>(i);
        for (const auto& b : level.bolts) start_.occupied |= Bit(b.hole);
        for (const auto& h : level.holes)
            if (h.locked) start_.locked |= Bit(h.name);
    }

    // All that changes during play. `vacated` collects the holes a bolt has ever left and never
    // loses a bit: a hinge broken there stays broken even when another bolt moves in. `keys` is
    // indexed by key, not by hole.
    struct State {
        uint32_t occupied = 0, vacated = 0, locked = 0, keys = 0;
        // Gives the ordering that std::map needs to use a state as a key in the search.
        auto operator<=>(const State&) const = default;
    };
    State Start() const { return start_; }
    // Answers -1 for an unknown name, while Bit throws, so a name from a solution has to go
    // through here first.
    int Hole(const std::string& name) const { return index_.count(name) ? index_.at(name) : -1; }
    uint32_t Bit(const std::string& name) const { return 1u << index_.at(name); }
    size_t HoleCount() const { return level_.holes.size(); }

    /// The plate's outline in this state, or nothing once it is gone.
    std::optional<std::vector<glm::vec2>> OutlineOf(const ScrewLevel::Plate& p, const State& s) const {
        // A hinge holds as long as no bolt has left its hole. The number still holding decides the
        // pose: none means gone, one hanging, more unmoved.
        std::vector<std::string> left;
        for (const auto& h : p.hinges)
            if (!(s.vacated & Bit(h))) left.push_back(h);
        if (left.empty()) return std::nullopt;
        std::vector<glm::vec2> outline = p.Outline();
        if (left.size() >= 2) return outline;
        glm::vec2 pivot = level_.FindHole(left[0])->at, c = Centroid(outline), d = c - pivot;
        // With the centre of mass on the pivot there is no direction to hang in and the angle
        // would be meaningless, so the plate stays as it is.
        if (glm::length(d) < 1e-3f) return outline;
        // The turn brings the centroid straight below the pivot, at -90 degrees. A centroid 50 to
        // the right is at angle 0, so the turn is -90 degrees and (50, 0) becomes (0, -50).
        float turn = -glm::half_pi<float>() - std::atan2(d.y, d.x);
        float cs = std::cos(turn), sn = std::sin(turn);
        for (glm::vec2& v : outline) {
            glm::vec2 r = v - pivot;
            v = pivot + glm::vec2(cs * r.x - sn * r.y, sn * r.x + cs * r.y);
        }
        return outline;
    }
    bool Covered(glm::vec2 at, const State& s) const {
        for (const auto& p : level_.plates)
            if (auto o = OutlineOf(p, s); o && PointInPolygon(at, *o)) return true;
        return false;
    }
    bool Usable(int hole, const State& s) const {
        uint32_t bit = 1u << hole;
        // The bit tests come first because Covered has to work out the plates' outlines.
        return !(s.locked & bit) && !(s.occupied & bit) && !Covered(level_.holes[hole].at, s);
    }
    bool Cleared(const State& s) const {
        for (const auto& p : level_.plates)
            if (OutlineOf(p, s)) return false;
        return true;
    }
    /// The bolt in `from` goes to `to` (both indices; the move must be usable).
    State Move(const State& s, int from, int to) const {
        State n = s;
        // With bolts in holes 0 and 1, the mask 0011, moving from 1 to 3 clears bit 1, sets bit 3
        // and gives 1001.
        n.occupied = (s.occupied & ~(1u << from)) | (1u << to);
        n.vacated |= 1u << from;
        for (const auto& p : level_.plates) {
            // The pose before the move is the one the plate falls from, which for a plate on its
            // last hinge is the hanging one.
            auto before = OutlineOf(p, s);
            // Goes on only for a plate that was on the board and has now lost its last hinge. One
            // that merely starts to swing is left to the last loop.
            if (!before || OutlineOf(p, n)) continue;
            // It falls: everything straight below its last outline is passed over.
            for (size_t k = 0; k < level_.keys.size(); ++k)
                if (Below(level_.keys[k].at, *before, ScrewLevel::kKeySize / 2)) {
                    n.keys |= 1u << k;
                    n.locked &= ~Bit(level_.keys[k].opens);
                }
            // A hole passed on the way down opens only if no remaining plate covers it. Clearing
            // the bit of a hole that was not locked changes nothing.
            for (size_t h = 0; h < level_.holes.size(); ++h)
                if (Below(level_.holes[h].at, *before, 0.0f) && !Covered(level_.holes[h].at, n)) n.locked &= ~(1u << h);
        }
        // Catches what a swing uncovers as well as a fall: the hole was covered before the move
        // and is not after it.
        for (size_t h = 0; h < level_.holes.size(); ++h)
            if (Covered(level_.holes[h].at, s) && !Covered(level_.holes[h].at, n)) n.locked &= ~(1u << h);
        return n;
    }

    /// Shortest number of moves to the clear, or -1.
    int Shortest() const {
        // A breadth-first search. The map holds the number of moves to each state found so far and
        // also keeps a state from being queued twice.
        std::map<State, int> seen{{start_, 0}};
        std::queue<State> open;
        open.push(start_);
        while (!open.empty()) {
            State s = open.front();
            open.pop();
            // States leave the queue in order of their move count, so the first cleared one has
            // the smallest count.
            if (Cleared(s)) return seen[s];
            for (size_t from = 0; from < HoleCount(); ++from)
                if (s.occupied & (1u << from))
                    for (size_t to = 0; to < HoleCount(); ++to)
                        if (Usable(static_cast<int>(to), s)) {
                            State n = Move(s, static_cast<int>(from), static_cast<int>(to));
                            // emplace inserts only a state not seen before. As there are finitely
                            // many states, the queue runs dry in the end and an unsolvable level
                            // gives -1.
                            if (seen.emplace(n, seen[s] + 1).second) open.push(n);
                        }
        }
        return -1;
    }

    // The area-weighted centroid. `a` adds up to twice the signed area, hence 3a where the formula
    // has six times the area. For a 2 by 2 square from the origin the sums are 8 and (24, 24),
    // which gives (1, 1). The sign cancels, so the winding does not matter.
    static glm::vec2 Centroid(const std::vector<glm::vec2>& o) {
        float a = 0;
        glm::vec2 c(0.0f);
        // j trails i by one and starts at the last point, so the closing edge is counted too.
        for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
            float cross = o[j].x * o[i].y - o[i].x * o[j].y;
            a += cross;
            c += (o[j] + o[i]) * cross;
        }
        return c / (3.0f * a);
    }
    /// True when the outline, falling straight down, passes within `r` of `p`.
    static bool Below(glm::vec2 p, const std::vector<glm::vec2>& outline, float r) {
        // Checks three upright lines, at the left side, middle and right side of the point's
        // width. With r = 0 they fall together.
        for (float dx : {-r, 0.0f, r})
            for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                glm::vec2 a = outline[j], b = outline[i];
                float x = p.x + dx;
                // Skips edges that do not cross the line. An upright edge is among them, so the
                // division below never has a zero divisor.
                if ((a.x > x) == (b.x > x)) continue;
                float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
                // One crossing at or above the point is enough, as the outline sweeps down from
                // there. An edge at height 20 passes a point at -100.
                if (y >= p.y - r) return true;
            }
        return false;
    }

private:
    const ScrewLevel& level_;
    std::map<std::string, int> index_;
    State start_;
};

// Chooses files by their "expand" entry and not by name, so a level added later is picked up as
// well. The levels are returned as copies because the engine ends with this function.
std::vector<ScrewLevel> LevelFiles() {
    Engine engine;
    std::vector<ScrewLevel> out;
    for (const ManifestEntry* e : engine.assets().Entries(AssetKind::Template)) {
        if (!e->data->is_object() || e->data->value("expand", std::string()) != "ScrewLevel") continue;
        auto text = ReadWholeFile(engine.assets().Resolve(e->file));
        // An EXPECT followed by a skip, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(text) << e->file;
        if (!text) continue;
        std::string error;
        auto level = ScrewLevel::Parse(json::parse(*text), e->key, error);
        EXPECT_TRUE(level) << e->key << ": " << error;
        if (level) out.push_back(*level);
    }
    return out;
}

TEST(ScrewLevels, EveryLevelNeedsFourMovesAndItsStoredSolutionClearsIt) {
    std::vector<ScrewLevel> levels = LevelFiles();
    std::set<std::string> names;
    for (const ScrewLevel& l : levels) names.insert(l.name);
    // The exact set also keeps the loop below from passing with no levels to check.
    EXPECT_EQ(names, (std::set<std::string>{"ScrewRemoverGame1", "ScrewRemoverGame2", "ScrewRemoverGame3"}));

    for (const ScrewLevel& level : levels) {
        SCOPED_TRACE(level.name);
        Board board(level);
        int shortest = board.Shortest();
        // This fails for an unsolvable level too, since its result is -1.
        EXPECT_GE(shortest, 4);

        Board::State s = board.Start();
        // The solution names bolts while the board knows only holes, so this follows where each
        // bolt is now.
        std::map<std::string, std::string> boltAt;
        for (const auto& b : level.bolts) boltAt[b.name] = b.hole;
        // Run on the start and after each move, because a plate that swings brings its edges near
        // other holes.
        auto checkMargins = [&](const Board::State& st, size_t move) {
            // Holes stay clear of plate edges, so the physics sees the cover the model sees.
            for (const auto& p : level.plates)
                if (auto o = board.OutlineOf(p, st))
                    for (const auto& h : level.holes)
                        EXPECT_GE(DistanceToOutline(h.at, *o), 12.0f)
                            << h.name << " on the edge of " << p.name << " after move " << move;
        };
        checkMargins(s, 0);
        for (size_t i = 0; i < level.solution.size(); ++i) {
            auto [bolt, to] = level.solution[i];
            ASSERT_TRUE(boltAt.count(bolt)) << "move " << i + 1 << ": no bolt " << bolt;
            int from = board.Hole(boltAt[bolt]), target = board.Hole(to);
            // Has to come before Usable, which shifts by this index, and a shift by -1 is
            // undefined.
            ASSERT_GE(target, 0) << "move " << i + 1 << ": no hole " << to;
            // Move does not check its target itself, so an illegal step must stop the replay here.
            ASSERT_TRUE(board.Usable(target, s)) << "move " << i + 1 << ": " << to << " does not take a bolt";
            s = board.Move(s, from, target);
            boltAt[bolt] = to;
            checkMargins(s, i + 1);
        }
        EXPECT_TRUE(board.Cleared(s)) << "the stored solution leaves plates on the board";
        // A stored solution shorter than the search result would mean that the search and the
        // replay disagree.
        EXPECT_GE(level.solution.size(), static_cast<size_t>(shortest));
    }
}

TEST(ScrewLevels, TheThirdLevelHasASwingingPlateALockedHoleUnderAPlateAndAKey) {
    for (const ScrewLevel& level : LevelFiles()) {
        if (level.name != "ScrewRemoverGame3") continue;
        Board board(level);
        bool swings = false, lockedUnder = false;
        for (const auto& p : level.plates) swings |= p.hinges.size() == 1;
        // Looks at the board before any move, so the lock has to be hidden from the start and not
        // only after a swing.
        for (const auto& h : level.holes) lockedUnder |= h.locked && board.Covered(h.at, board.Start());
        EXPECT_TRUE(swings);
        EXPECT_TRUE(lockedUnder);
        EXPECT_FALSE(level.keys.empty());
    }
}

// A small level that parses, with a locked hole for the lock and key cases. Each bad case changes
// one thing in it.
json MinimalLevel() {
    return json::parse(R"({
        "holes": [{"name": "hole1", "at": [-100, 0]}, {"name": "hole2", "at": [100, 0]},
                  {"name": "hole3", "at": [0, -200], "locked": true}],
        "hint": [0, -300],
        "bolts": [{"name": "bolt1", "hole": "hole1"}],
        "plates": [{"name": "plate1", "at": [-100, 0], "points": [[-50, -30], [50, -30], [50, 30], [-50, 30]],
                    "hinges": ["hole1"]}]
    })");
}

TEST(ScrewLevels, BadLevelFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* reason;
    };
    const Case cases[] = {
        {"holes too close",
         [](json& d) {
             // This puts hole2 40 units from hole1 at -100, under the limit of 52.
             d["holes"][1]["at"] = json::array({-60, 0});
         },
         "closer than 52"},
        {"hint too close",
         [](json& d) {
             // The hint is now 20 units above hole3 at (0, -200).
             d["hint"] = json::array({0, -180});
         },
         "hint"},
        {"a name twice", [](json& d) { d["bolts"][0]["name"] = "hole2"; }, "used twice"},
        {"bolt off any hole", [](json& d) { d["bolts"][0]["hole"] = "hole9"; }, "no hole"},
        {"bolt in a locked hole", [](json& d) { d["bolts"][0]["hole"] = "hole3"; }, "locked"},
        {"hinge with no bolt", [](json& d) { d["plates"][0]["hinges"] = json::array({"hole2"}); }, "holds no bolt"},
        {"hinge outside its plate",
         [](json& d) {
             // The points are relative to the plate's position, so the whole outline moves up by
             // 200 and leaves its hinge at hole1 behind.
             d["plates"][0]["at"] = json::array({-100, 200});
         },
         "outside"},
        {"key under a plate",
         [](json& d) { d["keys"] = json::parse(R"([{"name": "key1", "at": [-100, 10], "opens": "hole3"}])"); },
         "under plate1"},
        {"key opening an open hole",
         [](json& d) { d["keys"] = json::parse(R"([{"name": "key1", "at": [200, -300], "opens": "hole2"}])"); },
         "no locked hole"},
    };
    std::string error;
    // The unchanged level must be accepted first. Otherwise the refusals below could come from
    // something other than the edit.
    ASSERT_TRUE(ScrewLevel::Parse(MinimalLevel(), "L", error)) << error;
    for (const Case& c : cases) {
        json doc = MinimalLevel();
        c.edit(doc);
        // Without this, the reason left by the previous case could satisfy the search for this
        // one.
        error.clear();
        EXPECT_FALSE(ScrewLevel::Parse(doc, "L", error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace veyra::game
