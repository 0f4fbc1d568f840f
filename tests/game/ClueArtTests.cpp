// The clue art as the game finds it: every clue picture the answer file names has a row in
// tools/data/clues.json, and every picture a row draws is a manifest key that loads from a
// file (drawn by the build, or real art), not a placeholder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Files.h"
#include "tools/clues/Ladder.h"

namespace veyra::game {
namespace {

struct ClueArtTest : ::testing::Test {
    void SetUp() override {
        const auto source = engine.assets().Roots().front().parent_path();
        const auto rowsText = ReadWholeFile(source / "tools" / "data" / "clues.json");
        ASSERT_TRUE(rowsText);
        rows = nlohmann::json::parse(*rowsText, nullptr, false, /*ignore_comments=*/true);
        ASSERT_TRUE(rows.is_object());
        const auto answersText = engine.assets().LoadNow<TextAsset>("answers");
        ASSERT_TRUE(answersText);
        answers = nlohmann::json::parse(answersText->text);
    }
    Engine engine;
    nlohmann::json rows, answers;
};

TEST_F(ClueArtTest, EveryClueTheAnswersNameIsDrawnFromItsOwnEntry) {
    for (const auto& [scene, sections] : answers.items())
        for (const auto& [section, entries] : sections.items())
            for (const auto& [name, entry] : entries.items()) {
                const std::string picture = entry.value("clue", nlohmann::json::object()).value("picture", "");
                if (picture.empty()) continue;
                SCOPED_TRACE(name);
                ASSERT_TRUE(rows.contains(picture)) << picture << " has no row in tools/data/clues.json";
                EXPECT_EQ(rows[picture].value("answer", ""), scene + "/" + section + "/" + name);
            }
}

TEST_F(ClueArtTest, EveryDrawnPictureLoadsFromAFile) {
#ifndef VEYRA_CLUE_ART
    GTEST_SKIP() << "built without librsvg: the clue art stays placeholders";
#endif
    AssetManager& assets = engine.assets();
    for (const auto& [pattern, row] : rows.items()) {
        SCOPED_TRACE(pattern);
        std::vector<std::string> keys{pattern};
        if (auto at = pattern.find("{n}"); at != std::string::npos) {
            // A control face per glyph, letter or colour of the entry.
            nlohmann::json entry = answers;
            std::string path = row.value("answer", "");
            for (size_t start = 0, slash; start <= path.size(); start = slash + 1) {
                slash = std::min(path.find('/', start), path.size());
                entry = entry.value(path.substr(start, slash - start), nlohmann::json::object());
            }
            size_t count = 0;
            for (const char* list : {"glyphs", "letters", "colours"})
                count = std::max(count, entry.value(list, nlohmann::json::array()).size());
            ASSERT_GT(count, 0u);
            keys.clear();
            for (size_t n = 1; n <= count; ++n)
                keys.push_back(pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 3));
        }
        for (const std::string& key : keys) {
            const ManifestEntry* entry = assets.Find(AssetKind::Picture, key);
            ASSERT_NE(entry, nullptr) << key;
            EXPECT_FALSE(assets.Resolve(entry->file).empty()) << key << ": " << entry->file << " was not drawn";
        }
    }
}

// The ladder lottery: whatever the values and however they repeat, the built ladder carries
// the values read under its feet up to the tops asked for, with the crossing count nearest
// the aim; values that don't match are refused.
TEST(LadderTest, BuiltLaddersTraceBackToTheirTops) {
    struct Case {
        std::vector<int> tops, feet;
        int aim;
        size_t rungs;
    } const cases[] = {
        {{1, 2, 3}, {1, 2, 3}, 4, 0},                      // nothing to carry
        {{3, 2, 1}, {1, 2, 3}, 0, 3},                      // all reversed: every pair crosses
        {{3, 1, 2, 2, 3, 1}, {1, 2, 3, 1, 2, 3}, 0, 4},    // repeats matched for the fewest
        {{3, 1, 2, 2, 3, 1}, {1, 2, 3, 1, 2, 3}, 8, 8},    // ... or for the aim
        {{3, 1, 2, 2, 3, 1}, {1, 2, 3, 1, 2, 3}, 99, 13},  // ... or the most there are
        {{2, 2, 2, 2}, {2, 2, 2, 2}, 3, 3},                // one value throughout
        {{5}, {5}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.tops) + " over " + ::testing::PrintToString(c.feet));
        const auto rungs = tools::BuildLadder(c.tops, c.feet, c.aim);
        EXPECT_EQ(tools::ReadLadderUp(c.feet, rungs), c.tops);
        EXPECT_EQ(rungs.size(), c.rungs);
        for (const auto& a : rungs)
            for (const auto& b : rungs)
                if (&a != &b && a.row == b.row) EXPECT_GT(std::abs(a.left - b.left), 1) << "two rungs share a line";
    }
    EXPECT_THROW(tools::BuildLadder({1, 2, 2}, {1, 1, 2}, 4), std::invalid_argument);
    EXPECT_THROW(tools::BuildLadder({1, 2}, {1, 2, 3}, 4), std::invalid_argument);
}

// The toolbox's clue needs both halves: the desk's ladder (drawn by its row) carries the
// glyphs on the memo's face up to the lock's answer, and the memo's face is what the answer
// file says it is.
TEST_F(ClueArtTest, TheMemoOverTheDesksLadderReadsTheToolboxAnswer) {
    const auto& entry = answers["GameScene"]["locks"]["ToolboxInput4"];
    const auto& row = rows["clue_ToolboxInput4"];
    ASSERT_EQ(row.value("draw", ""), "ladder");
    const std::string feetField = row.value("feet", "");
    const auto answer = entry["answer"].get<std::vector<int>>();
    const auto memo = entry[feetField].get<std::vector<int>>();
    EXPECT_NE(memo, answer) << "the memo alone would give the answer away";

    const auto source = engine.assets().Roots().front().parent_path();
    const auto modelText = ReadWholeFile(source / "tools" / "data" / "models" / "MemoModel.json");
    ASSERT_TRUE(modelText);
    const auto model = nlohmann::json::parse(*modelText);
    std::vector<std::string> face, expected;
    for (const auto& part : model["parts"])
        if (part.value("name", "") == "memo") face = part.at("text").get<std::vector<std::string>>();
    for (int v : memo) expected.push_back(entry["glyphs"].at(v - 1).get<std::string>());
    EXPECT_EQ(face, expected) << "the memo's face is not the answer file's \"" << feetField << "\"";

    const auto rungs = tools::BuildLadder(answer, memo, row.value("rungs", 8));
    EXPECT_EQ(tools::ReadLadderUp(memo, rungs), answer);
    EXPECT_GE(rungs.size(), answer.size()) << "a ladder this bare is no puzzle";
}

}  // namespace
}  // namespace veyra::game
