/*
 * Builds the template panels ready for play and looks up their answers in the answer file's
 * section for templates. A panel's constructor names its row, takes its form and checked answer,
 * and starts both entry lists from the form's default entry. LoadTemplateAnswer makes the same
 * kind of lookup for a caller that brings its own check instead of a LockForm.
 */
#include "game/locks/LockTemplates.h"

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

std::optional<LockAnswer> LoadTemplateAnswer(const std::string& lock,
                                             const std::function<std::string(const LockAnswer&)>& check) {
    const std::string prefix = "Lock " + lock + ": ";
    std::string error;
    auto asset = AssetManager::Current().LoadNow<TextAsset>(LockAnswers::kAssetKey, &error);
    std::map<std::string, LockAnswer> entries;
    // Parse is not run when the asset cannot be read, so the logged error belongs to the step that
    // failed.
    if (!asset || !LockAnswers::Parse(asset->text, LockTemplate::kAnswers, entries, error)) {
        LogError(prefix + (asset ? error : "cannot read the answer file: " + error));
        return std::nullopt;
    }
    auto it = entries.find(lock);
    if (it == entries.end()) {
        LogError(prefix + "no answer in the answer file");
        return std::nullopt;
    }
    if (std::string wrong = check(it->second); !wrong.empty()) {
        LogError(prefix + wrong);
        return std::nullopt;
    }
    return it->second;
}

LockTemplate::LockTemplate(const char* lock, ConditionType flag) {
    // The skeleton reads the first room's answers by its row; a template reads its own
    // section, once its row is set.
    row_.lock = lock;
    row_.flag = flag;
    // A name that FindLockForm does not know leaves form_ and answer_ untouched, and the default
    // entry below then comes from that untouched form.
    if (const LockForm* form = FindLockForm(lock)) {
        form_ = *form;
        answer_ = LockAnswers::Load(kAnswers, lock);
    }
    _defaultList = form_.DefaultEntry();
    _currentList = _defaultList;
}

void LockTemplate::CloseLayer() {
    if (GameManager* manager = GameManager::instance()) manager->CloseObject(1);
}

SampleInput::SampleInput() : LockTemplate("SampleInput", ConditionType::InputTutorialBox) {}
SampleInputArray::SampleInputArray() : LockTemplate("SampleInputArray", ConditionType::Not) {}
SampleInputNumber::SampleInputNumber() : LockTemplate("SampleInputNumber", ConditionType::Not) {}
SampleStrInput::SampleStrInput() : LockTemplate("SampleStrInput", ConditionType::Not) {}

}  // namespace veyra::game
