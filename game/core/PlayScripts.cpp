/*
 * Teaches the script player the game's own expectations and commands, and seeds saved progress
 * from JSON. Where an entry has a check, it looks at the arguments alone and returns an empty
 * string when they are fine; the run function then works on the live game and throws PlayError on
 * a mismatch. The run functions parse the arguments again without testing them, so a check and its
 * run must agree on what is valid. Progress takes two passes: the text is first read into a plain
 * struct, and only when all of it is valid are the managers and the store written.
 */
#include "game/core/PlayScripts.h"

#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/Player.h"
#include "engine/automation/Script.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/ui/Graphic.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {

namespace {

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// An unknown name becomes 0, which lies below kFirstItem, so one range test turns away both
// unknown names and real ItemType values that are not bar items.
std::optional<ItemType> BarItemFromName(std::string_view name) {
    std::optional<ItemType> type = EnumFromName<ItemType>(name);
    int v = type ? static_cast<int>(*type) : 0;
    if (v < ItemManager::kFirstItem || v > ItemManager::kLastItem) return std::nullopt;
    return type;
}

std::string UnknownCondition(const std::string& name) {
    return "unknown condition " + Quote(name) + " (a ConditionType name such as \"ClearScene1\")";
}
std::string UnknownItem(const std::string& name) {
    return "unknown item " + Quote(name) + " (an ItemType name of an item 1001 to 1315, such as \"Chalk1\")";
}

// ---- expectations ----

void ExpectFlag(Player&, const std::vector<std::string>& args) {
    // Dereferenced without a test: the check registered for "flag" has to have accepted the name
    // first.
    ConditionType type = *EnumFromName<ConditionType>(args[0]);
    const bool want = args[1] == "true";
    ConditionManager* conditions = ConditionManager::instance();
    // Without a manager even `expect flag NAME false` fails, so a script started in the wrong
    // place is not taken for one whose flag is unset.
    if (!conditions)
        throw PlayError("expected flag " + args[0] + " " + args[1] +
                        ", found no ConditionManager (start from the title or give --progress)");
    const bool found = conditions->IsComplate(type);
    if (found != want)
        throw PlayError("expected flag " + args[0] + " " + args[1] + ", found " + (found ? "true" : "false"));
}

/// The most precise state of an item: used, selected, got or none.
std::string ItemState(const ItemManager& items, ItemType type) {
    // The order decides the answer: IsUse comes first, so a used item reports "used" whatever
    // IsGet says, and the selection counts only for an item that is got and not used.
    if (items.IsUse(type)) return "used";
    if (!items.IsGet(type)) return "none";
    return items._currentItemType == type ? "selected" : "got";
}

void ExpectItem(Player&, const std::vector<std::string>& args) {
    ItemType type = *BarItemFromName(args[0]);
    const std::string& want = args[1];
    ItemManager* items = ItemManager::instance();
    if (!items)
        throw PlayError("expected item " + args[0] + " " + want +
                        ", found no ItemManager (start from the title or give --progress)");
    const std::string found = ItemState(*items, type);
    // "selected" also satisfies "got", because a selected item is still in the bar. The reverse
    // does not hold: wanting "selected" and finding "got" fails.
    const bool ok = found == want || (want == "got" && found == "selected");
    if (!ok) throw PlayError("expected item " + args[0] + " " + want + ", found " + found);
}

void LoadScene(Player&, const std::vector<std::string>& args) {
    if (FadeManager* fader = FadeManager::Instance()) {
        // An interval of 0 asks the fader for the change without a visible fade, yet still sends
        // it through the fader when there is one.
        fader->LoadScene(args[0], 0.0f);
        return;
    }
    SceneManager::Current().LoadSceneAsync(args[0]);
}

/// Game seconds `until-active` waits when no limit is given.
constexpr double kUntilActiveSeconds = 5.0;

// Leaves out the limit happily, since UntilActive has a default. Text that is no number makes
// std::stod throw; the empty catch lets it fall through to the same message as 0 or a negative
// number.
std::string CheckUntilActive(const std::vector<std::string>& a) {
    if (a.size() < 2) return {};
    try {
        if (std::stod(a[1]) > 0.0) return {};
    } catch (...) {
    }
    return "expected a number of seconds above 0, found " + Quote(a[1]);
}

/// Runs frames until PATH is active: a picture that blinks or shows after a sequence the
/// script cannot time from its own start (a loop begun when a view was first shown).
void UntilActive(Player& player, const std::vector<std::string>& args) {
    const double limit = args.size() > 1 ? std::stod(args[1]) : kUntilActiveSeconds;
    // Turns seconds into frames at 64 a second, rounded to the nearest: the default 5.0 gives 320
    // frames, 0.01 gives 1, and 0.001 gives 0, which leaves only the test of the present state.
    const int frames = static_cast<int>(limit * 64.0 + 0.5);
    // The state is tested before each frame, so an object that is already active costs no frames.
    for (int i = 0; i < frames && !player.IsActive(args[0]); ++i) player.Frames(1);
    // Asked once more after the loop, so an object that turns active in the very last frame still
    // passes.
    if (player.IsActive(args[0])) return;
    const std::string shown = args.size() > 1 ? args[1] : std::to_string(static_cast<int>(kUntilActiveSeconds));
    throw PlayError("expected " + Quote(args[0]) + " active within " + shown + " s, found it inactive");
}

void ExpectMusic(Player&, const std::vector<std::string>& args) {
    SoundManager* sound = SoundManager::instance();
    AudioSource* source = sound ? sound->BgmSource() : nullptr;
    // No manager, no source, a source that is not playing and a source without a clip all read as
    // "none", so `expect music none` passes in each of these cases.
    const std::string found = source && source->IsPlaying() && source->clip ? source->clip->name : "none";
    if (found != args[0]) throw PlayError("expected music " + args[0] + ", found " + found);
}

void ExpectColour(Player& player, const std::vector<std::string>& args) {
    GameObject* object = player.Find(args[0]);
    Graphic* graphic = object ? object->GetComponent<Graphic>() : nullptr;
    if (!graphic) throw PlayError("expected a picture or text at " + Quote(args[0]) + ", found none");
    // The path is args[0] and the channels are args[1] to args[4], so a sixth argument is the
    // tolerance.
    const float tolerance = args.size() > 5 ? std::stof(args[5]) : 1e-4f;
    const glm::vec4 want(std::stof(args[1]), std::stof(args[2]), std::stof(args[3]), std::stof(args[4]));
    const glm::vec4 found = graphic->color;
    for (int i = 0; i < 4; ++i)
        if (std::abs(found[i] - want[i]) > tolerance)
            throw PlayError("expected colour " + args[1] + " " + args[2] + " " + args[3] + " " + args[4] + ", found " +
                            std::to_string(found.r) + " " + std::to_string(found.g) + " " + std::to_string(found.b) +
                            " " + std::to_string(found.a));
}

// ---- progress file ----

/// What a progress file asks for, checked whole before anything changes.
struct Progress {
    // Never holds ConditionType::Not, which the lookup in ReadProgress refuses.
    std::vector<ConditionType> conditions;
    // Bar items only. Names may repeat, here and in `used`; ApplyProgress asks the manager before
    // each change.
    std::vector<ItemType> got;
    std::vector<ItemType> used;
    std::vector<BonusManager::BonusType> bonus;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
};

/// Keys the managers own; a progress file names their entries instead.
const std::set<std::string, std::less<>>& ManagedKeys() {
    static const std::set<std::string, std::less<>> keys = {"isComplate", "isGet", "isUse", "getBonus"};
    return keys;
}

// Appends the value of each name in the list `member` to `out` and returns an empty string, or
// returns a message at the first bad entry. `lookup` turns a name into an optional T, and
// `unknown` words the complaint. Names before a bad one are already in `out` by then, so the
// caller must drop the whole result on an error.
template <class T, class Lookup>
std::string ReadNames(const nlohmann::json& doc, const char* member, Lookup lookup,
                      std::string (*unknown)(const std::string&), std::vector<T>& out) {
    // Every member is optional: an absent one is no error and leaves `out` as it was.
    if (!doc.contains(member)) return {};
    const nlohmann::json& list = doc[member];
    if (!list.is_array()) return Quote(member) + " must be a list of names";
    for (const nlohmann::json& entry : list) {
        if (!entry.is_string()) return Quote(member) + " must be a list of names, found " + entry.dump();
        std::string name = entry.get<std::string>();
        std::optional<T> value = lookup(name);
        if (!value) return Quote(member) + ": " + unknown(name);
        out.push_back(*value);
    }
    return {};
}

std::string CheckKey(const char* member, const std::string& key) {
    if (key.empty()) return Quote(member) + ": a key must not be empty";
    if (ManagedKeys().count(key))
        return Quote(member) + ": " + Quote(key) +
               " is kept by a manager; use \"conditions\", \"got\", \"used\" or \"bonus\"";
    return {};
}

// Fills `p` from the text and returns the first problem found, or an empty string. It touches no
// manager and no store, which is what lets ApplyProgress refuse a file without a trace.
std::string ReadProgress(const std::string& text, Progress& p) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return std::string("not JSON: ") + e.what();
    }
    if (!doc.is_object()) return "expected a JSON object, found " + std::string(doc.type_name());
    static const std::set<std::string> known = {"conditions", "got", "used", "bonus", "ints", "texts"};
    // Unknown members are refused rather than skipped, so a misspelt "condition" cannot pass as a
    // file that sets no flags.
    for (const auto& [member, value] : doc.items())
        if (!known.count(member))
            return "unknown member " + Quote(member) + " (known: conditions, got, used, bonus, ints, texts)";

    auto condition = [](std::string_view n) -> std::optional<ConditionType> {
        auto type = EnumFromName<ConditionType>(n);
        // Not is a real enumerator and would be found by name, but it is no progress flag. An
        // unknown name holds no value, compares unequal to Not and is passed on as empty.
        return type == ConditionType::Not ? std::nullopt : type;
    };
    auto bonusName = [](const std::string& n) {
        return "unknown bonus object " + Quote(n) + " (a BonusType name such as \"Fish\")";
    };
    std::string why = ReadNames(doc, "conditions", condition, &UnknownCondition, p.conditions);
    // Each list is read only while `why` is still empty, so the first message is kept and not
    // overwritten by a later list.
    if (why.empty()) why = ReadNames(doc, "got", &BarItemFromName, &UnknownItem, p.got);
    if (why.empty()) why = ReadNames(doc, "used", &BarItemFromName, &UnknownItem, p.used);
    // The plus turns the captureless lambda into the plain function pointer that ReadNames takes.
    if (why.empty()) why = ReadNames(doc, "bonus", &EnumFromName<BonusManager::BonusType>, +bonusName, p.bonus);
    if (!why.empty()) return why;

    if (doc.contains("ints")) {
        if (!doc["ints"].is_object()) return "\"ints\" must map keys to whole numbers";
        for (const auto& [key, value] : doc["ints"].items()) {
            if (why = CheckKey("ints", key); !why.empty()) return why;
            const bool fits =
                value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
            if (!fits) return "\"ints\": " + Quote(key) + " must be a 32-bit whole number, found " + value.dump();
            p.ints[key] = value.get<int>();
        }
    }
    if (doc.contains("texts")) {
        if (!doc["texts"].is_object()) return "\"texts\" must map keys to texts";
        for (const auto& [key, value] : doc["texts"].items()) {
            if (why = CheckKey("texts", key); !why.empty()) return why;
            if (!value.is_string()) return "\"texts\": " + Quote(key) + " must be a text, found " + value.dump();
            p.texts[key] = value.get<std::string>();
        }
    }
    return {};
}

