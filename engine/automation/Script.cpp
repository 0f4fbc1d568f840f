#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/assets/AssetManager.h"
#include "engine/automation/Automation.h"
#include "engine/automation/Player.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace veyra {
namespace {

struct Signature {
    int minArgs;
    int maxArgs;
    const char* usage;
};

/// Every command with the number of words after it (expect's kind counts as a word).
const std::map<std::string, Signature, std::less<>>& Commands() {
    static const std::map<std::string, Signature, std::less<>> commands = {
        {"tap", {1, 1, "tap PATH"}},
        {"press", {1, 1, "press PATH"}},
        {"release", {0, 0, "release"}},
        {"drag", {2, 3, "drag PATH PATH | drag PATH X Y"}},
        {"wait", {1, 1, "wait SECONDS"}},
        {"frames", {1, 1, "frames N"}},
        {"until-idle", {0, 1, "until-idle [MAX_SECONDS]"}},
        {"shot", {1, 1, "shot FILE.png"}},
        {"expect", {2, 3, "expect active|inactive PATH, expect text PATH \"...\", expect scene NAME, "
                          "expect save KEY VALUE, expect log \"...\""}},
        {"log", {1, 1, "log \"...\""}},
    };
    return commands;
}

const std::map<std::string, int, std::less<>>& ExpectArgs() {
    static const std::map<std::string, int, std::less<>> kinds = {
        {"active", 1}, {"inactive", 1}, {"text", 2}, {"scene", 1}, {"save", 2}, {"log", 1}};
    return kinds;
}

bool ParseNumber(const std::string& word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

double Number(const std::string& word, const char* what) {
    double v = 0;
    if (!ParseNumber(word, v)) throw PlayError("expected " + std::string(what) + ", found " + Quote(word));
    return v;
}

/// Checks a line's shape (command known, word counts, numbers) before anything runs.
std::string CheckShape(const std::vector<std::string>& w) {
    auto it = Commands().find(w[0]);
    if (it == Commands().end()) return "unknown command " + Quote(w[0]);
    int args = static_cast<int>(w.size()) - 1;
    if (args < it->second.minArgs || args > it->second.maxArgs) return "usage: " + std::string(it->second.usage);
    try {
        if (w[0] == "expect") {
            auto kind = ExpectArgs().find(w[1]);
            if (kind == ExpectArgs().end()) return "unknown expectation " + Quote(w[1]) + "; " + it->second.usage;
            if (args - 1 != kind->second) return "usage: " + std::string(it->second.usage);
        } else if (w[0] == "drag" && args == 3) {
            Number(w[2], "an X coordinate");
            Number(w[3], "a Y coordinate");
        } else if (w[0] == "wait" || (w[0] == "until-idle" && args == 1)) {
            if (Number(w[1], "seconds") < 0) return "seconds must not be negative";
        } else if (w[0] == "frames") {
            double n = Number(w[1], "a frame count");
            if (n < 0 || n != std::floor(n)) return "frames needs a whole, non-negative number";
        }
    } catch (const PlayError& e) {
        return e.what();
    }
    return {};
}

void Run(Player& player, const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "tap") player.Tap(w[1]);
    else if (c == "press") player.Press(w[1]);
    else if (c == "release") player.Release();
    else if (c == "drag" && w.size() == 3) player.Drag(w[1], w[2]);
    else if (c == "drag") player.Drag(w[1], glm::vec2(Number(w[2], "X"), Number(w[3], "Y")));
    else if (c == "wait") player.Advance(Number(w[1], "seconds"));
    else if (c == "frames") player.Frames(static_cast<int>(Number(w[1], "a frame count")));
    else if (c == "until-idle") player.UntilIdle(w.size() > 1 ? Number(w[1], "seconds") : Player::kDefaultIdleSeconds);
    else if (c == "shot") player.Shot(w[1]);
    else if (c == "log") Log(w[1]);
    else if (c == "expect") {
        const std::string& kind = w[1];
        if (kind == "active" || kind == "inactive") {
            bool want = kind == "active";
            if (player.IsActive(w[2]) != want)
                throw PlayError("expected " + Quote(w[2]) + " to be " + kind + ", found it " +
                                (want ? "inactive" : "active"));
        } else if (kind == "text") {
            std::string found = player.TextOf(w[2]);
            if (found != w[3]) throw PlayError("expected text " + Quote(w[3]) + ", found " + Quote(found));
        } else if (kind == "scene") {
            std::string found = player.SceneName();
            if (found != w[2]) throw PlayError("expected scene " + Quote(w[2]) + ", found " + Quote(found));
        } else if (kind == "save") {
            if (!Automation::HasSaveReader())
                throw PlayError("expected save " + Quote(w[2]) + " = " + Quote(w[3]) +
                                ", found no save reader (the game registers one with Automation::SetSaveReader)");
            auto found = Automation::ReadSave(w[2]);
            if (!found) throw PlayError("expected save " + Quote(w[2]) + " = " + Quote(w[3]) + ", found no such key");
            if (*found != w[3])
                throw PlayError("expected save " + Quote(w[2]) + " = " + Quote(w[3]) + ", found " + Quote(*found));
        } else if (kind == "log") {
            if (!player.LogContains(w[2]))
                throw PlayError("expected a log line containing " + Quote(w[2]) + ", found none since the start");
        }
    }
}

}  // namespace

bool Script::SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char ch = line[i];
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        if (ch == '#') break;  // the rest is a comment
        std::string word;
        if (ch == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) q = line[i++];
                word += q;
            }
            if (!closed) {
                error = "a quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

bool Script::Parse(const std::string& text, const std::string& file, std::vector<ScriptLine>& lines,
                   std::string& error) {
    lines.clear();
    std::istringstream in(text);
    std::string source;
    int number = 0;
    while (std::getline(in, source)) {
        ++number;
        if (!source.empty() && source.back() == '\r') source.pop_back();
        ScriptLine line{number, {}, source};
        std::string why;
        if (!SplitWords(source, line.words, why)) {
            error = file + ":" + std::to_string(number) + ": " + why + "\n  " + source;
            return false;
        }
        if (line.words.empty()) continue;
        why = CheckShape(line.words);
        if (!why.empty()) {
            error = file + ":" + std::to_string(number) + ": " + why + "\n  " + source;
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

ScriptResult Script::RunText(Player& player, const std::string& text, const std::string& file) {
    ScriptResult result;
    std::vector<ScriptLine> lines;
    std::string error;
    if (!Parse(text, file, lines, error)) {
        result.ok = false;
        result.report = error;
        return result;
    }
    for (const ScriptLine& line : lines) {
        try {
            Run(player, line.words);
            ++result.commandsRun;
        } catch (const std::exception& e) {
            result.ok = false;
            result.report = file + ":" + std::to_string(line.number) + ": " + line.source + "\n  " + e.what();
            return result;
        }
    }
    return result;
}

ScriptResult Script::RunFile(Player& player, const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) return {false, path + ": cannot read the script", 0};
    return RunText(player, *text, path);
}

}  // namespace veyra
