#include "game/core/DataManager.h"

#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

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

struct SaveDataBase {
    fs::path file;
    std::map<std::string, std::string, std::less<>> saveDictionary;
};

std::unique_ptr<SaveDataBase>& StoreSlot() {
    static std::unique_ptr<SaveDataBase> store;
    return store;
}

int g_deferDepth = 0;
bool g_savePending = false;

/// Moves an unreadable save file aside (replacing an older copy) so that the next save
/// cannot overwrite it.
void KeepAside(const fs::path& file, const std::string& why) {
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        LogError("The save file " + file.string() + " " + why + ", and cannot be moved aside: " + ec.message());
    else
        LogError("The save file " + file.string() + " " + why + "; kept as " + aside.filename().string() +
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
    if (!fs::exists(store.file, ec)) return;
    std::optional<std::string> text = ReadWholeFile(store.file);
    if (!text) return KeepAside(store.file, "cannot be read");
    std::string_view body = *text;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    json doc = json::parse(body, nullptr, false);
    if (doc.is_discarded()) return KeepAside(store.file, "is not valid JSON");
    if (!doc.is_object() || !IsStringArray(doc, "keys") || !IsStringArray(doc, "values"))
        return KeepAside(store.file, "does not hold a keys and a values list");

    const json& keys = doc["keys"];
    const json& values = doc["values"];
    size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& key = keys[i].get_ref<const std::string&>();
        if (key.empty()) {
            LogWarning("The save file holds an empty key; its value is dropped");
            continue;
        }
        store.saveDictionary.insert_or_assign(key, values[i].get<std::string>());
    }
}

SaveDataBase& Store() {
    auto& store = StoreSlot();
    if (!store) {
        store = std::make_unique<SaveDataBase>();
        store->file = PrivateFolder() / DataManager::FileName();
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
    json doc = json::parse(*text, nullptr, false);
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

}  // namespace veyra::game
