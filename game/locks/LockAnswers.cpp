/*
 * Holds the shape of each lock and turns the answer file into an answer that fits it. `Load` finds
 * the lock's form, has `Parse` read the scene's section into a map, and passes the lock's entry
 * through `CheckAnswer`; a failure at any step is logged with the lock's name and gives no answer.
 * `Parse` judges only the JSON shape, while `CheckAnswer` judges the content against the form. The
 * tables are constant, so the spans and pointers handed out stay valid.
 */
#include "game/locks/LockAnswers.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"

namespace veyra::game {

namespace {

using S = LockStyle;

// After the style come the entry's length, the number of different values and the starting entry,
// where an empty list stands for zeros. The blackboard case thus takes 6 presses, each 1 or 2. A
// name must equal the one passed to `Load`.
const LockForm kFirstRoom[] = {
    {"BlackBoardCase1", S::PressWindow, 6, 2, {}},
    {"LockerInput1_1", S::PictureDials, 4, 4, {}},
    {"LockerInput1_2", S::PressWindow, 5, 3, {}},
    {"LockerInput1_3", S::PictureDials, 4, 4, {}},
    {"PcInput1", S::WordField, 7, 26, {}},
    {"LockerInput2", S::LetterDials, 4, 6, {}},
    {"SafeInput2", S::RotaryDial, 7, 10, {}},
    {"DoorSwitch", S::PressWindow, 6, 4, {}},
    {"DrawerInput3", S::PictureDials, 4, 4, {}},
    {"LockerLeftInput3", S::PictureDialsToBlank, 3, 8, {}},
    {"LockerInputRight3", S::PressWindow, 5, 4, {}},
    {"FanInput4", S::PictureDials, 4, 4, {}},
    {"LockerInput4", S::DigitDials, 3, 10, {}},
    {"LockerInput4_4", S::DigitDials, 3, 10, {}},
    {"ToolboxInput4", S::PressWindow, 6, 3, {0, 0, 0, 0, 0, 2}},
};

const LockForm kTemplates[] = {
    {"SampleInput", S::PictureDials, 4, 4, {}},
    {"SampleInputArray", S::PressWindow, 5, 5, {}},
    {"SampleInputNumber", S::DigitDials, 4, 10, {}},
    {"SampleStrInput", S::LetterDials, 4, 4, {}},
};

const LockForm kBonusStage[] = {
    {"CoolerBoxInput5", S::PressWindow, 5, 3, {}},
    {"LockerInput5", S::PictureDials, 9, 2, {}},
    {"Phone5", S::DigitDials, 4, 10, {}},
    {"LockerInput6", S::PictureDialsToBlank, 6, 2, {}},
    {"TrashInput6", S::PictureDials, 5, 3, {}},
    {"BookShelfDrawerInput7", S::PictureDials, 5, 4, {}},
    {"LockerLeftInput7", S::PictureDials, 4, 4, {}},
    {"LockerRightInput7_1", S::DigitDials, 3, 10, {}},
    {"LockerRightInput7_3", S::PictureDialsToBlank, 6, 4, {}},
    {"LockerInput8", S::PictureDials, 3, 6, {}},
    {"SafeInput8", S::RotaryDial, 5, 10, {}},
    {"ToolboxInput8", S::PictureDials, 5, 5, {}},
};

const LockForm kSecondRoom[] = {
    {"PhoneLock8", S::Pattern, 9, 9, {}},
};

bool IsCapital(const std::string& s) {
    return s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z';
}

bool IsSmall(const std::string& s) {
    return s.size() == 1 && s[0] >= 'a' && s[0] <= 'z';
}

bool IsColour(const std::string& s) {
    // The size test comes first, so an empty string is never indexed. The cast is needed because
    // `isxdigit` is undefined for negative values, which a plain `char` may hold.
    return s.size() == 7 && s[0] == '#' &&
           std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string Range(int i, int v) {
    return "entry " + std::to_string(i + 1) + " is " + std::to_string(v);
}

/// A window of `length` that starts at `defaults` holds the answer after fewer than `length`
/// presses when a tail of the defaults is a head of the answer.
bool MatchesEarly(const std::vector<int>& defaults, const std::vector<int>& answer) {
    const size_t n = answer.size();
    // With the defaults 0,0,0,0,0,2 the tail at k = 5 is the single 2, so an answer starting with
    // 2 would match after five presses instead of six. At k = 0 the whole lists are compared. Both
    // must have the same length.
    for (size_t k = 0; k < n; ++k)
        if (std::equal(defaults.begin() + k, defaults.end(), answer.begin())) return true;
    return false;
}

}  // namespace

std::vector<int> LockForm::DefaultEntry() const {
    return defaults.empty() ? std::vector<int>(length, 0) : defaults;
}

std::span<const LockForm> FirstRoomLockForms() {
    return kFirstRoom;
}

std::span<const LockForm> TemplateLockForms() {
    return kTemplates;
}

std::span<const LockForm> BonusStageLockForms() {
    return kBonusStage;
}

std::span<const LockForm> SecondRoomLockForms() {
    return kSecondRoom;
}

const LockForm* FindLockForm(std::string_view lock) {
    for (std::span<const LockForm> forms :
         {std::span<const LockForm>(kFirstRoom), std::span<const LockForm>(kBonusStage), TemplateLockForms(),
          std::span<const LockForm>(kSecondRoom)})
        for (const LockForm& f : forms)
            if (f.lock == lock) return &f;
    return nullptr;
}

// Returns an empty string for a fitting answer, otherwise the first mismatch as text for the log.
// The length is settled before anything else, since the loop over the values indexes up to
// `form.length`.
std::string CheckAnswer(const LockForm& form, const LockAnswer& a) {
    const bool letters = form.style == S::LetterDials || form.style == S::WordField;
    // Text and number answers live in separate lists, so an answer of the wrong kind counts as 0
    // entries: a digit lock given "123" in quotes has no `values`.
    const size_t length = letters ? a.letters.size() : a.values.size();
    if (length != static_cast<size_t>(form.length))
        return "the answer has " + std::to_string(length) + " entries, the lock takes " + std::to_string(form.length);
    if (letters) {
        // Letter dials may step through small letters (from "a"); a word is in capitals.
        const bool small = form.style == S::LetterDials && !a.alphabet.empty() && IsSmall(a.alphabet.front());
        // The first letter on the dials decides the case for the whole lock, so a mix of capital
        // and small letters fails.
        auto fits = [&](const std::string& l) { return small ? IsSmall(l) : IsCapital(l); };
        const char* kind = small ? "\" is not a small letter" : "\" is not a capital letter";
        for (const std::string& l : a.letters)
            if (!fits(l)) return "\"" + l + kind;
        if (form.style == S::LetterDials) {
            // Besides matching the form, this guarantees a list that is not empty before `front`
            // is read below.
            if (a.alphabet.size() != static_cast<size_t>(form.values))
                return "the dials need " + std::to_string(form.values) + " letters";
            for (size_t i = 0; i < a.alphabet.size(); ++i) {
                if (!fits(a.alphabet[i])) return "\"" + a.alphabet[i] + kind;
                if (std::find(a.alphabet.begin(), a.alphabet.begin() + i, a.alphabet[i]) != a.alphabet.begin() + i)
                    return "the letter " + a.alphabet[i] + " is listed twice";
            }
            if (a.alphabet.front() != (small ? "a" : "A"))
                return std::string("the letter list must start with ") + (small ? "a" : "A");
            for (const std::string& l : a.letters)
                if (std::find(a.alphabet.begin(), a.alphabet.end(), l) == a.alphabet.end())
                    return "the letter " + l + " is not on the dials";
            // The first letter on each dial is the starting entry, so with the letters A to F the
            // answer AAAA would need no press.
            if (std::all_of(a.letters.begin(), a.letters.end(),
                            [&](const std::string& l) { return l == a.alphabet.front(); }))
                return "the answer equals the default entry";
        }
        return "";
    }
    for (int i = 0; i < form.length; ++i) {
        const int v = a.values[i];
        switch (form.style) {
            case S::PictureDials:
            case S::PressWindow:
                if (v < 1 || v > form.values) return Range(i, v) + ", not 1 to " + std::to_string(form.values);
                break;
            case S::PictureDialsToBlank:
                // 0 is the blank dial and a legal entry here, because these dials wrap back to it.
                // Plain picture dials refuse it.
                if (v < 0 || v > form.values) return Range(i, v) + ", not 0 to " + std::to_string(form.values);
                break;
            case S::DigitDials:
                if (v < 0 || v > 9) return Range(i, v) + ", not a digit";
                break;
            case S::RotaryDial:
                // Leaves ten positions, 0 to 324 degrees; 360 is refused because it is the same
                // position as 0.
                if (v < 0 || v >= 360 || v % 36 != 0) return Range(i, v) + ", not a 36-degree step";
                break;
            case S::Pattern:
                if (v < 1 || v > form.values)
                    return Range(i, v) + ", not a dot from 1 to " + std::to_string(form.values);
                // The one pattern lock has length 9 and 9 dots, so without repeats a fitting
                // answer uses each dot exactly once.
                if (std::find(a.values.begin(), a.values.begin() + i, v) != a.values.begin() + i)
                    return "the dot " + std::to_string(v) + " is joined twice";
                break;
            default:
                break;
        }
    }
    const std::vector<int> defaults = form.DefaultEntry();
    // Such an answer would be right before any input, for example 0,0,0 on three digit dials.
    if (a.values == defaults) return "the answer equals the default entry";
    // Rotary entries start as zeros, so a rotary answer beginning with 0 is refused here. A press
    // window starting with zeros cannot match early, since its answers hold no 0; the toolbox,
    // which starts with a 2 at the end, can.
    if ((form.style == S::PressWindow || form.style == S::RotaryDial) && MatchesEarly(defaults, a.values))
        return "the answer is matched in fewer presses than the window";
    // Glyphs, colours and targets are optional, but a list that is given needs one item per value,
    // not per position: a window of five on three buttons takes 3.
    if (!a.glyphs.empty() && a.glyphs.size() != static_cast<size_t>(form.values))
        return std::to_string(a.glyphs.size()) + " glyphs for " + std::to_string(form.values) + " values";
    if (!a.colours.empty() && a.colours.size() != static_cast<size_t>(form.values))
        return std::to_string(a.colours.size()) + " colours for " + std::to_string(form.values) + " values";
    for (const std::string& c : a.colours)
        if (!IsColour(c)) return "\"" + c + "\" is not a #rrggbb colour";
    if (!a.targets.empty() && a.targets.size() != static_cast<size_t>(form.values))
        return std::to_string(a.targets.size()) + " targets for " + std::to_string(form.values) + " values";
    if (!a.values2.empty()) {
        // A second answer of the same form; on picture dials it may leave dials blank (a dial
        // never pressed since the scene was loaded).
        if (a.values2.size() != a.values.size())
            return "the second answer has " + std::to_string(a.values2.size()) + " entries, the lock takes " +
                   std::to_string(form.length);
        // The second answer runs through the same checks by recursion, and clearing `values2` in
        // the copy stops it after one level. On picture dials the blank style lets 0 pass, so
        // 0,2,0,1 fits as a second answer, while 0,0,0,0 still fails as the default entry.
        LockAnswer second = a;
        second.values = a.values2;
        second.values2.clear();
        LockForm secondForm = form;
        if (form.style == S::PictureDials) secondForm.style = S::PictureDialsToBlank;
        if (std::string wrong = CheckAnswer(secondForm, second); !wrong.empty()) return "second answer: " + wrong;
    }
    return "";
}

bool LockAnswers::Parse(const std::string& text, const std::string& scene, std::map<std::string, LockAnswer>& locks,
                        std::string& error, const std::string& section) {
    using nlohmann::json;
    // With exceptions switched off, broken text gives a discarded value, which the next test
    // catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the answer file is not a JSON object";
        return false;
    }
    auto it = doc.find(scene);
    // The order of the tests matters: `[]` on a non-const object would add a missing key as null,
    // so `contains` is asked first.
    if (it == doc.end() || !it->is_object() || !it->contains(section) || !(*it)[section].is_object()) {
        error = "the answer file has no " + section + " for " + scene;
        return false;
    }
    auto strings = [](const json& j, const char* key, std::vector<std::string>& out) {
        // A missing key is accepted and leaves the list empty; a key of the wrong type is not.
        if (!j.contains(key)) return true;
        if (!j[key].is_array()) return false;
        for (const json& s : j[key]) {
            if (!s.is_string()) return false;
            out.push_back(s.get<std::string>());
        }
        return true;
    };
    for (const auto& [name, e] : (*it)[section].items()) {
        LockAnswer a;
        a.lock = name;
        bool ok = e.is_object() && e.contains("answer");
        if (ok) {
            const json& answer = e["answer"];
            if (answer.is_string()) {
                // Splits the text into one string per byte, so "ABCD" gives four letters. A
                // character outside ASCII becomes several pieces and fails the letter check later.
                for (char c : answer.get<std::string>()) a.letters.emplace_back(1, c);
            } else if (answer.is_array()) {
                for (const json& v : answer) {
                    if (!v.is_number_integer())
                        ok = false;
                    else
                        a.values.push_back(v.get<int>());
                }
            } else {
                ok = false;
            }
        }
        if (ok && e.contains("answer2")) {
            ok = e["answer2"].is_array();
            for (const json& v : ok ? e["answer2"] : json::array()) {
                if (!v.is_number_integer())
                    ok = false;
                else
                    a.values2.push_back(v.get<int>());
            }
        }
        ok = ok && strings(e, "letters", a.alphabet) && strings(e, "glyphs", a.glyphs) &&
             strings(e, "colours", a.colours);
        if (ok && e.contains("targets")) {
            ok = e["targets"].is_array();
            for (const json& p : ok ? e["targets"] : json::array()) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
                    ok = false;
                else
                    a.targets.push_back({p[0].get<float>(), p[1].get<float>()});
            }
        }
        if (ok && e.contains("reads")) {
            ok = e["reads"].is_string();
            if (ok) a.reads = e["reads"].get<std::string>();
        }
        if (ok && e.contains("clue")) {
            const json& c = e["clue"];
            ok = c.is_object();
            for (auto [key, field] : {std::pair{"view", &a.clue.view}, std::pair{"part", &a.clue.part},
                                      std::pair{"closeup", &a.clue.closeup}, std::pair{"picture", &a.clue.picture}})
                if (ok && c.contains(key)) {
                    ok = c[key].is_string();
                    if (ok) *field = c[key].get<std::string>();
                }
        }
        // One malformed entry fails the whole section, so locks with a good entry get no answer
        // either. Entries stored earlier remain in `locks`, so the map is not to be used after a
        // false result.
        if (!ok) {
            error = "the answer of " + name + " is not in the file's shape";
            return false;
        }
        locks[name] = std::move(a);
    }
    return true;
}

