#pragma once
/// Play scripts: one command per line, run on a `Player`.
///
///     # comment                      blank lines are ignored too
///     tap PATH                       press PATH / release
///     drag PATH PATH                 drag PATH X Y   (screen pixels, origin bottom-left)
///     type PATH "TEXT"               tap a text field, then type TEXT (one character a frame)
///     wait SECONDS                   frames N        until-idle [MAX_SECONDS]
///     shot FILE.png                  (into the shot folder: --shot-dir, else the save folder)
///     expect active PATH             expect inactive PATH
///     expect absent PATH             (no such object; an inactive one is not absent)
///     expect text PATH "..."         expect scene NAME
///     expect save KEY VALUE          expect log "..."
///     expect transform PATH position|euler|scale X Y Z [TOL]   (local values)
///     log "..."
///     include FILE                   run FILE's lines here (FILE relative to this script's
///                                    folder; its `# args` line is only a comment there)
///
/// PATH is described in Player.h ("UICanvas/View1/desk", "desk", "Lock1/#2").
///
/// The game adds its own commands and expectations with `AddCommand` and `AddExpectation`
/// (this game: `expect flag NAME true|false`, `expect item NAME got|used|selected|none`);
/// `--help` lists them with their one-line descriptions.
///
/// The game may also add word expansions (this game: `answer:LOCK`, the lock's answer
/// from the answer file, as one word per entry).
///
/// Words are separated by blanks; a word may be quoted ("View1/big desk"), and inside
/// quotes a backslash escapes a quote or a backslash. An unquoted word starting with #
/// begins a comment. The whole script is read before anything runs, so a mistyped line
/// fails at once.
///
/// The game can seed a saved state before the first scene with `--progress FILE`, so a
/// script for a later part of a room starts where the earlier part ends. This game's file
/// is JSON; every member is optional, names are enumerator names, and an unknown name or
/// member stops the start with an error:
///
///     {
///       "conditions": ["Tutorial", "ClearScene1"],   // progress flags set (ConditionType)
///       "got": ["Chalk1"],                           // items got (ItemType, 1001 to 1315)
///       "used": ["Cable1"],                          // items got and used up
///       "bonus": ["Fish"],                           // bonus objects found (BonusType)
///       "ints": {"Chair": 1},                        // integer keys of the save store
///       "texts": {"SomeKey": "text"}                 // text keys of the save store
///     }

#include <functional>
#include <string>
#include <vector>

namespace veyra {

class Player;

struct ScriptLine {
    std::string file;  ///< the script file the line was read from (an included one, maybe)
    int number = 0;    ///< 1-based line in that file
    std::vector<std::string> words;
    std::string source;  ///< the line as written (for reports)
};

struct ScriptResult {
    bool ok = true;
    /// On failure: "FILE:LINE: COMMAND" then what was expected and what was found.
    std::string report;
    int commandsRun = 0;
};

/// A command or an expectation the game adds to the language.
struct ScriptExtension {
    /// The command ("solve"), or for an expectation its kind ("flag" in `expect flag ...`).
    std::string name;
    /// Words after the name.
    int minArgs = 0;
    int maxArgs = 0;
    /// The line as written, with placeholders: "solve VIEW", "expect flag NAME true|false".
    std::string usage;
    /// One line for `--help`.
    std::string description;
    /// Checks the words when the script is read (names known, values valid): returns what
    /// is wrong, or "" when they are fine. May be empty.
    std::function<std::string(const std::vector<std::string>& args)> check;
    /// Runs the words after the name. Throws `PlayError` ("expected ..., found ...") on failure.
    std::function<void(Player& player, const std::vector<std::string>& args)> run;
};

class Script {
public:
    /// Splits one line into words; false with `error` set on an unclosed quote.
    static bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
    /// Reads a whole script; false with `error` ("FILE:LINE: ...") on the first bad line.
    /// `include` lines are replaced by the included file's lines, read the same way.
    /// @warning An include that reaches a file already being included is an error, and so is
    /// nesting deeper than 8 files.
    static bool Parse(const std::string& text, const std::string& file, std::vector<ScriptLine>& lines,
                      std::string& error);
    /// Runs a script text on `player`, stopping at the first failed command.
    static ScriptResult RunText(Player& player, const std::string& text, const std::string& file);
    /// Reads and runs a script file.
    static ScriptResult RunFile(Player& player, const std::string& path);

    /// Adds a command; one added before under that name is replaced.
    /// @warning Throws std::invalid_argument for a built-in command's name, an empty name
    /// or no `run`: a game cannot quietly change what existing scripts mean.
    static void AddCommand(ScriptExtension command);
    /// Adds an expectation kind (`expect NAME ...`), with the same rules as `AddCommand`.
    static void AddExpectation(ScriptExtension expectation);
    /// Replaces a word "PREFIX:REST" by the words `expand` gives for REST, when the script
    /// is read (before its commands are checked). `expand` answers false with `error` set
    /// for a REST it does not know. An added prefix replaces one added before.
    using WordExpansion =
        std::function<bool(const std::string& rest, std::vector<std::string>& words, std::string& error)>;
    static void AddWordExpansion(const std::string& prefix, WordExpansion expand);
    /// Applies the added expansions to a line's words; what is wrong, or "".
    static std::string ExpandWords(std::vector<std::string>& words);
    /// Drops every added command, expectation and word expansion (part of `Automation::Clear`).
    static void ClearExtensions();
    /// The language for `--help`: the built-in commands, then those the game added.
    static std::string HelpText();
};

}  // namespace veyra
