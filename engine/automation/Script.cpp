#include "engine/automation/Script.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/assets/AssetManager.h"
#include "engine/automation/Automation.h"
#include "engine/automation/Player.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace veyra {
namespace {

struct Signature {
    int minArgs;
    int maxArgs;
    const char* usage;
    const char* description;
};

/// Every built-in command with the number of words after it (expect's kind counts as a word).
const std::map<std::string, Signature, std::less<>>& Commands() {
    static const std::map<std::string, Signature, std::less<>> commands = {
        {"tap", {1, 1, "tap PATH", "press and release on the element's centre"}},
        {"press", {1, 1, "press PATH", "press on the element's centre and hold"}},
        {"release", {0, 0, "release", "lift the finger where it is"}},
        {"drag", {2, 3, "drag PATH PATH | drag PATH X Y", "drag onto an element or a screen point"}},
        {"type", {2, 2, "type PATH \"TEXT\"", "tap a text field, then type TEXT as keyboard input"}},
        {"wait", {1, 1, "wait SECONDS", "run frames for that much game time"}},
        {"frames", {1, 1, "frames N", "run N frames of 1/64 s"}},
        {"until-idle", {0, 1, "until-idle [MAX_SECONDS]", "run frames until nothing is busy"}},
        {"shot", {1, 1, "shot FILE.png", "save the frame as a PNG in the shot folder"}},
        {"expect", {2, 3, "expect KIND ...", "check what the player would see (kinds below)"}},
        {"log", {1, 1, "log \"...\"", "write a line to the log"}},
        {"include", {1, 1, "include FILE", "run another script's lines here (path relative to this one)"}},
    };
    return commands;
}

/// Every built-in expectation with the number of words after its kind.
const std::map<std::string, Signature, std::less<>>& Expectations() {
    static const std::map<std::string, Signature, std::less<>> kinds = {
        {"active", {1, 1, "expect active PATH", "the object is active in the hierarchy"}},
        {"inactive", {1, 1, "expect inactive PATH", "the object exists and is not active"}},
        {"absent", {1, 1, "expect absent PATH", "no object has that path"}},
        {"text", {2, 2, "expect text PATH \"...\"", "the object's text reads exactly so"}},
        {"scene", {1, 1, "expect scene NAME", "the active scene"}},
        {"save", {2, 2, "expect save KEY VALUE", "the saved value of KEY"}},
        {"log", {1, 1, "expect log \"...\"", "a log line since the start contains the text"}},
        {"transform",
         {5, 6, "expect transform PATH position|euler|scale X Y Z [TOL]",
          "the local position, Euler angles or scale, within TOL (0.01)"}},
    };
    return kinds;
}

struct Extensions {
    std::map<std::string, ScriptExtension, std::less<>> commands;
    std::map<std::string, ScriptExtension, std::less<>> expectations;
    std::map<std::string, Script::WordExpansion, std::less<>> expansions;
};
Extensions& Added() {
    static Extensions e;
    return e;
}

std::string ExpectUsages() {
    std::string out;
    for (const auto& [kind, s] : Expectations()) out += (out.empty() ? "" : ", ") + std::string(s.usage);
    for (const auto& [kind, e] : Added().expectations) out += ", " + e.usage;
    return out;
}

bool ParseNumber(const std::string& word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

double Number(const std::string& word, const char* what) {
    double v = 0;
    if (!ParseNumber(word, v)) throw PlayError("expected " + std::string(what) + ", found " + Quote(word));
    return v;
}

std::vector<std::string> After(const std::vector<std::string>& w, size_t first) {
    return {w.begin() + static_cast<std::ptrdiff_t>(std::min(first, w.size())), w.end()};
}

std::string CheckCount(const ScriptExtension& e, int args) {
    if (args < e.minArgs || args > e.maxArgs) return "usage: " + e.usage;
    return {};
}

/// Checks a line's shape (command known, word counts, numbers) before anything runs.
std::string CheckShape(const std::vector<std::string>& w) {
    int args = static_cast<int>(w.size()) - 1;
    auto it = Commands().find(w[0]);
    if (it == Commands().end()) {
        auto added = Added().commands.find(w[0]);
        if (added == Added().commands.end()) return "unknown command " + Quote(w[0]) + " (see --help)";
        std::string why = CheckCount(added->second, args);
        if (why.empty() && added->second.check) why = added->second.check(After(w, 1));
        return why;
    }
    if (w[0] == "expect" && args == 0) return "usage: " + ExpectUsages();
    if (w[0] != "expect" && (args < it->second.minArgs || args > it->second.maxArgs))
        return "usage: " + std::string(it->second.usage);
    try {
        if (w[0] == "expect") {
            auto kind = Expectations().find(w[1]);
            if (kind == Expectations().end()) {
                auto added = Added().expectations.find(w[1]);
                if (added == Added().expectations.end())
                    return "unknown expectation " + Quote(w[1]) + "; " + ExpectUsages();
                std::string why = CheckCount(added->second, args - 1);
                if (why.empty() && added->second.check) why = added->second.check(After(w, 2));
                return why;
            }
            if (args - 1 < kind->second.minArgs || args - 1 > kind->second.maxArgs)
                return "usage: " + std::string(kind->second.usage);
            if (w[1] == "transform") {
                if (w[3] != "position" && w[3] != "euler" && w[3] != "scale")
                    return "expect transform needs position, euler or scale, found " + Quote(w[3]);
                for (size_t i = 4; i < w.size(); ++i) Number(w[i], i == 7 ? "a tolerance" : "a coordinate");
            }
        } else if (w[0] == "drag" && args == 3) {
            Number(w[2], "an X coordinate");
            Number(w[3], "a Y coordinate");
        } else if (w[0] == "wait" || (w[0] == "until-idle" && args == 1)) {
            if (Number(w[1], "seconds") < 0) return "seconds must not be negative";
        } else if (w[0] == "frames") {
            double n = Number(w[1], "a frame count");
            if (n < 0 || n != std::floor(n)) return "frames needs a whole, non-negative number";
        } else if (w[0] == "shot") {
            return Player::CheckShotName(w[1]);
        }
    } catch (const PlayError& e) {
        return e.what();
    }
    return {};
}

/// `expect transform PATH position|euler|scale X Y Z [TOL]`: local values; Euler angles
/// compare round the circle (359.9 matches 0).
void ExpectTransform(Player& player, const std::vector<std::string>& w) {
    const Transform& t = player.Find(w[2])->transform();
    const std::string& what = w[3];
    glm::vec3 found = what == "position" ? t.LocalPosition() : what == "scale" ? t.LocalScale() : t.LocalEulerAngles();
    glm::vec3 want(Number(w[4], "X"), Number(w[5], "Y"), Number(w[6], "Z"));
    double tolerance = w.size() > 7 ? Number(w[7], "a tolerance") : 0.01;
    for (int a = 0; a < 3; ++a) {
        double d = found[a] - want[a];
        if (what == "euler") d = std::remainder(d, 360.0);
        if (std::abs(d) > tolerance) {
            std::ostringstream text;
            text << "expected " << what << " of " << Quote(w[2]) << " (" << want.x << ", " << want.y << ", " << want.z
                 << ") within " << tolerance << ", found (" << found.x << ", " << found.y << ", " << found.z << ")";
            throw PlayError(text.str());
        }
    }
}

void Expect(Player& player, const std::vector<std::string>& w) {
    const std::string& kind = w[1];
    if (kind == "active" || kind == "inactive") {
        bool want = kind == "active";
        if (player.IsActive(w[2]) != want)
            throw PlayError("expected " + Quote(w[2]) + " to be " + kind + ", found it " +
                            (want ? "inactive" : "active"));
    } else if (kind == "absent") {
        if (GameObject* found = player.FindIfAny(w[2]))
            throw PlayError("expected " + Quote(w[2]) + " to be absent, found " + player.Describe(found));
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
    } else if (kind == "transform") {
        ExpectTransform(player, w);
    } else if (auto added = Added().expectations.find(kind); added != Added().expectations.end()) {
        added->second.run(player, After(w, 2));
    }
}

void Run(Player& player, const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "tap")
        player.Tap(w[1]);
    else if (c == "press")
        player.Press(w[1]);
    else if (c == "release")
        player.Release();
    else if (c == "drag" && w.size() == 3)
        player.Drag(w[1], w[2]);
    else if (c == "drag")
        player.Drag(w[1], glm::vec2(Number(w[2], "X"), Number(w[3], "Y")));
    else if (c == "type")
        player.Type(w[1], w[2]);
    else if (c == "wait")
        player.Advance(Number(w[1], "seconds"));
    else if (c == "frames")
        player.Frames(static_cast<int>(Number(w[1], "a frame count")));
    else if (c == "until-idle")
        player.UntilIdle(w.size() > 1 ? Number(w[1], "seconds") : Player::kDefaultIdleSeconds);
    else if (c == "shot")
        player.ShotInFolder(w[1]);
    else if (c == "log")
        Log(w[1]);
    else if (c == "expect")
        Expect(player, w);
    else if (auto added = Added().commands.find(c); added != Added().commands.end())
        added->second.run(player, After(w, 1));
}

void CheckExtension(const ScriptExtension& e, const std::map<std::string, Signature, std::less<>>& builtIn,
                    const char* what) {
    if (e.name.empty() || e.name.find_first_of(" \t\"#") != std::string::npos)
        throw std::invalid_argument(std::string(what) + " needs a name of one word, got " + Quote(e.name));
    if (builtIn.count(e.name))
        throw std::invalid_argument(std::string(what) + " " + Quote(e.name) + " is built in and cannot be replaced");
    if (!e.run) throw std::invalid_argument(std::string(what) + " " + Quote(e.name) + " has nothing to run");
    if (e.minArgs < 0 || e.maxArgs < e.minArgs)
        throw std::invalid_argument(std::string(what) + " " + Quote(e.name) + " has a bad word count");
}

void HelpLine(std::string& out, const std::string& usage, const std::string& description) {
    std::string line = "  " + usage;
    if (line.size() < 44)
        line.resize(44, ' ');
    else
        line += "  ";
    out += line + description + "\n";
}

}  // namespace

