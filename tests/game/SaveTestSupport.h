#pragma once
// A fixture that gives each test its own private folder and a fresh save store.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Files.h"
#include "game/core/DataManager.h"
#include "game/core/ItemSeams.h"
#include "support/TempDir.h"

namespace veyra::game::test {

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override { SetPrivateFolder(dir.Path()); }

    std::filesystem::path File() const { return dir.Path() / DataManager::FileName(); }
    std::string FileBytes() const { return ReadWholeFile(File()).value_or(""); }
    /// The saved file as a key -> value object.
    nlohmann::json Saved() const {
        std::string bytes = FileBytes();
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
        nlohmann::json doc = nlohmann::json::parse(bytes);
        nlohmann::json map = nlohmann::json::object();
        for (size_t i = 0; i < doc["keys"].size(); ++i) map[doc["keys"][i].get<std::string>()] = doc["values"][i];
        return map;
    }
    /// The saved flag list under `key` (empty when absent).
    std::vector<bool> SavedList(const std::string& key) const {
        nlohmann::json map = Saved();
        if (!map.contains(key)) return {};
        return nlohmann::json::parse(map[key].get<std::string>())["target"].get<std::vector<bool>>();
    }
    /// Writes a save file by hand, with the byte-order mark.
    void WriteSave(const nlohmann::json& keys, const nlohmann::json& values) const {
        dir.Write(DataManager::FileName(),
                  "\xEF\xBB\xBF" + nlohmann::json{{"keys", keys}, {"values", values}}.dump() + "\n");
    }
    /// Files in the folder whose names start with the save file's name and `suffix`.
    std::vector<std::filesystem::path> Beside(const std::string& suffix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().starts_with(DataManager::FileName() + suffix))
                found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
    /// How many unfinished saves lie beside the file.
    int Temporaries() const { return static_cast<int>(Beside(".tmp").size()); }
    /// The bytes of the newest bad copy ("" when there is none).
    std::string NewestCopy() const {
        std::string newest;
        std::filesystem::file_time_type newestTime = std::filesystem::file_time_type::min();
        for (const auto& copy : Beside(".corrupt."))
            if (std::filesystem::is_regular_file(copy) && std::filesystem::last_write_time(copy) >= newestTime) {
                newestTime = std::filesystem::last_write_time(copy);
                newest = ReadWholeFile(copy).value_or("");
            }
        return newest;
    }

    /// Counts the file writes from now on (none is stopped).
    int* CountWrites() {
        writes = 0;
        SetAtomicWriteFaultForTests([this](const std::filesystem::path&) {
            ++writes;
            return false;
        });
        return &writes;
    }

    /// The flag managers of "TitleScene", in its order, without the scene's other managers
    /// (the sound manager's clip loading would dominate these tests).
    static void CreateFlagManagers() {
        for (const char* type : {"ConditionManager", "ItemManager", "BonusManager"})
            GameObject::Create(type)->AddComponent(ComponentRegistry::Create(type));
    }

    veyra::test::TempDir dir;
    int writes = 0;
};

}  // namespace veyra::game::test
