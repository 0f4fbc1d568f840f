// The save store's costs: one Save of a full store, and a whole new-game reset.
//
//     ./build/bench/veyra_bench --benchmark_filter=Save
//
// Saves go to a temporary folder on the temp file system; "/shm" variants use /dev/shm
// (memory), which shows how much of a save is the flush to disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "game/GameMain.h"
#include "game/core/DataManager.h"

namespace {

namespace fs = std::filesystem;
using veyra::game::DataManager;

/// A private folder for one benchmark, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const fs::path& base) {
        // The process id keeps two benchmark programs running at once out of each other's files; a
        // folder left under the same id is emptied first.
        path_ = base / ("veyra-bench-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        veyra::SetPrivateFolder(path_);
        DataManager::ResetForTests();
    }
    // Undoes the constructor: the store is reset while its folder is still set, then the folder
    // setting is cleared, and only then are the files deleted.
    ~BenchFolder() {
        DataManager::ResetForTests();
        veyra::SetPrivateFolder({});
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

private:
    fs::path path_;
};

/// Everything a long-played game keeps: every flag list, the hint flags, settings and
/// mini-game progress.
void FillStore() {
    // The seven lists hold 1,310 flags in all, 845 of them true and 465 false.
    DataManager::SetList("isComplate", std::vector<bool>(400, true));
    DataManager::SetList("isGet", std::vector<bool>(315, true));
    DataManager::SetList("isUse", std::vector<bool>(315, false));
    DataManager::SetList("getBonus", std::vector<bool>(10, true));
    DataManager::SetList("isOpen", std::vector<bool>(120, true));
    DataManager::SetList("isOpen2", std::vector<bool>(120, false));
    DataManager::SetList("Event", std::vector<bool>(30, false));
    // All 22 integers get the same three-digit value: the volume of data counts here, not its
    // meaning.
    for (const char* key : {"SettingVolume",
                            "BGM",
                            "SE",
                            "VIBE",
                            "UserLanguage",
                            "Chair",
                            "Kettle",
                            "Memo",
                            "Line",
                            "JumpLine",
                            "HintId",
                            "ChessGame",
                            "FillInPuzzle",
                            "GearPuzzle",
                            "GiikerPuzzle",
                            "MergePuzzle",
                            "OneStroke",
                            "ScrewRemoverGame",
                            "SlideGame",
                            "SpotTheDifference",
                            "WaterPipeGame",
                            "WatermelonGame"})
        DataManager::SetInt(key, 100);
    DataManager::SetString("PushLine", "2024/05/01 10:00:00");
    DataManager::SetString("AppCloseTime", "2024/05/01 10:00:00");
}

void SaveFullStore(benchmark::State& state, const fs::path& base) {
    // Checked before BenchFolder is made, because its create_directories would also create a
    // missing base: a system without /dev/shm would then get a figure for some ordinary folder
    // under that name.
    if (!fs::is_directory(base)) {
        state.SkipWithError("no such folder");
        return;
    }
    BenchFolder folder(base);
    FillStore();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::Save());
    // Read after the loop, when a save has written the file, and before `folder` goes out of scope
    // and deletes it.
    state.counters["bytes"] = static_cast<double>(fs::file_size(DataManager::FilePath()));
}

void BM_SaveFullStore(benchmark::State& state) {
    SaveFullStore(state, fs::temp_directory_path());
}
void BM_SaveFullStore_shm(benchmark::State& state) {
    SaveFullStore(state, "/dev/shm");
}

void ResetAllData(benchmark::State& state, const fs::path& base) {
    if (!fs::is_directory(base)) {
        state.SkipWithError("no such folder");
        return;
    }
    // Declared before the engine, so the scene loads against this empty store and not the user's
    // own saves.
    BenchFolder folder(base);
    // Echoed log lines would add the cost of output to each timed reset.
    veyra::Logger::SetEcho(false);
    // The scene's components must be registered before LoadSceneNow builds objects from them.
    veyra::game::RegisterGameComponents();
    auto engine = std::make_unique<veyra::Engine>();
    engine->scenes().LoadSceneNow("TitleScene");
    FillStore();
    for (auto _ : state) DataManager::ResetAllData();
    // Ended by hand rather than at the closing brace: what the teardown logs stays unechoed, and
    // the engine is gone before BenchFolder removes the save folder.
    engine.reset();
    veyra::Logger::SetEcho(true);
}

void BM_ResetAllData(benchmark::State& state) {
    ResetAllData(state, fs::temp_directory_path());
}
void BM_ResetAllData_shm(benchmark::State& state) {
    ResetAllData(state, "/dev/shm");
}

}  // namespace

// Saves are shown in microseconds and resets in milliseconds, so mind the factor of 1,000 when
// comparing them. The filter "Save" selects only the first two.
BENCHMARK(BM_SaveFullStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFullStore_shm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetAllData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResetAllData_shm)->Unit(benchmark::kMillisecond);