void Script::AddCommand(ScriptExtension command) {
    CheckExtension(command, Commands(), "a script command");
    std::string name = command.name;
    Added().commands[name] = std::move(command);
}

void Script::AddExpectation(ScriptExtension expectation) {
    CheckExtension(expectation, Expectations(), "a script expectation");
    std::string name = expectation.name;
    Added().expectations[name] = std::move(expectation);
}

void Script::AddWordExpansion(const std::string& prefix, WordExpansion expand) {
    if (prefix.empty() || !expand) throw std::invalid_argument("a word expansion needs a prefix and a function");
    Added().expansions[prefix] = std::move(expand);
}

std::string Script::ExpandWords(std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (const std::string& word : words) {
        const size_t colon = word.find(':');
        auto it =
            colon == std::string::npos ? Added().expansions.end() : Added().expansions.find(word.substr(0, colon));
        if (it == Added().expansions.end()) {
            out.push_back(word);
            continue;
        }
        std::vector<std::string> replaced;
        std::string error;
        if (!it->second(word.substr(colon + 1), replaced, error)) return "cannot read " + word + ": " + error;
        out.insert(out.end(), replaced.begin(), replaced.end());
    }
    words = std::move(out);
    return "";
}

void Script::ClearExtensions() {
    Added() = Extensions{};
}