/// The live manager, or a new one on an object of its own when no scene brought it.
template <class T>
T* EnsureManager() {
    if (!World::Current().FindFirst<T>()) GameObject::Create(std::string(T::kTypeName))->AddComponent<T>();
    return T::instance();
}

}  // namespace

// The checks return a message for the script's writer, and an empty string means accepted.
void RegisterPlayScripts() {
    Script::AddExpectation({
        .name = "flag",
        .minArgs = 2,
        .maxArgs = 2,
        .usage = "expect flag NAME true|false",
        .description = "the progress flag of that ConditionType name is set or not",
        .check = [](const std::vector<std::string>& a) -> std::string {
            auto type = EnumFromName<ConditionType>(a[0]);
            // Not is refused here as in ReadProgress, so the name ExpectFlag looks up is always a
            // real flag.
            if (!type || *type == ConditionType::Not) return UnknownCondition(a[0]);
            if (a[1] != "true" && a[1] != "false") return "expected true or false, found " + Quote(a[1]);
            return {};
        },
        .run = &ExpectFlag,
    });
    Script::AddExpectation({
        .name = "item",
        .minArgs = 2,
        .maxArgs = 2,
        .usage = "expect item NAME got|used|selected|none",
        .description = "the item of that ItemType name is got (in the bar), used up, selected or never got",
        .check = [](const std::vector<std::string>& a) -> std::string {
            if (!BarItemFromName(a[0])) return UnknownItem(a[0]);
            if (a[1] != "got" && a[1] != "used" && a[1] != "selected" && a[1] != "none")
                return "expected got, used, selected or none, found " + Quote(a[1]);
            return {};
        },
        .run = &ExpectItem,
    });
    // Has no check: a misspelt clip name shows up only when the expectation runs, as a mismatch
    // with the clip found.
    Script::AddExpectation({
        .name = "music",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "expect music CLIP|none",
        .description = "the main music player plays that clip (\"1-2\"), or nothing",
        .run = &ExpectMusic,
    });
    Script::AddExpectation({
        .name = "colour",
        .minArgs = 5,
        .maxArgs = 6,
        .usage = "expect colour PATH R G B A [TOL]",
        .description = "the colour of the picture or text at PATH (fractions; tolerance 0.0001 unless given)",
        .check = [](const std::vector<std::string>& a) -> std::string {
            // Starts at 1 because a[0] is the path. The parsed values are thrown away; only
            // whether std::stof throws matters, and ExpectColour parses them again.
            for (size_t i = 1; i < a.size(); ++i) try {
                    (void)std::stof(a[i]);
                } catch (...) {
                    return "expected a number, found " + Quote(a[i]);
                }
            return {};
        },
        .run = &ExpectColour,
    });
    Script::AddCommand({
        .name = "until-active",
        .minArgs = 1,
        .maxArgs = 2,
        .usage = "until-active PATH [MAX_SECONDS]",
        .description = "run frames until the object is active (at most 5 s unless given)",
        .check = &CheckUntilActive,
        .run = &UntilActive,
    });
    Script::AddCommand({
        .name = "load",
        .minArgs = 1,
        .maxArgs = 1,
        .usage = "load SCENE",
        .description = "changes to that scene through the scene fader, without a fade",
        .run = &LoadScene,
    });
}

