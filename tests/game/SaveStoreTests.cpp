// The save store: first launch, restarts, encodings, the file's exact bytes, and what
// happens to unreadable files and interrupted saves.

#include <gtest/gtest.h>

#include <stdexcept>

#include "SaveTestSupport.h"
#include "engine/log/Log.h"

namespace veyra::game {
namespace {

using test::SaveFixture;
namespace fs = std::filesystem;

using SaveStore = SaveFixture;

// Reading a missing key hands back the caller's default and stores nothing: neither the file nor
// the keys "isComplate" and "HintId" come into being through the reads.
TEST_F(SaveStore, FirstLaunchHasNoFileAndSavesOnlyWhatWasStored) {
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 0);
    std::vector<bool> none;
    EXPECT_EQ(DataManager::GetList("isComplate", none), none);
    EXPECT_EQ(DataManager::GetString("HintId", "-"), "-");
    EXPECT_FALSE(fs::exists(File()));

    DataManager::SetInt("BGM", 70);
    ASSERT_TRUE(DataManager::Save());
    // Numbers are kept as text, so the saved value is the string "70" and not the number 70.
    EXPECT_EQ(Saved(), (nlohmann::json{{"BGM", "70"}}));
}

TEST_F(SaveStore, ValuesSurviveARestartOnlyWhenSaved) {
    DataManager::SetInt("BGM", 70);
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 70);
    // ResetForTests drops the values held in memory, so the next read goes back to the folder as
    // after a restart. With nothing saved yet, the 70 is gone.
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 0);

    DataManager::SetInt("BGM", 70);
    DataManager::SetString("AppCloseTime", "2024/05/01 10:00:00");
    DataManager::SetList("isOpen", {true, false, true});
    DataManager::Save();
    DataManager::SetInt("BGM", 20);  // not saved
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 70);
    EXPECT_EQ(DataManager::GetString("AppCloseTime", ""), "2024/05/01 10:00:00");
    EXPECT_EQ(DataManager::GetList("isOpen", {}), (std::vector<bool>{true, false, true}));
}

// The default is for absent keys only. A key that is present with bad text reads as 0 and not as
// the 5 passed below. The whole text has to be a number that fits an int, so "12x" does not give
// 12 and 99999999999 is not clamped; a plus sign and surrounding blanks are accepted.
TEST_F(SaveStore, IntegerTextsThatDoNotParseReadAsZero) {
    const std::pair<const char*, int> cases[] = {
        {"abc", 0},
        {"", 0},
        {"12x", 0},
        {"1.5", 0},
        {"99999999999", 0},
        {"-1", -1},
        {"+7", 7},
        {" 42 ", 42},
        {"2147483647", 2147483647},
    };
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        DataManager::SetString("Chair", text);
        EXPECT_EQ(DataManager::GetInt("Chair", 5), expected);
    }
}

TEST_F(SaveStore, ListTextsThatAreNotFlagListsGiveTheDefault) {
    LogCapture log;
    const std::vector<bool> fallback{true};
    // Unlike integers, a bad list falls back to the caller's default. The text has to be an object
    // whose "target" is an array of real booleans, so even [1,0] is turned down.
    for (const char* text : {"oops", "[true]", "{\"target\":[1,0]}", "{\"target\":true}", "{}"}) {
        SCOPED_TRACE(text);
        DataManager::SetString("isGet", text);
        EXPECT_EQ(DataManager::GetList("isGet", fallback), fallback);
    }
    EXPECT_TRUE(log.Contains("isGet", LogKind::Warning));
}

TEST_F(SaveStore, RemoveDropsAKeyAndIgnoresAnAbsentOne) {
    DataManager::SetInt("HintId", 3001);
    DataManager::Remove("HintId");
    DataManager::Remove("HintId");
    DataManager::Remove("NeverThere");
    EXPECT_EQ(DataManager::GetInt("HintId", -1), -1);
    DataManager::Save();
    // Saving an emptied store still writes a file with empty key and value arrays; without a file,
    // Saved() would throw while parsing.
    EXPECT_EQ(Saved(), nlohmann::json::object());
}

TEST_F(SaveStore, EmptyKeyIsRejectedByEveryKeyedOperation) {
    const std::function<void()> operations[] = {
        [] { DataManager::GetInt("", 0); },     [] { DataManager::SetInt("", 1); },
        [] { DataManager::GetString("", ""); }, [] { DataManager::SetString("", "x"); },
        [] { DataManager::GetList("", {}); },   [] { DataManager::SetList("", {true}); },
        [] { DataManager::Remove(""); },
    };
    for (size_t i = 0; i < std::size(operations); ++i) {
        SCOPED_TRACE(i);
        // Only std::invalid_argument is caught, so an exception of another type escapes and fails
        // the test, and a call that returns normally reaches ADD_FAILURE.
        try {
            operations[i]();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "invalid key!!");
        }
    }
    // Saving afterwards shows that the rejected setters left no entry under the empty key.
    DataManager::Save();
    EXPECT_EQ(Saved(), nlohmann::json::object());
}

TEST_F(SaveStore, FileIsOneCompactLineWithByteOrderMarkAndFinalLineFeed) {
    // The keys are stored out of order on purpose. The file lists them in byte order, where
    // capitals come before small letters: BGM, Name, isComplate.
    DataManager::SetList("isComplate", {true, false});
    DataManager::SetString("Name", "a\"b\\c\n");
    DataManager::SetInt("BGM", 70);
    DataManager::Save();
    // Every value is a JSON string. A list is JSON text inside such a string, which is why its
    // quotes are escaped, and the line feed in "Name" is written as an escape so that the file
    // stays on one line.
    EXPECT_EQ(FileBytes(),
              "\xEF\xBB\xBF"
              R"({"keys":["BGM","Name","isComplate"],"values":["70","a\"b\\c\n","{\"target\":[true,false]}"]})"
              "\n");
}

