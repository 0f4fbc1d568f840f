/*
 * Turns the command line into a running game and its exit code. ParseCommandLine fills a
 * RunOptions or refuses the line, RunFromCommandLine answers --help and picks the first scene, and
 * Run does the rest. Run depends on its order: the private folder is chosen and, for a window,
 * locked before the engine is made; then come asset roots, window, device, audio and interface,
 * and last the game's hooks and the first scene. After that it plays a script, takes a screenshot
 * or simply runs frames. Failures return early and leave the tidying to the destructors of the
 * local objects.
 */
#include "engine/app/Runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace veyra {

std::string HelpText() {
    return "Usage: veyra [options]\n"
           "  --headless          run without a window or sound device (fixed 1/64 s frames)\n"
           "  --scene NAME        start in scene NAME\n"
           "  --seconds S         stop after S seconds (default: headless 1, window until closed)\n"
           "  --save-dir DIR      keep the save file and other private files in DIR\n"
           "  --lang L            system language: ja, en, zh-Hans, zh-Hant or ko\n"
           "  --script FILE       play the automation script FILE, then exit (non-zero on failure)\n"
           "  --shot-dir DIR      where the script's shots go (default: the save folder)\n"
           "  --no-shots          the script's shot lines write nothing (for timing a script)\n"
           "  --progress FILE     seed the saved game state from FILE before the first scene\n"
           "  --screen WxH        window or offscreen size in pixels (e.g. 720x1280)\n"
           "  --screenshot FILE   run --seconds S (default 1), save the frame as a PNG, exit\n"
           "  --assets DIR        search DIR for assets before the built-in folders\n"
           "  --help              show this text\n"
           "\n" +
           Script::HelpText();
}

// The whole text must be the number: strtod leaves `end` at the first character it did not use, so
// "5s" is refused because `end` points at the "s". Empty text skips strtod, which leaves `end`
// null. The finite test is needed because strtod also reads "nan" and "inf", and a NaN would pass
// both range comparisons.
std::optional<double> ParseNumberOption(const std::string& option, const std::string& text, double min, double max) {
    char* end = nullptr;
    const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end || !std::isfinite(value) || value < min || value > max) {
        std::fprintf(stderr, "veyra: %s needs a number from %g to %g, got \"%s\"\n", option.c_str(), min, max,
                     text.c_str());
        return std::nullopt;
    }
    return value;
}

// `heldElsewhere` is written on success too, while `message` is written only on failure. The lock
// lasts as long as the returned object, so the caller must keep it.
std::optional<FileLock> HoldPrivateFolder(bool* heldElsewhere, std::string* message) {
    const std::filesystem::path lockFile =
        PrivateFolder() / (std::string(VEYRA_COMPANY) + "." + VEYRA_PRODUCT + ".running.lock");
    // Tells the two failures apart: true when another process has the lock, false when the file
    // could not be locked for some other reason, which `error` then describes.
    bool held = false;
    std::string error;
    std::optional<FileLock> lock = FileLock::Try(lockFile, &held, &error);
    if (heldElsewhere) *heldElsewhere = held;
    if (!lock && message)
        *message = held ? "another copy of the game is already running on the save folder " +
                              PrivateFolder().string() + "; close it first"
                        : error;
    return lock;
}

namespace {

/// "WxH" with both sides whole numbers from kMinScreenSide to kMaxScreenSide.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
    // "720x1280" splits at index 3 into "720" and "1280". A second "x" is refused here, so "1x2x3"
    // never reaches the digit test.
    size_t x = text.find('x');
    if (x == std::string::npos || text.find('x', x + 1) != std::string::npos) return false;
    auto side = [](const std::string& digits, int& out) {
        // Five digits at most keep std::stoi within an int (99999 at the largest), so it cannot
        // throw. The digit test also refuses signs and spaces, which stoi would accept.
        if (digits.empty() || digits.size() > 5) return false;
        for (char c : digits)
            if (c < '0' || c > '9') return false;
        out = std::stoi(digits);
        return out >= kMinScreenSide && out <= kMaxScreenSide;
    };
    // `width` may already be changed when the height turns out wrong, so the outputs count only
    // when the result is true.
    return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

}  // namespace

