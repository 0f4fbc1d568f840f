#pragma once
/// Command-line entry: parses the options and runs the engine, headless or in a window.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace veyra {

struct RunOptions {
    bool headless = false;
    bool help = false;
    std::string scene;        ///< first scene (default: the game's)
    double seconds = -1.0;    ///< stop after this long (headless default: 1 s; window: until closed)
    std::string saveDir;      ///< private folder override
    std::string lang;         ///< system language override: ja, en, zh-Hans, zh-Hant, ko
    std::string script;       ///< automation script to play
    std::string screenshot;   ///< save the last frame here
    std::string shotDir;      ///< where a script's `shot` writes (default: the private folder)
    bool noShots = false;     ///< a script's `shot` lines write nothing
    std::string progress;     ///< a saved state the game seeds before the first scene
    int screenWidth = 0;      ///< window or offscreen size (0: the default)
    int screenHeight = 0;
    std::vector<std::string> assetRoots;  ///< extra asset roots searched first
};

class Engine;

/// Where the game plugs into start-up.
struct RunHooks {
    /// Runs once the engine, window, audio, device and interface stand and the command-line
    /// overrides (save folder, language) are applied, just before the first scene loads.
    /// The game sets its defaults and registers its automation hooks here.
    std::function<void(Engine&)> beforeFirstScene;
    /// Seeds the saved state from the `--progress` file, after `beforeFirstScene`. Returns
    /// "" when applied, else what is wrong with the file (start-up then stops). Without
    /// it, `--progress` is refused.
    std::function<std::string(Engine&, const std::string& file)> applyProgress;
};

/// Reads a whole decimal number for option `option`: finite and within [min, max], else
/// nullopt after printing an error naming the option and the allowed range.
std::optional<double> ParseNumberOption(const std::string& option, const std::string& text, double min, double max);

/// The longest `--seconds` accepted (a day of play).
inline constexpr double kMaxRunSeconds = 24.0 * 60.0 * 60.0;

/// Smallest and largest side `--screen` takes, in pixels.
inline constexpr int kMinScreenSide = 16;
inline constexpr int kMaxScreenSide = 8192;

/// Parses `argv`; returns nullopt after printing an error for unknown or malformed options.
std::optional<RunOptions> ParseCommandLine(int argc, char** argv);
/// The text `--help` prints: the options, then the script language with the commands and
/// expectations the game added.
std::string HelpText();
/// Parses the command line and runs; returns the process exit code: 0 done, 1 a failure
/// while running (scene missing, script command failed, screenshot not written), 2 a bad
/// command line or progress file.
int RunFromCommandLine(int argc, char** argv, const std::string& defaultScene, const RunHooks& hooks = {});
/// The lock a game in a window holds on its private folder while it runs, so that a second
/// copy on the same folder does not save over the first. Nullopt, with a message for the
/// player, when another process holds it (`heldElsewhere` set) or the lock file cannot be
/// made.
std::optional<FileLock> HoldPrivateFolder(bool* heldElsewhere, std::string* message);

/// Runs with parsed options (what `RunFromCommandLine` does after parsing). In a window it
/// first holds the private folder (`HoldPrivateFolder`) and exits with 1 when another game
/// holds it; headless runs (tests, tools) do not.
int Run(const RunOptions& options, const RunHooks& hooks = {});

}  // namespace veyra
