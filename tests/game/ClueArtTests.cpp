// The clue art as the game finds it: every picture a row of tools/data/clues.json draws is
// a manifest key that loads from a file (drawn by the build, or real art), not a placeholder.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/platform/Files.h"

namespace veyra::game {
namespace {

TEST(ClueArtTest, EveryDrawnPictureLoadsFromAFile) {
#ifndef VEYRA_CLUE_ART
    GTEST_SKIP() << "built without librsvg: the clue art stays placeholders";
#endif
    Engine engine;
    AssetManager& assets = engine.assets();
    const auto source = assets.Roots().front().parent_path();
    const auto rowsText = ReadWholeFile(source / "tools" / "data" / "clues.json");
    ASSERT_TRUE(rowsText);
    const auto rows = nlohmann::json::parse(*rowsText, nullptr, false, /*ignore_comments=*/true);
    const auto answersText = assets.LoadNow<TextAsset>("answers");
    ASSERT_TRUE(answersText);
    const auto answers = nlohmann::json::parse(answersText->text);
    ASSERT_TRUE(rows.is_object());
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
