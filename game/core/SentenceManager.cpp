/*
 * Picks the interface language, fetches sentences in it and swaps fonts on text objects. A
 * language value is turned into a table column, a renderer code or a font key, each falling back
 * to English for an unknown value. Font changes are asynchronous: ChangeFont hides the object and
 * records the request, and FinishFontChange settles it under the object's instance id, so loads
 * may end in any order.
 */
#include "game/core/SentenceManager.h"

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/CsvManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameController.h"

namespace veyra::game {
namespace {

// Goes on behind the inserted text, so a replacement is never scanned again. `from` must not be
// empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// No replacement contains a marker that a later step looks for, so the steps do not disturb one
// another. "A#B%C" becomes "A,B", a blank line and "C".
std::string ExpandSentenceMarkup(std::string text) {
    ReplaceAll(text, "#", ",");
    ReplaceAll(text, "%", "\n\n");
    ReplaceAll(text, "*", "\"");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

void SentenceManager::OnCreated() {
    PersistentSingleton::OnCreated();
    // Only the surviving instance sets the renderer's language, so the base class has to run
    // first.
    if (IsInstance()) TextRenderer::SetLanguage(CodeOf(Get()));
}

SentenceManager::Lang SentenceManager::Get() {
    // Any stored number other than 0 is taken as it is; one outside Lang ends in the default cases
    // below, as English.
    if (int stored = DataManager::GetInt(KEY, 0); stored != 0) return static_cast<Lang>(stored);
    switch (Device::SystemLanguage()) {
        case SystemLanguage::Japanese: return Lang::Japanese;
        case SystemLanguage::Korean: return Lang::Korean;
        // Chinese reported without a script counts as Simplified.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return Lang::Simplified;
        case SystemLanguage::ChineseTraditional: return Lang::Traditional;
        default: return Lang::English;
    }
}

// Changes neither texts nor fonts already on screen; those follow when they are fetched or changed
// again.
void SentenceManager::Set(Lang lang) {
    DataManager::SetInt(KEY, static_cast<int>(lang));
    DataManager::Save();
    TextRenderer::SetLanguage(CodeOf(lang));
}

std::string SentenceManager::KeyOf(Lang lang) {
    switch (lang) {
        case Lang::Japanese: return "Japanese";
        case Lang::Simplified: return "Simplified";
        case Lang::Traditional: return "Traditional";
        case Lang::Korean: return "Korean";
        default: return "English";
    }
}

std::string SentenceManager::CodeOf(Lang lang) {
    switch (lang) {
        case Lang::Japanese: return "ja";
        case Lang::Simplified: return "zh-Hans";
        case Lang::Traditional: return "zh-Hant";
        case Lang::Korean: return "ko";
        default: return "en";
    }
}

// The caller's `fontName` counts only in the default case, and only without `semiBold`; the other
// languages use fixed fonts.
std::string SentenceManager::FontFor(Lang lang, const std::string& fontName, bool semiBold) {
    switch (lang) {
        case Lang::Japanese: return semiBold ? kSemiBoldFont : memoir_square;
        case Lang::Simplified:
        case Lang::Traditional: return ChineseFont;
        case Lang::Korean: return LogoTypeGothic;
        default: return semiBold ? kSemiBoldFont : fontName;
    }
}

std::string SentenceManager::GetSentence(SentenceType type) const {
    CsvManager* tables = CsvManager::instance();
    const CsvData::Row* column = tables ? tables->GetCsvData("Sentence")->GetList(GetKey()) : nullptr;
    const size_t index = static_cast<size_t>(type);
    // A missing table manager, a missing column and a column too short for the row all end here.
    if (!column || index >= column->size()) {
        LogError("Sentence " + std::to_string(index) + " not found in column " + GetKey());
        return "";
    }
    return ExpandSentenceMarkup((*column)[index]);
}

void SentenceManager::ChangeFont(GameObject* textObject, const std::string& fontName) {
    if (!textObject) return;
    const uint64_t id = textObject->InstanceId();
    // An existing entry is kept, so `wasShown` is read only before the first hide; a second call
    // would find the object already hidden.
    auto [it, first] = _pendingFonts.try_emplace(id);
    PendingFont& p = it->second;
    if (first) {
        p.object = textObject;
        p.wasShown = textObject->ActiveSelf();
    }
    textObject->SetActive(false);
    ++p.pending;
    p.latest = ++_fontRequests;

    const Lang lang = Get();
    TextRenderer::SetLanguage(CodeOf(lang));
    GameController* controller = GameController::instance();
    const bool semiBold = (controller && controller->IsMenuLayer) || World::Current().ActiveScene().Name() == "TitleScene";
    const std::string font = FontFor(lang, fontName, semiBold);

    Ref<SentenceManager> self(this);
    // Copied, because `latest` moves on with the next call. Two calls on one object with requests
    // 1 and 2 leave `pending` at 2 and `latest` at 2: load 1 sets no font, load 2 does.
    const uint64_t request = p.latest;
    AssetManager::Current().LoadAsync<Font>(
        font, [self, id, request, font](LoadStatus status, std::shared_ptr<Font> asset, const std::string&) {
            const bool loaded = status == LoadStatus::Succeeded && asset;
            if (!loaded) LogError("Font load failed: " + font);
            // The manager may be gone when the load ends; the reference is tested before use.
            if (self) self->FinishFontChange(id, request, loaded ? font : "");
        });
}

void SentenceManager::FinishFontChange(uint64_t objectId, uint64_t request, const std::string& loadedFont) {
    auto it = _pendingFonts.find(objectId);
    if (it == _pendingFonts.end()) return;
    PendingFont& p = it->second;
    GameObject* object = p.object.Get();
    // An object being destroyed is treated as gone, but its load is still counted below so that
    // the entry gets erased.
    if (object && object->IsDestroying()) object = nullptr;
    if (object && !loadedFont.empty() && request == p.latest) {
        if (Text* text = object->GetComponent<Text>()) text->font = loadedFont;
        else LogWarning("ChangeFont: " + object->Path() + " has no Text");
    }
    // While other loads are pending the object stays hidden. The last one restores its state
    // before the erase, which ends the life of `p`.
    if (--p.pending > 0) return;
    if (object) object->SetActive(p.wasShown);
    _pendingFonts.erase(it);
}

}  // namespace veyra::game