std::string ApplyProgress(const std::string& json) {
    Progress p;
    // Must stay ahead of everything below: a refused file returns here, before a manager is
    // created or a value stored.
    if (std::string why = ReadProgress(json, p); !why.empty()) return why;

    // Lives to the end of the function and stands before the first manager call, so all the writes
    // below fall within its scope.
    DataManager::DeferSaves oneSave;
    ConditionManager* conditions = EnsureManager<ConditionManager>();
    ItemManager* items = EnsureManager<ItemManager>();
    BonusManager* bonus = EnsureManager<BonusManager>();
    for (ConditionType type : p.conditions) conditions->ComplateCondition(type);
    // Skips items the manager already has, so a name listed twice, or an item held from an earlier
    // save, is added once.
    for (ItemType type : p.got)
        if (!items->IsGet(type)) items->AddItem(type, false);
    // An item listed under both "got" and "used" was added by the loop above and is only removed
    // here; one listed under "used" alone is added and then removed.
    for (ItemType type : p.used) {  // used implies got
        if (!items->IsGet(type)) items->AddItem(type, false);
        if (!items->IsUse(type)) items->RemoveItem(type);
    }
    for (BonusManager::BonusType type : p.bonus) bonus->SetFound(type);
    // These go straight to the store, past the managers; CheckKey has already kept the managers'
    // own keys out.
    for (const auto& [key, value] : p.ints) DataManager::SetInt(key, value);
    for (const auto& [key, value] : p.texts) DataManager::SetString(key, value);
    DataManager::Save();
    return {};
}

// Keeps the return rule of ApplyProgress, so a file that cannot be read is reported in the same
// way as bad contents.
std::string ApplyProgressFile(Engine&, const std::string& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) return "cannot read the file";
    return ApplyProgress(*text);
}

}  // namespace veyra::game
