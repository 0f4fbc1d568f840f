// "GameScene" on wall 1: one frame drawn by the software renderer at 640 x 1385
// (compare with BM_PlainBlit of the same run: the target is within 2 plain blits), and one
// headless engine step (target: under 0.25 ms); and a frame with the flat close-up open
// (target: within 3 plain blits).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/GameMain.h"
#include "game/core/DataManager.h"
#include "game/rooms/CloseUpRouter.h"

namespace veyra {
namespace {

/// A headless engine in "GameScene", past its start-up, with a throw-away save folder.
struct Room {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "veyra-rooms-bench";
    Engine engine;
    Room() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SetPrivateFolder(folder);
        game::DataManager::ResetForTests();
        Screen::Reset();
        Device::UseHeadless();
        InstallUi(engine);
        InstallAudio(engine, true);
        game::RegisterGameComponents();
        engine.scenes().LoadSceneNow("GameScene");
        engine.Advance(3.0);
    }
    ~Room() {
        ShutdownAudio();
        game::DataManager::ResetForTests();
        SetPrivateFolder({});
        std::filesystem::remove_all(folder);
    }
};

void BM_GameSceneFrame(benchmark::State& state) {
    Room room;
    RenderOffscreen(640, 1385);  // uploads and text layout once
    for (auto _ : state) Renderer::DrawOffscreen(640, 1385);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrameWithCloseUp(benchmark::State& state) {
    Room room;
    game::CloseUpRouter::ShowItemSprite(game::ItemType::BatteryShoes1);
    room.engine.Advance(3.0);  // scaled in, caption faded in
    RenderOffscreen(640, 1385);
    for (auto _ : state) Renderer::DrawOffscreen(640, 1385);
}
BENCHMARK(BM_GameSceneFrameWithCloseUp)->Unit(benchmark::kMillisecond);

void BM_GameSceneStep(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.engine.Step(Clock::kHeadlessDelta);
}
BENCHMARK(BM_GameSceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veyra
