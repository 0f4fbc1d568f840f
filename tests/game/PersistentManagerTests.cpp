// The persistent managers of "TitleScene": one live instance each, their flag lists at
// creation, out-of-range numbers, and the two resets.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "SaveTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "game/GameMain.h"
#include "game/core/BonusManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/ItemManager.h"

namespace veyra::game {
namespace {

namespace fs = std::filesystem;
using C = ConditionType;
using I = ItemType;
using B = BonusManager::BonusType;

// Drives the persistent flag managers through whole runs of the game against a real save file. A
// test launches an engine, changes flags through the managers, and then looks at both the
// managers' memory and the file. The accessors look up the live instance at each call, so they
// stay valid across Relaunch, which drops the engine and the store before starting again. Launch
// must come before the first use of an accessor.
class Managers : public test::SaveFixture {
protected:
    // The base prepares the save file first, and the component types are registered before a test
    // can load a scene that uses them.
    void SetUp() override {
        SaveFixture::SetUp();
        RegisterGameComponents();
    }
    /// Starts the game: a new engine with the flag managers, or the whole "TitleScene".
    void Launch(bool titleScene = false) {
        // The old engine is destroyed explicitly because assigning the result of make_unique would
        // build the new engine while the old one is still alive.
        engine.reset();
        engine = std::make_unique<Engine>();
        // A failed ASSERT_TRUE leaves only Launch, not the calling test, so the test goes on and
        // fails again at its own checks.
        if (titleScene)
            ASSERT_TRUE(engine->scenes().LoadSceneNow("TitleScene"));
        else
            CreateFlagManagers();
    }
    /// Quits and starts again: the store is read from the file anew.
    void Relaunch() {
        // The engine goes while the store it worked with is still in place. Launch then finds no
        // engine to reset, and its new managers take their lists from the file.
        engine.reset();
        DataManager::ResetForTests();
        Launch();
    }
    // Reverses SetUp: the engine must be gone before the base clears away the save it used.
    void TearDown() override {
        engine.reset();
        SaveFixture::TearDown();
    }
    // Dereferences the instance without a check, as do the two accessors below. Without a manager
    // instance() gives null, so these need a launched engine.
    ConditionManager& Conditions() { return *ConditionManager::instance(); }
    ItemManager& Items() { return *ItemManager::instance(); }
    BonusManager& Bonus() { return *BonusManager::instance(); }

