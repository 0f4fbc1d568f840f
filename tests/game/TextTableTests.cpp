// Text tables: the parser's line and cell rules, repeated keys, and the manager's
// fallback to the built-in copy.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "game/core/CsvData.h"
#include "game/core/CsvManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

using Row = CsvData::Row;

struct TableTest : ::testing::Test {
    // Each call makes its own object, so the tables parsed in one test share no rows or keys.
    CsvData* Parse(std::string_view text) {
        CsvData* table = GameObject::Create("CsvData test")->AddComponent<CsvData>();
        table->Parse(text);
        return table;
    }
    Engine engine;
    LogCapture log;
};

TEST_F(TableTest, ParsesLinesAndCells) {
    struct Case {
        const char* name;
        std::string text;
        Row keys;
        std::vector<Row> rows;
        // Lines after the header. Empty text lacks even a header and gives -1, which tells it
        // apart from a header with no rows, 0.
        int height;
    };
    // A carriage return with a line feed is one break; counted as two, it would put an empty row
    // between the lines. A break at the very end closes the last line without opening another, so
    // "a\n\n2\r\n" gives the header, one empty cell and "2".
    const Case cases[] = {
        {"line feeds", "a,b\n1,2\n3", {"a", "b"}, {{"1", "2"}, {"3"}}, 2},
        {"carriage returns", "a,b\r1,2\r3", {"a", "b"}, {{"1", "2"}, {"3"}}, 2},
        {"both", "a,b\r\n1,2\r\n3", {"a", "b"}, {{"1", "2"}, {"3"}}, 2},
        {"trailing break adds no row", "a,b\n1,2\n", {"a", "b"}, {{"1", "2"}}, 1},
        {"empty middle line is one empty cell", "a\n\n2\r\n", {"a"}, {{""}, {"2"}}, 2},
        {"empty cells and blanks kept", "a,b,c\n, x ,\n", {"a", "b", "c"}, {{"", " x ", ""}}, 1},
        {"header only", "a,b\n", {"a", "b"}, {}, 0},
        {"empty text", "", {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CsvData* t = Parse(c.text);
        EXPECT_EQ(t->Keys(), c.keys);
        EXPECT_EQ(t->Rows(), c.rows);
        EXPECT_EQ(t->HeightCount(), c.height);
        // The width comes from the header alone, so a short row such as "3" does not change it.
        EXPECT_EQ(t->WidthCount(), static_cast<int>(c.keys.size()));
    }
}

TEST_F(TableTest, ColumnsSkipShortRowsAndRowsAreFoundByFirstCell) {
    CsvData* t = Parse("a,b\n1,2\n3");
    ASSERT_NE(t->GetList("a"), nullptr);
    EXPECT_EQ(*t->GetList("a"), (Row{"1", "3"}));
    // The row "3" has no second cell and adds nothing here, not even an empty string. An index
    // into a column therefore need not match the row's index.
    EXPECT_EQ(*t->GetList("b"), (Row{"2"}));
    ASSERT_NE(t->GetRow("1"), nullptr);
    EXPECT_EQ(*t->GetRow("1"), (Row{"1", "2"}));
    // "2" does occur in the table, but in the second column, and only first cells are looked up.
    EXPECT_EQ(t->GetRow("2"), nullptr);

    // An unknown column gives null and logs an error, so callers have to check before they
    // dereference.
    EXPECT_EQ(t->GetList("c"), nullptr);
    EXPECT_TRUE(log.Contains("Key not found: c", LogKind::Error));
}

TEST_F(TableTest, RepeatedKeysKeepTheFirstAndTheRestStillLoads) {
    // The header repeats "text" and two rows start with "1". Columns are read by position: the
    // second "text" still takes up the third cell, which keeps "note" on x, y, z.
    CsvData* t = Parse("id,text,text,note\n1,one,uno,x\n1,again,otra,y\n2,two,dos,z\n");
    EXPECT_EQ(t->WidthCount(), 4);
    EXPECT_EQ(t->HeightCount(), 3);
    EXPECT_EQ(t->Rows().size(), 3u);
    // The repeated row still adds its "again" to the column; only the lookup by first cell passes
    // it over.
    EXPECT_EQ(*t->GetList("text"), (Row{"one", "again", "two"}));
    EXPECT_EQ(*t->GetList("note"), (Row{"x", "y", "z"}));
    // The row keeps "uno" from the repeated column, although no column list returns it.
    EXPECT_EQ(*t->GetRow("1"), (Row{"1", "one", "uno", "x"}));
    EXPECT_EQ(*t->GetRow("2"), (Row{"2", "two", "dos", "z"}));
    EXPECT_TRUE(log.Contains("duplicate column key \"text\"", LogKind::Error));
    EXPECT_TRUE(log.Contains("duplicate first cell \"1\"", LogKind::Error));
}

struct CsvManagerTest : TableTest {
    void SetUp() override {
        // Sentence has both an asset and a built-in copy with different text, so a test can tell
        // which was used. Hint names a file that is never written, so its load must fail.
        dir.Write("manifest.json", R"({"table": {"Sentence": "tables/Sentence.csv", "Hint": "tables/missing.csv"}})");
        dir.Write("tables/Sentence.csv", "English\nfrom the asset\n");
        dir.Write("builtin/CsvData/Sentence.csv", "English\nbuilt in\n");
        dir.Write("builtin/CsvData/Hint.csv", "conditionId,conditionKey,text,fileName\n");
        // The roots and manifest have to be in place before the manager is created, since it finds
        // its tables through them.
        engine.assets().SetRoots({dir.Path()});
        engine.assets().LoadManifest();
        manager = GameObject::Create("CsvManager")->AddComponent<CsvManager>();
    }
    // Needs an "English" column with at least one row, as neither the null pointer nor an empty
    // list is checked.
    static std::string First(CsvData* t) { return t->GetList("English")->front(); }
    veyra::test::TempDir dir;
    CsvManager* manager = nullptr;
};

TEST_F(CsvManagerTest, AsyncTableArrivesAndIsKeptUnderTheManager) {
    // One frame is enough for the asset to arrive, so the request below finds it and the
    // fallback's message stays out of the log.
    engine.Frames(1);
    EXPECT_TRUE(log.Contains("Setup called with path: Sentence"));
    CsvData* t = manager->GetCsvData("Sentence");
    EXPECT_EQ(First(t), "from the asset");
    EXPECT_FALSE(log.Contains("Csvデータが初期化で追加されていない"));
    EXPECT_EQ(t->gameObject()->name, "CsvData Sentence");
    EXPECT_EQ(t->gameObject()->Parent(), manager->gameObject());
}

TEST_F(CsvManagerTest, EarlyRequestUsesTheBuiltInCopyAndDropsTheLateAsset) {
    // No frame has run since SetUp, so the asset cannot have arrived and the built-in copy is
    // taken.
    CsvData* early = manager->GetCsvData("Sentence");
    EXPECT_TRUE(log.Contains("Csvデータが初期化で追加されていない  Sentence"));
    EXPECT_EQ(First(early), "built in");
    engine.Frames(2);
    // The same pointer comes back after the asset's turn has passed, so code that kept the early
    // table still holds the current one.
    EXPECT_EQ(manager->GetCsvData("Sentence"), early);
    EXPECT_EQ(First(early), "built in");
    EXPECT_FALSE(log.Contains("Setup called with path: Sentence"));
    // The dropped arrival leaves no stray table behind.
    int tables = 0;
    for (size_t i = 0; i < manager->gameObject()->ChildCount(); ++i)
        tables += manager->gameObject()->Child(i)->name == "CsvData Sentence";
    EXPECT_EQ(tables, 1);
}

TEST_F(CsvManagerTest, FailedLoadIsLoggedAndFallsBackOnFirstRequest) {
    engine.Frames(1);
    EXPECT_TRUE(log.Contains("Failed to load sprite from address: Hint. Error:", LogKind::Error));
    // The failure alone does not build a table; this request does, from the built-in file with
    // four header cells and no rows.
    CsvData* hint = manager->GetCsvData("Hint");
    EXPECT_EQ(hint->HeightCount(), 0);
    EXPECT_EQ(hint->WidthCount(), 4);
}

}  // namespace
}  // namespace veyra::game
