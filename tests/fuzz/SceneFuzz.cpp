// Fuzz target: the scene loader. Each input is one file, declared both as the scene "Fuzz"
// and as the template "Self" (so an input can use itself), next to the game's own assets
// and components. Building it must end, within the loader's bounds, in a tree or in errors;
// the running scene is never touched.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "game/GameMain.h"

namespace fs = std::filesystem;

namespace {
fs::path g_root;
std::unique_ptr<veyra::Engine> g_engine;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    veyra::Logger::SetEcho(false);
    char pattern[] = "/tmp/veyra-fuzz-scene-XXXXXX";
    g_root = mkdtemp(pattern);
    veyra::WriteWholeFile(g_root / "manifest.json",
                          R"({"scene": {"Fuzz": "fuzz/Input.json"}, "template": {"Self": "fuzz/Input.json"}})");
    fs::create_directories(g_root / "fuzz");
    g_engine = std::make_unique<veyra::Engine>();  // first: the registrations reach its services
    veyra::AddComponentRegistration(&veyra::game::RegisterGameComponents);
    veyra::RegisterEngineComponents();
    auto roots = g_engine->assets().Roots();
    roots.insert(roots.begin(), g_root);
    g_engine->assets().SetRoots(roots);
    g_engine->assets().LoadManifest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    veyra::WriteWholeFile(g_root / "fuzz/Input.json", std::string(reinterpret_cast<const char*>(data), size));
    g_engine->assets().ClearCache();
    veyra::World& world = veyra::World::Current();
    const size_t rootsBefore = world.ActiveScene().RootCount();
    std::vector<std::string> errors;
    if (auto scene = veyra::SceneLoader::BuildScene("Fuzz", errors)) world.DiscardScene(std::move(scene));
    if (world.ActiveScene().RootCount() != rootsBefore) {
        std::fprintf(stderr, "a scene build touched the running scene\n");
        std::abort();
    }
    return 0;
}
