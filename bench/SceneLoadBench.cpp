// Loading "GameScene" headless: from reading the scene file to its first frame (target:
// under 100 ms). The baseline of the same run loads the smallest room, "HelloRoom", the
// same way. Read the median of the repetitions.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/GameMain.h"
#include "game/core/DataManager.h"

namespace veyra {
namespace {

/// Loads `scene` and runs its first frame, once per iteration, on one headless engine with a
/// throw-away save folder. The assets stay cached between iterations, as between two visits.
void LoadToFirstFrame(benchmark::State& state, const std::string& scene) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "veyra-load-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SetPrivateFolder(folder);
    game::DataManager::ResetForTests();
    Screen::Reset();
    Device::UseHeadless();
    {
        Engine engine;
        InstallUi(engine);
        InstallAudio(engine, true);
        game::RegisterGameComponents();
        engine.scenes().LoadSceneNow(scene);  // warm the asset cache
        engine.Step(Clock::kHeadlessDelta);
        for (auto _ : state) {
            if (!engine.scenes().LoadSceneNow(scene)) state.SkipWithError("the scene did not load");
            engine.Step(Clock::kHeadlessDelta);
        }
        ShutdownAudio();
    }
    game::DataManager::ResetForTests();
    SetPrivateFolder({});
    std::filesystem::remove_all(folder);
}

void BM_HelloRoomLoadBaseline(benchmark::State& state) {
    LoadToFirstFrame(state, "HelloRoom");
}
BENCHMARK(BM_HelloRoomLoadBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameSceneLoad(benchmark::State& state) {
    LoadToFirstFrame(state, "GameScene");
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace veyra