    // Null until Launch; a test that needs no managers can leave it so.
    std::unique_ptr<Engine> engine;
};

// The lengths follow from the number ranges: conditions 2001 to 2400 give 400 flags, items 1001 to
// 1315 give 315, and bonus objects 1201 to 1210 give 10.
TEST_F(Managers, FirstRunWritesClearedListsOfTheRightLengths) {
    Launch(true);
    EXPECT_EQ(SavedList("isComplate"), std::vector<bool>(400, false));
    EXPECT_EQ(SavedList("isGet"), std::vector<bool>(315, false));
    EXPECT_EQ(SavedList("isUse"), std::vector<bool>(315, false));
    EXPECT_EQ(SavedList("getBonus"), std::vector<bool>(10, false));
    EXPECT_EQ(Bonus().GetCount(), 0);
}

TEST_F(Managers, FlagsAreSavedAtOnceAndReadBackAfterARelaunch) {
    Launch();
    // This and the item calls below are not followed by DataManager::Save, so what the file holds
    // afterwards was written by the operations themselves.
    Conditions().ComplateCondition(C::Escape);
    Items().AddItem(I::Chalk1, false);
    Items().RemoveItem(I::Chalk1);
    // A condition's index is its number minus 2001, so Escape, number 2002, is at index 1.
    EXPECT_TRUE(SavedList("isComplate")[2002 - 2001]);
    Relaunch();
    EXPECT_TRUE(Conditions().IsComplate(C::Escape));
    EXPECT_FALSE(Conditions().IsComplate(C::Tutorial));
    // Removing an item marks it used but leaves its got flag set, so both read true after the
    // relaunch.
    EXPECT_TRUE(Items().IsGet(I::Chalk1));
    EXPECT_TRUE(Items().IsUse(I::Chalk1));
    Conditions().ResetCondition(C::Escape);
    EXPECT_FALSE(SavedList("isComplate")[2002 - 2001]);
}

TEST_F(Managers, SavedListsOfTheWrongLengthAreKeptAsideThenCleared) {
    // Each list is filled with true so that a cleared one can be told from a kept one. "isUse" has
    // its right length, 315, and serves as the control.
    std::vector<bool> conditions(399, true), got(314, true), used(315, true), bonus(9, true);
    // A list is stored as a text that itself holds a JSON object, with the flags under "target".
    auto text = [](const std::vector<bool>& flags) { return nlohmann::json{{"target", flags}}.dump(); };
    WriteSave({"isComplate", "isGet", "isUse", "getBonus"}, {text(conditions), text(got), text(used), text(bonus)});
    // Taken before Launch, because creating the managers already replaces the progress list in the
    // file.
    const std::string original = FileBytes();
    LogCapture log;
    Launch();
    // Each damaged list is named with both lengths, and the file is kept as it was, once.
    for (const char* line : {"\"isComplate\" holds 399 flags instead of 400", "\"isGet\" holds 314 flags instead of 315",
                             "\"getBonus\" holds 9 flags instead of 10"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(log.Contains(line, LogKind::Warning));
    }
    EXPECT_FALSE(log.Contains("\"isUse\" holds"));
    // Three lists are damaged but one copy is made. A copy made after the progress list had been
    // replaced would no longer match the original bytes.
    EXPECT_EQ(Beside(".corrupt.").size(), 1u);
    EXPECT_EQ(NewestCopy(), original);
    // The progress list is replaced and saved at once ...
    EXPECT_EQ(SavedList("isComplate"), std::vector<bool>(400, false));
    // ... the got list is cleared in memory only, until the next item operation ...
    EXPECT_FALSE(Items().IsGet(I::Cable1));
    // The used flags had the right length, so they survive although the got flags beside them were
    // cleared.
    EXPECT_TRUE(Items().IsUse(I::Cable1));
    EXPECT_EQ(SavedList("isGet").size(), 314u);
    // ... and so are the bonus flags, until the next change.
    EXPECT_EQ(Bonus().GetCount(), 0);
    EXPECT_EQ(SavedList("getBonus").size(), 9u);

    // Adding one item writes the whole got list from memory, which brings the saved length from
    // 314 to 315.
    Items().AddItem(I::Disc1, false);
    EXPECT_EQ(SavedList("isGet").size(), 315u);
}

TEST_F(Managers, AStoryShortenedByOneFlagSurvivesInTheCopy) {
    Launch();
    Conditions().ComplateCondition(C::Escape);
    // The file is edited by hand: "isComplate" loses its last flag.
    nlohmann::json saved = Saved();
    std::vector<bool> story = SavedList("isComplate");
    story.pop_back();
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    // WriteSave takes keys and values as two parallel lists, so both are filled in the same step
    // to keep each value beside its key.
    for (auto& [key, value] : saved.items()) {
        keys.push_back(key);
        // The inner dump turns the list into text, and the outer json wraps that text as a string
        // value. It also gives both arms of the conditional the same type.
        values.push_back(key == "isComplate" ? nlohmann::json(nlohmann::json{{"target", story}}.dump()) : value);
    }
    WriteSave(keys, values);
    const std::string edited = FileBytes();

    // The steps of Relaunch are written out so that the log capture starts just before Launch and
    // holds only what the new start reports.
    engine.reset();
    DataManager::ResetForTests();
    LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("\"isComplate\" holds 399 flags instead of 400", LogKind::Warning));
    EXPECT_FALSE(Conditions().IsComplate(C::Escape));  // the cleared list, as before ...
    EXPECT_EQ(NewestCopy(), edited);                   // ... but the cleared story is kept
}

TEST_F(Managers, NumbersOutsideTheListsReadFalseAndChangeNothing) {
    Launch();
    // Bytes and write count are both compared, since writing the same content again would leave
    // the bytes equal.
    const std::string before = FileBytes();
    // Counting starts after Launch, so the writes of a first run are not included.
    int* count = CountWrites();
    LogCapture log;
    // 2000 and 2401 lie directly outside the two ends of the range, where an index error of one
    // would show.
    for (int n : {-1, 0, 2000, 2401, 1 << 30}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(Conditions().IsComplate(static_cast<C>(n)));
        Conditions().ComplateCondition(static_cast<C>(n));
        Conditions().ResetCondition(static_cast<C>(n));
    }
    for (int n : {0, 78, 1000, 1316, -5}) {
        SCOPED_TRACE(n);
        I type = static_cast<I>(n);
        EXPECT_FALSE(Items().IsGet(type));
        EXPECT_FALSE(Items().IsUse(type));
        Items().AddItem(type, true);
        Items().RemoveItem(type);
        Items().ResetItem(type);
    }
    for (int n : {1200, 1211, 0}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(Bonus().IsGet(static_cast<B>(n)));
        Bonus().ResetItem(static_cast<B>(n));
    }
    EXPECT_EQ(*count, 0);
    EXPECT_EQ(FileBytes(), before);
    // At least one message is expected for each number tried: 5 conditions, 5 items and 3 bonus
    // objects make 13.
    EXPECT_GE(log.Count("has no flag"), 13);
}

TEST_F(Managers, ResetAllDataClearsTheStoryAndKeepsEverythingElse) {
    Launch();
    const std::pair<const char*, int> kept[] = {
        {"SettingVolume", 1}, {"BGM", 40},     {"SE", 30},       {"VIBE", 0},      {"UserLanguage", 2},   {"Memo", 1},
        {"Line", 1},          {"JumpLine", 1}, {"HintId", 3005}, {"ChessGame", 3}, {"WatermelonGame", 9},
    };
    for (auto [key, value] : kept) DataManager::SetInt(key, value);
    DataManager::SetString("PushLine", "2024/01/02");
    DataManager::SetString("AppCloseTime", "2024/01/03");
    DataManager::SetList("isOpen", {true, true});
    DataManager::SetList("isOpen2", {false, true});
    DataManager::SetInt("Chair", 2);
    DataManager::SetInt("Kettle", 1);
    // The set reaches up to 2400, the last flag of the list, so a reset that stopped short would
    // be noticed.
    for (C c : {C::Tutorial, C::Escape, C::ClearBonusStage, static_cast<C>(2400)}) Conditions().ComplateCondition(c);
    for (I i : {I::ClearnerDirty1, I::Plate2, I::DriverTR}) Items().AddItem(i, false);
    Items().RemoveItem(I::ClearnerDirty1);
    // Found bonus objects can only come from a saved file here.
    DataManager::SetList("getBonus", std::vector<bool>(10, true));
    // The bonus flags were put straight into the store, so they must be saved and read by a new
    // BonusManager before it knows of them.
    DataManager::Save();
    Relaunch();
    // Without this precondition, the zero count after the reset would prove nothing.
    ASSERT_EQ(Bonus().GetCount(), 10);
    nlohmann::json before = Saved();

    int* count = CountWrites();
    DataManager::ResetAllData();
    EXPECT_EQ(*count, 1);

    // The managers hold their own flag vectors, so the reset has to clear these as well as the
    // stored lists.
    EXPECT_EQ(Conditions()._conditionFlgs, std::vector<bool>(400, false));
    EXPECT_EQ(Items()._isGetFlgs, std::vector<bool>(315, false));
    EXPECT_EQ(Items()._isUseFlgs, std::vector<bool>(315, false));
    EXPECT_EQ(Bonus().GetCount(), 0);

    nlohmann::json after = Saved();
    // The counters are set to zero rather than removed, and numbers are stored as text.
    EXPECT_EQ(after["Chair"], "0");
    EXPECT_EQ(after["Kettle"], "0");
    // Only the keys the reset may change are taken out. Comparing the remainder also covers the
    // texts and the "isOpen" lists, which have no check of their own.
    for (const char* key : {"isComplate", "isGet", "isUse", "getBonus", "Chair", "Kettle"}) {
        before.erase(key);
        after.erase(key);
    }
    EXPECT_EQ(after, before);
    // The fallback -99 matches none of the kept values, so a lost key fails instead of passing by
    // its default.
    for (auto [key, value] : kept) EXPECT_EQ(DataManager::GetInt(key, -99), value) << key;

    // What the single write holds is what saving the store now writes.
    const std::string written = FileBytes();
    SetAtomicWriteFaultForTests({});
    DataManager::Save();
    EXPECT_EQ(FileBytes(), written);
}

TEST_F(Managers, BonusResetAllWipesOnlyTheBonusStage) {
    Launch();
    const C cleared[] = {C::ShowBonusStageAlert, C::ClearBonusStage, C::InputLocker6, static_cast<C>(2400)};
    const C kept[] = {C::Tutorial, C::Escape, C::ClearScene1, C::InputSilverKeyBag3};
    for (C c : cleared) Conditions().ComplateCondition(c);
    for (C c : kept) Conditions().ComplateCondition(c);
    for (I i : {I::Yobi4, I::Zipper2, I::Plate2, static_cast<I>(1151), I::WalletOpen1, I::DriverHandleTR})
        Items().AddItem(i, false);
    // Three flags are set, including the first and the last, which gives the count of 3 checked
    // after the relaunch.
    DataManager::SetList("getBonus", {true, true, false, false, false, false, false, false, false, true});
    DataManager::Save();
    Relaunch();
    ASSERT_EQ(Bonus().GetCount(), 3);

    int* count = CountWrites();
    Bonus().ResetAll();
    // Conditions, items and bonus flags are all changed, yet they must reach the file together in
    // one write.
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(Bonus().GetCount(), 0);
    for (C c : cleared) EXPECT_FALSE(Conditions().IsComplate(c)) << static_cast<int>(c);
    for (C c : kept) EXPECT_TRUE(Conditions().IsComplate(c)) << static_cast<int>(c);
    for (I i : {I::Yobi4, I::Zipper2, I::Plate2, static_cast<I>(1151)}) EXPECT_FALSE(Items().IsGet(i));
    EXPECT_TRUE(Items().IsGet(I::WalletOpen1));
    EXPECT_TRUE(Items().IsGet(I::DriverHandleTR));
    EXPECT_EQ(SavedList("getBonus"), std::vector<bool>(10, false));
    // The checks above read the managers' memory; these compare the file with it, so neither can
    // be reset without the other.
    EXPECT_EQ(SavedList("isComplate"), Conditions()._conditionFlgs);
    EXPECT_EQ(SavedList("isGet"), Items()._isGetFlgs);
}

TEST_F(Managers, ASecondTitleSceneKeepsTheFirstManagers) {
    Launch(true);
    // Holding references to the first managers lets the test compare identity after the second
    // load and see whether they are still alive.
    Ref<ConditionManager> conditions = ConditionManager::instance();
    Ref<ItemManager> items = ItemManager::instance();
    Ref<BonusManager> bonus = BonusManager::instance();
    Conditions().ComplateCondition(C::Opening1);
    engine->Frames(1);

    ASSERT_TRUE(engine->scenes().LoadSceneNow("TitleScene"));
    EXPECT_TRUE(ConditionManager::instance() == conditions.Get());
    EXPECT_TRUE(ItemManager::instance() == items.Get());
    EXPECT_TRUE(BonusManager::instance() == bonus.Get());
    // The copies are marked now and removed at the end of the frame; the title screen's
    // own objects (camera, canvas) stay.
    World& world = engine->world();
    const std::vector<std::string> managers = {"ConditionManager", "ItemManager", "BonusManager"};
    // Searches only the roots of the active scene and starts afresh at each call. The first
    // managers live outside that scene, which is why exactly one copy per manager is expected.
    auto sceneCopies = [&] {
        std::vector<GameObject*> copies;
        for (size_t i = 0; i < world.ActiveScene().RootCount(); ++i)
            if (std::find(managers.begin(), managers.end(), world.ActiveScene().Root(i)->name) != managers.end())
                copies.push_back(world.ActiveScene().Root(i));
        return copies;
    };
    ASSERT_EQ(sceneCopies().size(), managers.size());
    for (GameObject* copy : sceneCopies()) EXPECT_TRUE(copy->IsDestroying()) << copy->name;
    engine->Frames(1);
    EXPECT_TRUE(sceneCopies().empty());

    for (const char* name : {"ConditionManager", "ItemManager", "BonusManager"})
        EXPECT_EQ(world.FindAllNamed(name).size(), 1u) << name;
    // Counting by component as well as by name would also find a second manager sitting on an
    // object with another name.
    EXPECT_EQ(world.FindAll<ConditionManager>().size(), 1u);
    EXPECT_EQ(world.FindAll<ItemManager>().size(), 1u);
    EXPECT_EQ(world.FindAll<BonusManager>().size(), 1u);
    EXPECT_TRUE(conditions && items && bonus);
    // Set before the second load, so the surviving manager has kept its state and not merely its
    // address.
    EXPECT_TRUE(Conditions().IsComplate(C::Opening1));
}

TEST_F(Managers, InstanceWithoutAManagerLogsTheTypeAndGivesNull) {
    Engine bare;
    LogCapture log;
    EXPECT_EQ(ItemManager::instance(), nullptr);
    EXPECT_TRUE(log.Contains("ItemManager", LogKind::Error));
    // ResetAllData goes on without the missing managers.
    DataManager::SetInt("Chair", 4);
    // The bare engine has no managers to clear, but the stored counter must still go from 4 to
    // zero.
    EXPECT_NO_THROW(DataManager::ResetAllData());
    EXPECT_EQ(Saved()["Chair"], "0");
}

}  // namespace
}  // namespace veyra::game