std::string Script::HelpText() {
    std::string out = "Script commands (--script FILE, one a line):\n";
    for (const auto& [name, s] : Commands())
        if (name != "expect") HelpLine(out, s.usage, s.description);
    for (const auto& [name, s] : Expectations()) HelpLine(out, s.usage, s.description);
    if (Added().commands.empty() && Added().expectations.empty()) return out;
    out += "Added by the game:\n";
    for (const auto& [name, e] : Added().commands) HelpLine(out, e.usage, e.description);
    for (const auto& [name, e] : Added().expectations) HelpLine(out, e.usage, e.description);
    return out;
}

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

namespace {

constexpr int kMaxIncludeDepth = 8;

bool ParseInto(const std::string& text, const std::string& file, std::vector<ScriptLine>& lines,
               std::string& error, std::vector<std::string>& including) {
    std::istringstream in(text);
    std::string source;
    int number = 0;
    while (std::getline(in, source)) {
        ++number;
        if (!source.empty() && source.back() == '\r') source.pop_back();
        ScriptLine line{file, number, {}, source};
        const std::string where = file + ":" + std::to_string(number) + ": ";
        std::string why;
        if (!Script::SplitWords(source, line.words, why)) {
            error = where + why + "\n  " + source;
            return false;
        }
        if (line.words.empty()) continue;
        why = Script::ExpandWords(line.words);
        if (why.empty()) why = CheckShape(line.words);
        if (!why.empty()) {
            error = where + why + "\n  " + source;
            return false;
        }
        if (line.words[0] != "include") {
            lines.push_back(std::move(line));
            continue;
        }
        const std::filesystem::path path = std::filesystem::path(file).parent_path() / line.words[1];
        std::error_code ec;
        std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
        if (ec) canonical = path;
        if (std::find(including.begin(), including.end(), canonical.string()) != including.end()) {
            error = where + "include of " + Quote(path.string()) + " goes round in a circle\n  " + source;
            return false;
        }
        if (static_cast<int>(including.size()) >= kMaxIncludeDepth) {
            error = where + "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files\n  " + source;
            return false;
        }
        auto included = ReadWholeFile(path);
        if (!included) {
            error = where + "cannot read the included script " + Quote(path.string()) + "\n  " + source;
            return false;
        }
        including.push_back(canonical.string());
        if (!ParseInto(*included, path.string(), lines, error, including)) return false;
        including.pop_back();
    }
    return true;
}

}  // namespace

bool Script::Parse(const std::string& text, const std::string& file, std::vector<ScriptLine>& lines,
                   std::string& error) {
    lines.clear();
    std::error_code ec;
    std::filesystem::path self = std::filesystem::weakly_canonical(file, ec);
    std::vector<std::string> including{ec ? file : self.string()};
    return ParseInto(text, file, lines, error, including);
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
            result.report = line.file + ":" + std::to_string(line.number) + ": " + line.source + "\n  " + e.what();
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
