// Process-wide state: every owner registers its reset once, one call puts each back to
// how the process started, and the engine services refuse to be used with no engine.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/FakeMixer.h"
#include "engine/automation/Automation.h"
#include "engine/core/NoEngine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"

namespace veyra {
namespace {

// Checks the list of registered resets, then their effect, then the engine services' behaviour
// with and without an engine. The first test compares names only. The second changes many states
// through a table of cases, calls ResetProcessState once and asks each case whether its change is
// gone. The last one needs a process with no live Engine, creates one in an inner scope and
// expects the services to refuse again after it.
TEST(ProcessState, EveryEngineStateRegistersItsResetOnce) {
    const std::vector<std::string> names = ProcessStateNames();
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size()) << "a state registered twice";
    // Looks for these names without fixing the total, so a further state may register without
    // changing this list.
    for (const char* state : {"input", "screen", "device", "mixer", "renderer", "text_cache", "log", "files",
                              "automation", "registry", "random", "first_scene", "playing_sources", "never_sleep",
                              "fallback_clock"})
        EXPECT_TRUE(unique.contains(state)) << state;
}

TEST(ProcessState, OneResetPutsEveryStateBack) {
    struct Case {
        const char* state;
        // Makes a change that isClean can detect; the two are written as a pair and must be kept
        // in step.
        std::function<void()> dirty;
        std::function<bool()> isClean;
    };
    const std::vector<int> firstDraws = [] {
        std::vector<int> draws;
        // Four draws from so wide a range make a chance match with another seed very unlikely.
        for (int i = 0; i < 4; ++i) draws.push_back(Random::Range(0, 1000000));
        return draws;
    }();
    // Read before any change. The device case overrides with "en" if this is Korean and with "ko"
    // otherwise, so the override differs from the starting language.
    const SystemLanguage language = Device::SystemLanguage();
    bool heard = false;
    const Case cases[] = {
        {"screen", [] { Screen::SetSize(100, 200); }, [] { return Screen::Width() == Screen::kReferenceWidth; }},
        {"input", [] { Input::InjectText("abc"); }, [] { return Input::TypedText().empty(); }},
        {"device",
         [&] { Device::SetSystemLanguageOverride(language == SystemLanguage::Korean ? "en" : "ko"); },
         [&] { return Device::SystemLanguage() == language; }},
        {"mixer",
         [] { Mixer::Install(std::make_unique<FakeMixer>(MixerLayout{1, 1, 1})); },
         [] { return Mixer::Current().Layout().Total() != 3; }},
        {"renderer",
         [] { Renderer::SetPass("probe", 0, [](DrawContext&) {}); },
         [] { return Renderer::PassNames().empty(); }},
        {"text_cache", [] { TextRenderer::SetLanguage("ko"); }, [] { return TextRenderer::Language() == "ja"; }},
        {"log",
         [&] { Logger::Subscribe([&](const LogMessage&) { heard = true; }); },
         [&] {
             // The message is the probe: a subscriber that outlived the reset would set heard.
             Log("after the reset");
             return !heard;
         }},
        {"files", [] { SetPrivateFolder("/tmp/veyra-probe"); }, [] { return PrivateFolder() != "/tmp/veyra-probe"; }},
        {"automation",
         [] { Automation::SetSaveReader([](const std::string&) { return std::optional<std::string>("x"); }); },
         [] { return !Automation::HasSaveReader(); }},
        {"registry",
         [] { ComponentRegistry::Register("Probe", [] { return std::unique_ptr<Component>(); }); },
         [] { return !ComponentRegistry::Has("Probe"); }},
        {"random",
         [] { Random::Seed(7); },
         [&firstDraws] {
             // The draws must come in the same order from the first one on. Checking uses them up,
             // so this holds only once after a reset.
             for (int expected : firstDraws)
                 if (Random::Range(0, 1000000) != expected) return false;
             return true;
         }},
    };
    ResetProcessState();  // the first draws above were taken from the start seed
    // Every case is changed before the single reset, so one call has to undo them all together.
    for (const Case& c : cases) c.dirty();
    ResetProcessState();
    for (const Case& c : cases) EXPECT_TRUE(c.isClean()) << c.state;
}

TEST(ProcessState, EngineServicesFailLoudlyWithoutAnEngine) {
    // With an engine still alive the expected throws below would mean nothing, so the test ends
    // here in that case.
    ASSERT_FALSE(Engine::Exists());
    EXPECT_THROW(World::Current(), NoEngineError);
    EXPECT_THROW(RoutineScheduler::Current(), NoEngineError);
    EXPECT_THROW(AssetManager::Current(), NoEngineError);
    EXPECT_THROW(SceneManager::Current(), NoEngineError);
    {
        Engine engine;
        // Compares addresses: Current must return the engine's own object and not merely an equal
        // one.
        EXPECT_EQ(&World::Current(), &engine.world());
        EXPECT_EQ(&RoutineScheduler::Current(), &engine.routines());
        EXPECT_EQ(&AssetManager::Current(), &engine.assets());
        EXPECT_EQ(&SceneManager::Current(), &engine.scenes());
    }
    // The engine was destroyed at the end of the scope above, so Current must throw again and not
    // hand out a reference to a dead object.
    EXPECT_THROW(World::Current(), NoEngineError);
}

}  // namespace
}  // namespace veyra