TEST_F(SaveStore, LoadAcceptsAnyOrderEscapesNoMarkAndDropsSurplusKeys) {
    // Keys and values pair up by position: "SE" takes "7", "Name" the second value and "getBonus"
    // the third, which leaves "Orphan" without a partner.
    dir.Write(DataManager::FileName(),
              "{ \"values\" : [\"7\", \"\\u00e9t\\u00e9\", \"{\\\"target\\\":[true]}\"],\n"
              "  \"keys\" : [\"SE\", \"Name\", \"getBonus\", \"Orphan\"] }");
    // The capture has to exist before the first read, because that read loads the file and logs
    // the warning.
    LogCapture log;
    EXPECT_EQ(DataManager::GetInt("SE", 0), 7);
    EXPECT_TRUE(log.Contains("4 keys but 3 values", LogKind::Warning));
    EXPECT_EQ(DataManager::GetString("Name", ""), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(DataManager::GetList("getBonus", {}), std::vector<bool>{true});
    EXPECT_EQ(DataManager::GetString("Orphan", "absent"), "absent");
}

TEST_F(SaveStore, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A value of the wrong type spoils the whole file: the bare number 70 is refused although it
    // could be read as an integer.
    const char* cases[] = {
        "not json at all",
        "\xEF\xBB\xBF[1,2,3]",
        R"({"keys":["BGM"],"values":[70]})",
        R"({"keys":["BGM"]})",
        R"({"keys":"BGM","values":"70"})",
        R"({"keys":[["BGM"]],"values":["70"]})",  // deeper than the format
        "\xEF\xBB\xBF{\"keys\":[\"BGM\"],\"values\":[\"7",  // cut short
    };
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        LogCapture log;
        dir.Write(DataManager::FileName(), bytes);
        // Without the reset, the store loaded in the previous round would answer and the new bytes
        // would never be read.
        DataManager::ResetForTests();
        EXPECT_NO_THROW(EXPECT_EQ(DataManager::GetInt("BGM", -1), -1));
        EXPECT_TRUE(log.Contains(".corrupt.", LogKind::Error));
        EXPECT_FALSE(fs::exists(File()));
        // The copy has to match byte for byte, so the player's data can still be recovered from
        // it.
        EXPECT_EQ(NewestCopy(), bytes);
    }
    // A run that began with a bad file can still save, and the result loads again after a restart.
    DataManager::SetInt("BGM", 50);
    EXPECT_TRUE(DataManager::Save());
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 50);
}

TEST_F(SaveStore, SaveStoppedBeforeItsRenameLeavesThePreviousFileWhole) {
    DataManager::SetInt("BGM", 70);
    ASSERT_TRUE(DataManager::Save());
    const std::string before = FileBytes();

    // Returning true from the hook stops the write before the rename; returning false would let it
    // through.
    SetAtomicWriteFaultForTests([](const fs::path&) { return true; });
    DataManager::SetInt("BGM", 10);
    DataManager::SetString("Extra", std::string(10000, 'x'));
    {
        LogCapture log;
        EXPECT_FALSE(DataManager::Save());
        EXPECT_TRUE(log.Contains("simulated crash", LogKind::Error));
    }
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Temporaries(), 1);   // as a killed save leaves it ...
    DataManager::ResetForTests();  // ... until the game restarts after the crash
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 70);
    // Counted after the read above, since loading the store is what clears leftover temporaries.
    EXPECT_EQ(Temporaries(), 0);
    EXPECT_EQ(DataManager::GetString("Extra", "none"), "none");

    // The hook stays in force until it is replaced, so it has to be taken out before a save can
    // succeed again.
    SetAtomicWriteFaultForTests({});
    DataManager::SetInt("BGM", 30);
    EXPECT_TRUE(DataManager::Save());
    EXPECT_EQ(Temporaries(), 0);
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 30);
}

TEST_F(SaveStore, FailedWriteReportsFalseAndKeepsTheOldFile) {
    DataManager::SetInt("BGM", 70);
    ASSERT_TRUE(DataManager::Save());
    // A folder where the lock file should be makes the write fail before anything is touched.
    fs::remove(dir.Path() / (DataManager::FileName() + ".lock"));
    // The earlier save may have left a regular file under this name, and a directory cannot be
    // created over it, hence the removal first.
    fs::create_directory(dir.Path() / (DataManager::FileName() + ".lock"));
    DataManager::SetInt("BGM", 10);
    LogCapture log;
    EXPECT_FALSE(DataManager::Save());
    EXPECT_TRUE(log.Contains("Cannot save", LogKind::Error));
    // The 10 is still held in memory after the failed save, so only a reload shows what the file
    // really contains.
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("BGM", 0), 70);
}

TEST_F(SaveStore, DeferredSavesBecomeOneWriteAtTheOutermostGuard) {
    // The pointer refers to the fixture's own counter, so it can be read again after each step
    // without another call.
    int* count = CountWrites();
    {
        DataManager::DeferSaves outer;
        DataManager::SetInt("A", 1);
        DataManager::Save();
        {
            DataManager::DeferSaves inner;
            DataManager::Save();
        }
        // Leaving the inner guard writes nothing, because the outer one is still open. The three
        // requests are settled by a single write when the outer guard ends.
        EXPECT_EQ(*count, 0);
        DataManager::Save();
    }
    EXPECT_EQ(*count, 1);
    { DataManager::DeferSaves nothingAsked; }
    // A guard under which no save was requested writes nothing when it ends, so the count stays at
    // 1.
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(Saved(), (nlohmann::json{{"A", "1"}}));
}

}  // namespace
}  // namespace veyra::game
