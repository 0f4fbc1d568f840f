#pragma once
/// Command-line entry: parses the options and runs the engine, headless or in a window.

#include <optional>
#include <string>
#include <vector>

namespace veyra {

struct RunOptions {
    bool headless = false;
    bool help = false;
    std::string scene;        ///< first scene (default: the game's)
    double seconds = -1.0;    ///< stop after this much game time (headless default: 1 s)
    std::string saveDir;      ///< private folder override
    std::string lang;         ///< system language override: ja, en, zh-Hans, zh-Hant, ko
    std::string script;       ///< automation script to play
    std::string screenshot;   ///< save the last frame here
    std::vector<std::string> assetRoots;  ///< extra asset roots searched first
};

/// Parses `argv`; returns nullopt after printing an error for unknown or malformed options.
std::optional<RunOptions> ParseCommandLine(int argc, char** argv);
/// The text `--help` prints.
std::string HelpText();
/// Parses the command line and runs; returns the process exit code.
int RunFromCommandLine(int argc, char** argv, const std::string& defaultScene);

}  // namespace veyra
