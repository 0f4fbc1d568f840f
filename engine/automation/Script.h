#pragma once
/// Play scripts: one command per line, run on a `Player`.
///
///     # comment                      blank lines are ignored too
///     tap PATH                       press PATH / release
///     drag PATH PATH                 drag PATH X Y   (screen pixels, origin bottom-left)
///     wait SECONDS                   frames N        until-idle [MAX_SECONDS]
///     shot FILE.png
///     expect active PATH             expect inactive PATH
///     expect text PATH "..."         expect scene NAME
///     expect save KEY VALUE          expect log "..."
///     log "..."
///
/// Words are separated by blanks; a word may be quoted ("View1/big desk"), and inside
/// quotes a backslash escapes a quote or a backslash. An unquoted word starting with #
/// begins a comment. The whole script is read before anything runs, so a mistyped line
/// fails at once.

#include <string>
#include <vector>

namespace veyra {

class Player;

struct ScriptLine {
    int number = 0;              ///< 1-based line in the file
    std::vector<std::string> words;
    std::string source;          ///< the line as written (for reports)
};

struct ScriptResult {
    bool ok = true;
    /// On failure: "FILE:LINE: COMMAND" then what was expected and what was found.
    std::string report;
    int commandsRun = 0;
};

class Script {
public:
    /// Splits one line into words; false with `error` set on an unclosed quote.
    static bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
    /// Reads a whole script; false with `error` ("FILE:LINE: ...") on the first bad line.
    static bool Parse(const std::string& text, const std::string& file, std::vector<ScriptLine>& lines,
                      std::string& error);
    /// Runs a script text on `player`, stopping at the first failed command.
    static ScriptResult RunText(Player& player, const std::string& text, const std::string& file);
    /// Reads and runs a script file.
    static ScriptResult RunFile(Player& player, const std::string& path);
};

}  // namespace veyra
