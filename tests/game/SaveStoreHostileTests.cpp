// The save store under hostile files and a misbehaving machine: huge and endless files, a
// FIFO, bad copies that cannot be kept, and two processes saving into one folder.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "SaveTestSupport.h"
#include "engine/log/Log.h"

namespace veyra::game {
namespace {

using test::SaveFixture;
namespace fs = std::filesystem;

using HostileSave = SaveFixture;

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(HostileSave, AHugeFileIsRefusedUnparsedAndKeptAside) {
    constexpr size_t kSize = 50u * 1024 * 1024;
    {
        std::ofstream out(File(), std::ios::binary);
        const std::string block(1 << 20, '[');
        for (size_t written = 0; written < kSize; written += block.size()) out << block;
    }
    const long before = PeakMemoryKb();
    const auto start = std::chrono::steady_clock::now();
    LogCapture log;
    EXPECT_EQ(DataManager::GetInt("BGM", -1), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_LT(PeakMemoryKb() - before, 100 * 1024);
    EXPECT_TRUE(log.Contains("is larger than", LogKind::Error));
    ASSERT_EQ(Beside(".corrupt.").size(), 1u);
    EXPECT_EQ(fs::file_size(Beside(".corrupt.")[0]), kSize);
    EXPECT_TRUE(DataManager::Save());
}

TEST_F(HostileSave, DeepNestingWithinTheSizeLimitIsRefusedCheaply) {
    // 3 MB of "[" in a value that should be a flag list, and in the file itself.
    const std::string deep(3u * 1024 * 1024, '[');
    DataManager::SetString("isGet", deep);
    const long before = PeakMemoryKb();
    EXPECT_EQ(DataManager::GetList("isGet", {true}), std::vector<bool>{true});
    dir.Write(DataManager::FileName(), R"({"keys":)" + deep);
    DataManager::ResetForTests();
    EXPECT_EQ(DataManager::GetInt("BGM", -1), -1);
    EXPECT_LT(PeakMemoryKb() - before, 100 * 1024);
    EXPECT_EQ(Beside(".corrupt.").size(), 1u);
}

TEST_F(HostileSave, AFifoOrADeviceAtTheSavePathIsMovedAsideWithoutBlocking) {
    alarm(20);  // a blocking open would otherwise hang the test for ever
    ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
    LogCapture log;
    EXPECT_EQ(DataManager::GetInt("BGM", -1), -1);
    EXPECT_TRUE(log.Contains("is not a regular file", LogKind::Error));
    ASSERT_EQ(Beside(".corrupt.").size(), 1u);
    EXPECT_TRUE(fs::is_fifo(Beside(".corrupt.")[0]));

    // A link to an endless device is refused after opening, without reading it.
    DataManager::ResetForTests();
    fs::create_symlink("/dev/zero", File());
    EXPECT_EQ(DataManager::GetInt("BGM", -1), -1);
    EXPECT_EQ(Beside(".corrupt.").size(), 2u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(File())));
    alarm(0);
    DataManager::SetInt("BGM", 10);
    EXPECT_TRUE(DataManager::Save());
}

TEST_F(HostileSave, BadFilesInARowAreAllKeptUpToFiveTheOldestDropped) {
    // An old copy under the former single name is in the way of nothing.
    fs::create_directory(dir.Path() / (DataManager::FileName() + ".corrupt"));
    std::vector<std::string> bad;
    for (int i = 0; i < 7; ++i) {
        bad.push_back("broken #" + std::to_string(i));
        dir.Write(DataManager::FileName(), bad.back());
        DataManager::ResetForTests();
        DataManager::GetInt("BGM", 0);
        EXPECT_EQ(NewestCopy(), bad.back());
    }
    std::vector<std::string> kept;
    for (const fs::path& copy : Beside(".corrupt.")) kept.push_back(ReadWholeFile(copy).value_or(""));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(bad.begin() + 2, bad.end()));
}

TEST_F(HostileSave, WhenNoCopyCanBeKeptTheOriginalIsNeverSavedOver) {
    // Every copy name is taken by a folder that is not ours to remove.
    for (int slot = 1; slot <= 5; ++slot)
        dir.Write(DataManager::FileName() + ".corrupt." + std::to_string(slot) + "/keep", "x");
    const std::string original = "\xEF\xBB\xBF{\"keys\":[\"BGM\"],\"values\":[\"7";  // cut short
    dir.Write(DataManager::FileName(), original);
    LogCapture log;
    EXPECT_EQ(DataManager::GetInt("BGM", -1), -1);
    EXPECT_TRUE(log.Contains("this run saves nothing", LogKind::Error));
    // The game plays on; its saves fail, reported once, and the original stays.
    DataManager::SetInt("BGM", 40);
    EXPECT_FALSE(DataManager::Save());
    EXPECT_FALSE(DataManager::Save());
    EXPECT_EQ(log.Count("Not saving"), 1);
    EXPECT_EQ(FileBytes(), original);
    EXPECT_EQ(DataManager::GetInt("BGM", -1), 40);

    // Once a copy can be kept again, the next run moves the original aside and saves.
    fs::remove_all(dir.Path() / (DataManager::FileName() + ".corrupt.1"));
    DataManager::ResetForTests();
    DataManager::SetInt("BGM", 40);
    EXPECT_TRUE(DataManager::Save());
    EXPECT_EQ(ReadWholeFile(dir.Path() / (DataManager::FileName() + ".corrupt.1")), original);
}

TEST_F(HostileSave, StaleTemporariesAreRemovedAtStartAndOthersLeftAlone) {
    dir.Write(DataManager::FileName() + ".tmp", "half");
    dir.Write(DataManager::FileName() + ".tmp.4242.7", "half");
    dir.Write(DataManager::FileName() + ".tmpfile", "not ours");
    DataManager::GetInt("BGM", 0);
    EXPECT_EQ(Beside(".tmp").size(), 1u);
    EXPECT_TRUE(fs::exists(dir.Path() / (DataManager::FileName() + ".tmpfile")));
}

/// One process of the two-process run: `saves` saves of a growing store; the exit code is
/// the number that failed.
[[noreturn]] void SaveInALoop(const std::string& who, int saves) {
    DataManager::ResetForTests();
    int failed = 0;
    for (int i = 0; i < saves; ++i) {
        DataManager::SetInt(who, i);
        DataManager::SetString(who + "-pad", std::string(static_cast<size_t>(i % 50) * 40, 'x'));
        if (!DataManager::Save()) ++failed;
    }
    _exit(std::min(failed, 255));
}

TEST_F(HostileSave, TwoProcessesSavingIntoOneFolderNeverTearTheFile) {
    constexpr int kSaves = 300;
    DataManager::SetInt("start", 1);
    ASSERT_TRUE(DataManager::Save());
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) SaveInALoop(w == 0 ? "A" : "B", kSaves);
    }
    // Read and check every version of the file until both writers are done.
    int reads = 0, torn = 0, running = 2;
    int failed[2] = {-1, -1};
    while (running > 0) {
        std::optional<std::string> bytes = ReadWholeFile(File());
        ++reads;
        std::string body = bytes.value_or("");
        if (!body.starts_with("\xEF\xBB\xBF") || !body.ends_with("\n") ||
            nlohmann::json::parse(body.substr(3), nullptr, false).is_discarded())
            ++torn;
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            if (failed[w] < 0 && waitpid(writers[w], &status, WNOHANG) == writers[w]) {
                failed[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
                --running;
            }
        }
    }
    RecordProperty("reads", reads);
    EXPECT_GT(reads, 10);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(failed[0], 0);
    EXPECT_EQ(failed[1], 0);
    EXPECT_EQ(Temporaries(), 0);
    DataManager::ResetForTests();
    EXPECT_TRUE(DataManager::GetInt("A", -1) == kSaves - 1 || DataManager::GetInt("B", -1) == kSaves - 1);
}

}  // namespace
}  // namespace veyra::game
