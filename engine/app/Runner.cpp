#include "engine/app/Runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"

namespace veyra {

std::string HelpText() {
    return "Usage: veyra [options]\n"
           "  --headless          run without a window or sound device (fixed 1/64 s frames)\n"
           "  --scene NAME        start in scene NAME\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --save-dir DIR      keep the save file and other private files in DIR\n"
           "  --lang L            system language: ja, en, zh-Hans, zh-Hant or ko\n"
           "  --script FILE       play the automation script FILE, then exit\n"
           "  --screenshot FILE   save the last frame as a PNG (with --seconds)\n"
           "  --assets DIR        search DIR for assets before the built-in folders\n"
           "  --help              show this text\n";
}

std::optional<RunOptions> ParseCommandLine(int argc, char** argv) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
            char* end = nullptr;
            o.seconds = std::strtod(v->c_str(), &end);
            if (!end || *end || o.seconds < 0) {
                std::fprintf(stderr, "veyra: --seconds needs a non-negative number, got \"%s\"\n", v->c_str());
                return std::nullopt;
            }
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
        else if (a == "--screenshot") { auto v = value("a file"); if (!v) return std::nullopt; o.screenshot = *v; }
        else if (a == "--assets") { auto v = value("a folder"); if (!v) return std::nullopt; o.assetRoots.push_back(*v); }
        else {
            std::fprintf(stderr, "veyra: unknown option \"%s\" (see --help)\n", a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

int RunFromCommandLine(int argc, char** argv, const std::string& defaultScene) {
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed) return 2;
    RunOptions options = *parsed;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (options.scene.empty()) options.scene = defaultScene;

    Engine engine;
    if (!options.assetRoots.empty()) {
        auto roots = engine.assets().Roots();
        roots.insert(roots.begin(), options.assetRoots.begin(), options.assetRoots.end());
        engine.assets().SetRoots(roots);
        engine.assets().LoadManifest();
    }
    if (!engine.scenes().LoadSceneNow(options.scene)) {
        std::fprintf(stderr, "veyra: cannot start scene \"%s\"\n", options.scene.c_str());
        return 1;
    }
    double seconds = options.seconds >= 0 ? options.seconds : 1.0;
    engine.Advance(seconds);
    return 0;
}

}  // namespace veyra