std::optional<RunOptions> ParseCommandLine(int argc, char** argv) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves `i` onto it, so the loop's own
        // step then passes over it. Whatever stands there is taken, even text starting with "--".
        // `a` keeps the option's name for the error message.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "veyra: %s needs %s\n", a.c_str(), what);
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--scene") { auto v = value("a scene name"); if (!v) return std::nullopt; o.scene = *v; }
        else if (a == "--seconds") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            // The range starts at 0, so a negative `seconds` can only mean that the option was not
            // given; Run relies on that.
            auto seconds = ParseNumberOption(a, *v, 0.0, kMaxRunSeconds);
            if (!seconds) return std::nullopt;
            o.seconds = *seconds;
        }
        else if (a == "--save-dir") { auto v = value("a folder"); if (!v) return std::nullopt; o.saveDir = *v; }
        else if (a == "--lang") {
            auto v = value("a language");
            if (!v) return std::nullopt;
            if (*v != "ja" && *v != "en" && *v != "zh-Hans" && *v != "zh-Hant" && *v != "ko") {
                std::fprintf(stderr, "veyra: --lang must be ja, en, zh-Hans, zh-Hant or ko, got \"%s\"\n", v->c_str());
                return std::nullopt;
            }
            o.lang = *v;
        }
        else if (a == "--script") { auto v = value("a file"); if (!v) return std::nullopt; o.script = *v; }
        else if (a == "--shot-dir") { auto v = value("a folder"); if (!v) return std::nullopt; o.shotDir = *v; }
        else if (a == "--no-shots") o.noShots = true;
        else if (a == "--progress") { auto v = value("a file"); if (!v) return std::nullopt; o.progress = *v; }
        else if (a == "--screen") {
            auto v = value("a size WxH");
            if (!v) return std::nullopt;
            if (!ParseScreenSize(*v, o.screenWidth, o.screenHeight)) {
                std::fprintf(stderr, "veyra: --screen needs WIDTHxHEIGHT, two whole numbers from %d to %d, got \"%s\"\n",
                             kMinScreenSide, kMaxScreenSide, v->c_str());
                return std::nullopt;
            }
        }
        else if (a == "--screenshot") { auto v = value("a file"); if (!v) return std::nullopt; o.screenshot = *v; }
        else if (a == "--assets") { auto v = value("a folder"); if (!v) return std::nullopt; o.assetRoots.push_back(*v); }
        else {
            std::fprintf(stderr, "veyra: unknown option \"%s\" (see --help)\n", a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

int RunFromCommandLine(int argc, char** argv, const std::string& defaultScene, const RunHooks& hooks) {
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed) return 2;
    RunOptions options = *parsed;
    // Help is looked at only after the whole line has parsed, so "--help --bogus" reports the
    // unknown option and returns 2.
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (options.scene.empty()) options.scene = defaultScene;
    return Run(options, hooks);
}

int Run(const RunOptions& options, const RunHooks& hooks) {
    if (options.headless) {
        // Nothing may reach a real screen or sound card, even if a module starts SDL.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Must come before the lock, because HoldPrivateFolder asks PrivateFolder() where to put its
    // file.
    if (!options.saveDir.empty()) SetPrivateFolder(options.saveDir);
    // Declared before the window and the engine, so it is released after both are gone and
    // anything they save while closing is still under the lock.
    std::optional<FileLock> folderHold;
    if (!options.headless) {
        bool held = false;
        std::string message;
        folderHold = HoldPrivateFolder(&held, &message);
        if (!folderHold) std::fprintf(stderr, "veyra: %s\n", message.c_str());
        // Only a folder held by another process stops the start. If the lock file could not be
        // made for another reason, the message is printed and the game runs without the lock.
        if (held) return 1;
    }
    if (!options.lang.empty()) Device::SetSystemLanguageOverride(options.lang);

    // Torn down in reverse: the engine (components stop their sounds and videos), then
    // the audio device and the renderer's hold on the window, then the window.
    std::unique_ptr<Window> window;
    // The flags are set as each part comes up, so an early return undoes just what was started.
    // Its place between `window` and `engine` gives the order told above: its destructor runs
    // after the engine's and before the window's.
    struct Shutdown {
        bool audio = false;
        bool renderer = false;
        ~Shutdown() {
            if (renderer) Renderer::AttachWindow(nullptr);
            if (audio) ShutdownAudio();
        }
    } shutdown;
    Engine engine;
    if (!options.assetRoots.empty()) {
        auto roots = engine.assets().Roots();
        // The extra roots go in front in the order given: "--assets a --assets b" searches a, b,
        // then the roots already there. Since the first root with a file wins, they can replace
        // built-in files.
        roots.insert(roots.begin(), options.assetRoots.begin(), options.assetRoots.end());
        engine.assets().SetRoots(roots);
        engine.assets().LoadManifest();
    }

    // The width stands for both sides: ParseScreenSize accepts a size only when both are in range,
    // and 0 means no size was asked for.
    if (options.screenWidth > 0) Screen::SetSize(options.screenWidth, options.screenHeight);
    if (!options.headless) {
        window = std::make_unique<Window>();
        std::string error;
        Window::Options windowOptions;
        if (options.screenWidth > 0) windowOptions.size = {options.screenWidth, options.screenHeight};
        if (!window->Open(windowOptions, &error)) {
            std::fprintf(stderr, "veyra: %s (try --headless)\n", error.c_str());
            return 1;
        }
        window->Attach(engine);  // the event pump runs before the interface reads input
    }
    InstallDevice(engine, options.headless);
    InstallAudio(engine, options.headless);
    // Set straight after InstallAudio, so that each later return, such as a missing scene, also
    // shuts the audio down.
    shutdown.audio = true;
    InstallUi(engine);
    if (window) {
        Renderer::AttachWindow(window->Renderer());
        shutdown.renderer = true;
    }

    if (hooks.beforeFirstScene) hooks.beforeFirstScene(engine);
    if (!options.progress.empty()) {
        std::string error = hooks.applyProgress ? hooks.applyProgress(engine, options.progress)
                                                : "this program does not take a progress file";
        if (!error.empty()) {
            std::fprintf(stderr, "veyra: --progress %s: %s\n", options.progress.c_str(), error.c_str());
            return 2;
        }
    }
    if (!engine.scenes().LoadSceneNow(options.scene)) {
        std::fprintf(stderr, "veyra: cannot start scene \"%s\"\n", options.scene.c_str());
        return 1;
    }

    // Runs the same span of play in either mode; the choice rests on whether a window was opened.
    auto runFor = [&](double seconds) {
        if (window) window->Run(engine, seconds);
        else engine.Advance(seconds);
    };
    // A script decides the run's length itself, so --seconds is not used for it. With --screenshot
    // as well, the script plays first, then the block below runs on for --seconds and saves the
    // frame.
    if (!options.script.empty()) {
        Player player(engine);
        player.SetShotFolder(options.shotDir);
        player.SetShotsSkipped(options.noShots);
        ScriptResult result = Script::RunFile(player, options.script);
        if (!result.ok) {
            std::fprintf(stderr, "veyra: script failed\n%s\n", result.report.c_str());
            return 1;
        }
        std::fprintf(stderr, "veyra: %s: %d commands passed in %.3f game seconds\n", options.script.c_str(),
                     result.commandsRun, engine.clock().unscaledTime);
        if (options.screenshot.empty()) return 0;
    }
    if (!options.screenshot.empty()) {
        Player player(engine);
        // A screenshot needs an end even in a window, so an absent --seconds becomes 1 here. A
        // given 0 is kept.
        runFor(options.seconds >= 0 ? options.seconds : 1.0);
        // Shot reports failure by throwing PlayError; it is caught here so that it becomes a
        // message and exit code 1.
        try {
            player.Shot(options.screenshot);
        } catch (const PlayError& e) {
            std::fprintf(stderr, "veyra: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    // The window gets the raw value, where -1 means until closed. A headless run has nothing to
    // close, so it falls back to 1 second, which is 64 frames of 1/64 s.
    if (window) window->Run(engine, options.seconds);
    else engine.Advance(options.seconds >= 0 ? options.seconds : 1.0);
    return 0;
}

}  // namespace veyra