// Parses the scene's whole section on each call and returns a copy, as the map ends with the
// function. The form is looked up first, so an unknown name is reported without reading the file.
std::optional<LockAnswer> LockAnswers::Load(const std::string& scene, const std::string& lock) {
    const std::string prefix = "Lock " + lock + ": ";
    const LockForm* form = FindLockForm(lock);
    if (!form) {
        LogError(prefix + "no such lock class");
        return std::nullopt;
    }
    std::string error;
    auto asset = AssetManager::Current().LoadNow<TextAsset>(kAssetKey, &error);
    if (!asset) {
        LogError(prefix + "cannot read the answer file: " + error);
        return std::nullopt;
    }
    std::map<std::string, LockAnswer> locks;
    if (!Parse(asset->text, scene, locks, error)) {
        LogError(prefix + error);
        return std::nullopt;
    }
    auto it = locks.find(lock);
    if (it == locks.end()) {
        LogError(prefix + "no answer in the answer file");
        return std::nullopt;
    }
    // Only the requested lock is checked against its form, so an out-of-range value in another
    // entry does no harm here, unlike a wrong JSON type.
    if (std::string wrong = CheckAnswer(*form, it->second); !wrong.empty()) {
        LogError(prefix + wrong);
        return std::nullopt;
    }
    return it->second;
}

}  // namespace veyra::game
