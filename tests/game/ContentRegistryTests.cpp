// The shipped content against the code that reads it: every text table as an asset and
// as a built-in copy, every row complete, and a picture entry for every item.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TableTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/text/TextRenderer.h"
#include "game/core/CsvData.h"
#include "game/core/CsvManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"

namespace veyra::game {
namespace {

// Checks the shipped text tables and picture entries against the enums, columns, languages and
// fonts that the game code relies on. The first test proves that each table's asset and built-in
// copy hold the same text, so the later ones read just the built-in copy and still speak for both.
// Everything is loaded on the spot, without running frames. The font test changes the language of
// TextRenderer, which is shared state, and sets it to "ja" when its loop is done.
const CsvData::Row kLanguages = {"Japanese", "English", "Simplified", "Traditional", "Korean"};
const CsvData::Row kHintColumns = {"conditionId", "conditionKey", "text", "fileName"};

struct ContentTest : ::testing::Test {
    CsvData* BuiltIn(const std::string& key) { return veyra::test::BuiltInTable(key); }
    Engine engine;
    LogCapture log;
};

TEST_F(ContentTest, EveryTableShipsAsAssetAndAsBuiltInCopy) {
    for (const char* key : CsvManager::kTableKeys) {
        SCOPED_TRACE(key);
        // The built-in copy is looked up under a "CsvData/" prefix, the asset under the bare key.
        auto builtIn = engine.assets().ReadBuiltinText(std::string("CsvData/") + key);
        ASSERT_TRUE(builtIn.has_value());
        std::string error;
        auto asset = engine.assets().LoadNow<TextAsset>(key, &error);
        ASSERT_TRUE(asset) << error;
        EXPECT_EQ(asset->text, *builtIn);
    }
}

TEST_F(ContentTest, LanguageTablesHaveEveryRowInAllFiveLanguages) {
    struct Table {
        const char* key;
        // The item range includes both ends, hence the + 1: items 3 to 7 would need 7 - 3 + 1 = 5
        // rows. A new item at the end of the range therefore needs a row in ItemName, while the
        // number of sentences is fixed here and has to be changed along with the table.
        int rows;
    } const tables[] = {{"Sentence", 168}, {"ItemName", ItemManager::kLastItem - ItemManager::kFirstItem + 1}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.key);
        CsvData* table = BuiltIn(t.key);
        // Compares the order of the columns as well as their names.
        EXPECT_EQ(table->Keys(), kLanguages);
        EXPECT_EQ(table->HeightCount(), t.rows);
        for (size_t r = 0; r < table->Rows().size(); ++r) {
            const CsvData::Row& row = table->Rows()[r];
            // A comma inside a text would split it into an extra cell.
            EXPECT_EQ(row.size(), kLanguages.size()) << "row " << r << ": " << row.front();
            for (const std::string& cell : row) EXPECT_FALSE(cell.empty()) << "row " << r;
        }
    }
    // Looked at after both tables have been read, so a message about either one fails the test.
    EXPECT_FALSE(log.Contains("duplicate"));
}

// Sentences are addressed by row number, so a row put in or taken out of the table shifts
// every text after it. The reserved rows name their own number, and a spread of named
// numbers must read their own text.
TEST_F(ContentTest, SentenceNumbersMatchTheirRowsInTheSentenceTable) {
    using S = SentenceManager::SentenceType;
    CsvData* table = BuiltIn("Sentence");
    const CsvData::Row* english = table->GetList("English");
    ASSERT_NE(english, nullptr);
    // Numbers start at 0 and WoodMessage is expected to be the highest, so the table has one row
    // more than its value. A sentence added after it moves this end mark.
    EXPECT_EQ(english->size(), static_cast<size_t>(S::WoodMessage) + 1);

    int reserved = 0;
    for (size_t r = 0; r < english->size(); ++r) {
        const std::string& text = (*english)[r];
        if (!text.starts_with("(Reserved ")) continue;
        ++reserved;
        // Row 12 has to read "(Reserved 12)". With a row put in above it, the same text would sit
        // in row 13 and no longer match.
        EXPECT_EQ(text, "(Reserved " + std::to_string(r) + ")") << "row " << r;
    }
    // Without this the loop would also pass on a table that has no reserved rows left to compare.
    EXPECT_GT(reserved, 10);

    const struct {
        S type;
        const char* english;
    } named[] = {
        {S::Language, "English"},  {S::HintMessage, "Show a hint?"},
        {S::Yes, "Yes"},           {S::No, "No"},
        {S::Title, "Title"},       {S::Setting, "Settings"},
        {S::Restart, "Restart"},   {S::Back, "Back"},
        {S::Opening, "Opening"},   {S::Skip, "Skip"},
        {S::Turn, "Turn"},         {S::Tutorial, "How to Play"},
        {S::NoticeText, "Notice"}, {S::TableMenuMessage, "A menu is lying on the table."},
    };
    for (const auto& n : named) {
        const size_t row = static_cast<size_t>(n.type);
        // Stops here on a short table, before the index below could run past its end.
        ASSERT_LT(row, english->size());
        EXPECT_EQ((*english)[row], n.english) << "sentence " << row;
    }
}

TEST_F(ContentTest, EveryTextIsCoveredByTheFontsOfItsLanguage) {
    using Lang = SentenceManager::Lang;
    for (const char* key : {"Sentence", "ItemName"}) {
        CsvData* table = BuiltIn(key);
        for (Lang lang : {Lang::Japanese, Lang::English, Lang::Simplified, Lang::Traditional, Lang::Korean}) {
            const std::string column = SentenceManager::KeyOf(lang);
            SCOPED_TRACE(std::string(key) + " " + column);
            TextRenderer::SetLanguage(SentenceManager::CodeOf(lang));
            // Both values of the last argument, so each text is checked against both fonts it may
            // be drawn with.
            const std::string fonts[] = {SentenceManager::FontFor(lang, SentenceManager::memoir_square, false),
                                         SentenceManager::FontFor(lang, SentenceManager::memoir_square, true)};
            const CsvData::Row* cells = table->GetList(column);
            ASSERT_NE(cells, nullptr);
            // Markup is expanded first, so the fonts are asked about the expanded text and not
            // about the raw cell.
            for (size_t r = 0; r < cells->size(); ++r)
                for (const std::string& font : fonts)
                    EXPECT_TRUE(TextRenderer::CoversText(font, ExpandSentenceMarkup((*cells)[r])))
                        << "row " << r << " in " << font << ": " << (*cells)[r];
        }
    }
    TextRenderer::SetLanguage("ja");
    EXPECT_FALSE(TextRenderer::CoversText("Arial.ttf", "設定"));  // the check can fail
}

TEST_F(ContentTest, HintTablesHaveTheirColumns) {
    for (const char* key : {"Hint", "Hint_English", "Hint_Simplified", "Hint_Traditional", "Hint_Korean"}) {
        SCOPED_TRACE(key);
        CsvData* table = BuiltIn(key);
        EXPECT_EQ(table->Keys(), kHintColumns);
        for (const CsvData::Row& row : table->Rows()) EXPECT_EQ(row.size(), kHintColumns.size());
    }
    // Condition has columns of its own, so only its first one is checked.
    EXPECT_EQ(BuiltIn("Condition")->Keys().front(), "id");
}

TEST_F(ContentTest, EveryItemPictureKeyHasALabelledPictureEntry) {
    int keys = 0;
    for (int n = ItemManager::kFirstItem; n <= ItemManager::kLastItem; ++n) {
        const std::string key = ItemManager::GetItemFilePath(static_cast<ItemType>(n));
        // An item may have no picture key. The total below makes sure that such skips do not
        // quietly empty the test.
        if (key.empty()) continue;
        ++keys;
        const ManifestEntry* entry = engine.assets().Find(AssetKind::Picture, key);
        // Ends the test on a missing entry, since the next line reads through the pointer.
        ASSERT_NE(entry, nullptr) << "item " << n << " picture \"" << key << "\"";
        EXPECT_TRUE(entry->data->contains("label")) << key;
    }
    EXPECT_GT(keys, 70);
    // Coin is asked for by name, apart from the keys of the item range.
    EXPECT_NE(engine.assets().Find(AssetKind::Picture, "Coin"), nullptr);
}

}  // namespace
}  // namespace veyra::game
