/*
 * Reads a close-up lock's answer and hands it out only if the lock could really be set to it. Load
 * parses the scene's section, picks the lock's row and runs Check on it; the first problem is
 * logged under the lock's name and yields no answer.
 */
#include "game/closeups/CloseupAnswers.h"

#include <map>

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"

namespace veyra::game {

namespace {

// The values a dial passes through: UpTwo has the five even ones from 0 to 8, Down has 0 to 2, Up
// has 0 to 9. So 7 fits Up alone.
bool DialCanShow(DialStep step, int v) {
    switch (step) {
        case DialStep::UpTwo: return v >= 0 && v <= 8 && v % 2 == 0;
        case DialStep::Down: return v >= 0 && v <= 2;
        case DialStep::Up: break;
    }
    return v >= 0 && v <= 9;
}

}  // namespace

std::string CloseupAnswers::Check(const LockSettings& settings, const std::vector<int>& answer) {
    if (answer.size() != static_cast<size_t>(settings.places))
        return std::to_string(answer.size()) + " values for " + std::to_string(settings.places) + " places";
    for (int v : answer) {
        const bool fits = settings.entry == LockEntry::Dial ? DialCanShow(settings.step, v)
                                                             : v >= settings.firstKey && v <= settings.lastKey;
        if (!fits) return std::to_string(v) + " is not a value of the entry";
    }
    // A dial lock at rest would already show such an answer. With three places resting at 0, 0 0 0
    // is refused and 0 0 1 passes. Key locks skip this test.
    if (settings.entry == LockEntry::Dial && answer == std::vector<int>(answer.size(), settings.restValue))
        return "the answer is the rest entry";
    return "";
}

std::optional<LockAnswer> CloseupAnswers::Load(const std::string& lock, const LockSettings& settings,
                                               const std::string& scene) {
    const std::string prefix = "Close-up lock " + lock + ": ";
    std::string error;
    auto asset = AssetManager::Current().LoadNow<TextAsset>(LockAnswers::kAssetKey, &error);
    if (!asset) {
        LogError(prefix + "cannot read the answer file: " + error);
        return std::nullopt;
    }
    std::map<std::string, LockAnswer> rows;
    if (!LockAnswers::Parse(asset->text, scene, rows, error, "closeups")) {
        LogError(prefix + error);
        return std::nullopt;
    }
    auto it = rows.find(lock);
    if (it == rows.end()) {
        LogError(prefix + "no answer in the answer file");
        return std::nullopt;
    }
    if (std::string wrong = Check(settings, it->second.values); !wrong.empty()) {
        LogError(prefix + wrong);
        return std::nullopt;
    }
    return it->second;
}

}  // namespace veyra::game
