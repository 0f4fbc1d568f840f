#include "game/core/DataManager.h"

#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Far above a full store (a few kilobytes); anything bigger is refused unparsed.
constexpr size_t kMaxSaveBytes = 4 * 1024 * 1024;
/// The file is an object of two lists of strings; a flag list is an object of one list.
constexpr int kFileDepth = 2;
constexpr int kListDepth = 2;
/// How many bad copies are kept beside the save file; the oldest goes first.
constexpr int kKeptCopies = 5;

struct SaveDataBase {
    fs::path file;
    std::map<std::string, std::string, std::less<>> saveDictionary;
    /// The file's bytes as loaded, for a copy kept aside before a caller replaces them.
    std::string loadedBytes;
    /// Set when an unreadable file could not be kept aside: saving would destroy it, so
    /// this run saves nothing.
    bool savesOff = false;
    bool savesOffReported = false;
    bool copiedAside = false;
};

std::unique_ptr<SaveDataBase>& StoreSlot() {
    static std::unique_ptr<SaveDataBase> store;
    return store;
}

int g_deferDepth = 0;
bool g_savePending = false;

/// True when `text`, read as JSON, nests arrays and objects no deeper than `maxDepth`.
/// Checked before parsing, so a hostile file costs one pass and no memory.
bool NestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

fs::path CopyName(const fs::path& file, int slot) {
    fs::path name = file;
    name += ".corrupt." + std::to_string(slot);
    return name;
}

/// The slot for a new bad copy: a free one, else the oldest copy's, which is removed.
/// Nullopt when every slot is taken by something that cannot be removed.
std::optional<fs::path> FreeCopySlot(const fs::path& file) {
    std::optional<fs::path> oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    for (int slot = 1; slot <= kKeptCopies; ++slot) {
        fs::path candidate = CopyName(file, slot);
        std::error_code ec;
        fs::file_status status = fs::symlink_status(candidate, ec);
        if (!fs::exists(status)) return candidate;
        if (fs::is_directory(status)) continue;  // not ours to remove
        fs::file_time_type time = fs::last_write_time(candidate, ec);
        if (ec) time = fs::file_time_type::min();
        if (!oldest || time < oldestTime) {
            oldest = candidate;
            oldestTime = time;
        }
    }
    std::error_code ec;
    if (!oldest || !fs::remove(*oldest, ec)) return std::nullopt;
    return oldest;
}

/// Stamps a copy as made now, so that the oldest copy is the one dropped first.
void TouchNow(const fs::path& copy) {
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(copy, ec)))
        fs::last_write_time(copy, fs::file_time_type::clock::now(), ec);
}

void StopSaving(SaveDataBase& store, const std::string& why) {
    store.savesOff = true;
    LogError("The save file " + store.file.string() + " " + why +
             "; this run saves nothing, so that the file stays as it is");
}

/// Moves an unreadable save file aside under a bad-copy name, so that the next save cannot
/// overwrite it. When that is impossible, saving stops for this run.
void KeepAside(SaveDataBase& store, const std::string& why) {
    std::optional<fs::path> aside = FreeCopySlot(store.file);
    std::error_code ec;
    if (aside) fs::rename(store.file, *aside, ec);
    if (!aside || ec) {
        StopSaving(store, why + ", and cannot be moved aside" + (ec ? ": " + ec.message() : std::string()));
        return;
    }
    TouchNow(*aside);
    LogError("The save file " + store.file.string() + " " + why + "; kept as " + aside->filename().string() +
             ", starting with an empty store");
}

bool IsStringArray(const json& doc, const char* member) {
    auto it = doc.find(member);
    if (it == doc.end() || !it->is_array()) return false;
    for (const json& e : *it)
        if (!e.is_string()) return false;
    return true;
}

/// Reads the save file into `store`; leaves it empty when there is none or it is unusable.
void LoadFile(SaveDataBase& store) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(store.file, ec))) return;
    BoundedRead read = ReadRegularFile(store.file, kMaxSaveBytes);
    if (!read.bytes) return KeepAside(store, read.error);
    std::string_view body = *read.bytes;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    if (!NestingWithin(body, kFileDepth)) return KeepAside(store, "nests deeper than a save file does");
    json doc = json::parse(body, nullptr, false);
    if (doc.is_discarded()) return KeepAside(store, "is not valid JSON");
    if (!doc.is_object() || !IsStringArray(doc, "keys") || !IsStringArray(doc, "values"))
        return KeepAside(store, "does not hold a keys and a values list");

    const json& keys = doc["keys"];
    const json& values = doc["values"];
    if (keys.size() != values.size())
        LogWarning("The save file holds " + std::to_string(keys.size()) + " keys but " + std::to_string(values.size()) +
                   " values; the surplus is dropped");
    size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& key = keys[i].get_ref<const std::string&>();
        if (key.empty()) {
            LogWarning("The save file holds an empty key; its value is dropped");
            continue;
        }
        store.saveDictionary.insert_or_assign(key, values[i].get<std::string>());
    }
    store.loadedBytes = std::move(*read.bytes);
}

SaveDataBase& Store() {
    auto& store = StoreSlot();
    if (!store) {
        store = std::make_unique<SaveDataBase>();
        store->file = PrivateFolder() / DataManager::FileName();
        RemoveStaleTemporaries(store->file);
        LoadFile(*store);
    }
    return *store;
}

void CheckKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("invalid key!!");
}

const std::string* Find(std::string_view key) {
    CheckKey(key);
    auto& map = Store().saveDictionary;
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

void Put(std::string_view key, std::string value) {
    CheckKey(key);
    Store().saveDictionary.insert_or_assign(std::string(key), std::move(value));
}

/// Parses a whole decimal integer the way the stored texts are written, allowing the
/// blanks and the plus sign a hand-edited file may carry.
bool ParseInt(std::string_view text, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string DataManager::FileName() {
    return std::string(VEYRA_COMPANY) + "." + VEYRA_PRODUCT + ".savedata.json";
}

fs::path DataManager::FilePath() {
    return Store().file;
}

int DataManager::GetInt(std::string_view key, int defaultValue) {
    const std::string* text = Find(key);
    if (!text) return defaultValue;
    int value = 0;
    return ParseInt(*text, value) ? value : 0;
}

void DataManager::SetInt(std::string_view key, int value) {
    Put(key, std::to_string(value));
}

std::string DataManager::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* text = Find(key);
    return text ? *text : std::string(defaultValue);
}

void DataManager::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::vector<bool> DataManager::GetList(std::string_view key, const std::vector<bool>& defaultList) {
    const std::string* text = Find(key);
    if (!text) return defaultList;
    json doc = NestingWithin(*text, kListDepth) ? json::parse(*text, nullptr, false) : json();
    auto target = doc.is_object() ? doc.find("target") : doc.end();
    if (doc.is_object() && target != doc.end() && target->is_array()) {
        std::vector<bool> list;
        list.reserve(target->size());
        for (const json& e : *target) {
            if (!e.is_boolean()) break;
            list.push_back(e.get<bool>());
        }
        if (list.size() == target->size()) return list;
    }
    LogWarning("The saved value of \"" + std::string(key) + "\" is not a list of flags; using the default");
    return defaultList;
}

void DataManager::SetList(std::string_view key, const std::vector<bool>& list) {
    CheckKey(key);
    std::string text = "{\"target\":[";
    text.reserve(text.size() + list.size() * 6 + 2);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += ',';
        text += list[i] ? "true" : "false";
    }
    text += "]}";
    Put(key, std::move(text));
}

void DataManager::Remove(std::string_view key) {
    CheckKey(key);
    auto& map = Store().saveDictionary;
    if (auto it = map.find(key); it != map.end()) map.erase(it);
}

bool DataManager::Save() {
    SaveDataBase& store = Store();
    if (g_deferDepth > 0) {
        g_savePending = true;
        return true;
    }
    if (store.savesOff) {
        if (!store.savesOffReported) LogWarning("Not saving: this run keeps the unreadable save file as it is");
        store.savesOffReported = true;
        return false;
    }
    json keys = json::array();
    json values = json::array();
    for (const auto& [key, value] : store.saveDictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
    json doc = json::object();
    doc["keys"] = std::move(keys);
    doc["values"] = std::move(values);
    // Invalid UTF-8 in a stored text becomes U+FFFD rather than making the file unreadable.
    std::string bytes(kByteOrderMark);
    bytes += doc.dump(-1, ' ', false, json::error_handler_t::replace);
    bytes += '\n';
    return AtomicWriteFile(store.file, bytes);
}

bool DataManager::KeepCopyAside(std::string_view why) {
    SaveDataBase& store = Store();
    if (store.savesOff) return false;
    // Nothing was loaded (nothing to lose), or the loaded file is already kept.
    if (store.loadedBytes.empty() || store.copiedAside) return true;
    std::optional<fs::path> aside = FreeCopySlot(store.file);
    if (!aside || !WriteWholeFile(*aside, store.loadedBytes)) {
        StopSaving(store, std::string(why) + ", and no copy of it can be kept");
        return false;
    }
    store.copiedAside = true;
    TouchNow(*aside);
    LogWarning("The save file " + std::string(why) + "; kept as it was in " + aside->filename().string());
    return true;
}

DataManager::DeferSaves::DeferSaves() {
    ++g_deferDepth;
}

DataManager::DeferSaves::~DeferSaves() {
    if (--g_deferDepth == 0 && g_savePending) {
        g_savePending = false;
        Save();
    }
}

void DataManager::ResetAllData() {
    DeferSaves gathered;
    SetInt("Chair", 0);
    SetInt("Kettle", 0);
    if (ConditionManager* conditions = ConditionManager::instance())
        for (int n = ConditionManager::kFirst; n <= ConditionManager::kLast; ++n)
            conditions->ResetCondition(static_cast<ConditionType>(n));
    if (BonusManager* bonus = BonusManager::instance())
        for (int i = 0; i < bonus->_itemNum; ++i)
            bonus->ResetItem(static_cast<BonusManager::BonusType>(BonusManager::kFirst + i));
    if (ItemManager* items = ItemManager::instance())
        for (int n = ItemManager::kFirstItem; n <= ItemManager::kLastItem; ++n)
            items->ResetItem(static_cast<ItemType>(n));
    Save();
}

void DataManager::ResetForTests() {
    StoreSlot().reset();
    g_deferDepth = 0;
    g_savePending = false;
}

VEYRA_PROCESS_RESET(save_store) { DataManager::ResetForTests(); }

}  // namespace veyra::game
