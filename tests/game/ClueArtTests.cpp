// The clue art as the game finds it: every clue picture the answer file names has a row in
// tools/data/clues.json, and every picture a row draws is a manifest key that loads from a
// file (drawn by the build, or real art), not a placeholder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Files.h"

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

}  // namespace
}  // namespace veyra::game
