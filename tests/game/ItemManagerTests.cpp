// The item operations through recorded seams: pick-ups, adding, using up, combining, and
// the picture-key and drag-sound tables.

#include <gtest/gtest.h>

#include <memory>

#include "SaveTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "game/GameMain.h"
#include "game/core/ItemManager.h"

namespace veyra::game {
namespace {

using I = ItemType;

/// Records what the item manager asks of the other services.
struct Recorder {
    // One list for all services, so comparing it also checks the order of the calls between them.
    std::vector<std::string> calls;
    // What the bar reports as its item count; 14 counts as full, 13 still has room for one more.
    int barCount = 0;
    // The last tap handler registered. Tests call it in place of a real tap, so SetupItem has to
    // run first.
    std::function<void()> tap;

    // The seams are global and the handlers keep a pointer to this recorder, so it must stay alive
    // and in place for as long as they can be called.
    void Install() {
        ItemSeams& s = GetItemSeams();
        auto note = [this](std::string text) { calls.push_back(std::move(text)); };
        s.barAddItem = [note](I t, bool show) { note("bar add " + ItemTypeName(t) + (show ? " show" : "")); };
        s.barRemoveItem = [note](I t) { note("bar remove " + ItemTypeName(t)); };
        s.barItemCount = [this] { return barCount; };
        s.showItemSprite = [note](I t) { note("close-up " + ItemTypeName(t)); };
        // Volumes and times are noted as whole tenths, cut off rather than rounded, to keep the
        // text comparable: volume 1.0 reads "10", a block of 0.4 s reads "block 4".
        s.playSe = [note](const std::string& clip, float v) { note("se " + clip + " " + std::to_string(int(v * 10))); };
        s.shortVibration = [note] { note("vibrate"); };
        s.showMessage = [note](GameObject* o, int sentence) {
            note("toast " + o->name + " " + std::to_string(sentence));
        };
        s.touchBlock = [note](float t) { note("block " + std::to_string(int(t * 10))); };
        s.fadeOutPicture = [note](GameObject* o, float t) {
            note("fade " + o->name + " " + std::to_string(int(t * 10)));
        };
        s.addTapHandler = [this](GameObject*, std::function<void()> fn) { tap = std::move(fn); };
    }
    using Calls = std::vector<std::string>;
};

class Items : public test::SaveFixture {
protected:
    // Order matters: the components are registered and the engine exists before any object is
    // created, and the "ItemList" object exists before SetItemList connects the manager to the
    // bar.
    void SetUp() override {
        SaveFixture::SetUp();
        RegisterGameComponents();
        engine = std::make_unique<Engine>();
        CreateFlagManagers();
        rec.Install();
        bar = GameObject::Create("ItemList");
        items = ItemManager::instance();
        items->SetItemList();
    }
    void TearDown() override {
        // The engine and its objects go first, while what the save fixture set up is still there.
        engine.reset();
        SaveFixture::TearDown();
    }

    std::unique_ptr<Engine> engine;
    Recorder rec;
    GameObject* bar = nullptr;
    ItemManager* items = nullptr;
};

// The pick-up has two halves. The tap at once starts the fade and blocks touches; only after the
// fade is the object hidden, the flag set and the callback run. The checks at 0.1 s and 0.25 s lie
// on either side of that moment.
TEST_F(Items, PickUpTakesTheItemAfterItsFade) {
    GameObject* box = GameObject::Create("staples");
    bool called = false;
    items->SetupItem(I::StaplerCore1, box, [&] { called = true; });
    EXPECT_TRUE(box->ActiveSelf());
    ASSERT_TRUE(rec.tap);

    rec.barCount = 13;
    rec.tap();
    EXPECT_EQ(rec.calls, (Recorder::Calls{"fade staples 2", "block 4"}));
    EXPECT_FALSE(items->IsGet(I::StaplerCore1));
    engine->Advance(0.1);
    EXPECT_TRUE(box->ActiveSelf());

    engine->Advance(0.15);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_TRUE(called);
    EXPECT_TRUE(items->IsGet(I::StaplerCore1));
    // The saved lists start at item 1001, so StaplerCore1 (1021) is at index 20.
    EXPECT_TRUE(SavedList("isGet")[1021 - 1001]);
    // The sound comes twice: once from adding the item, ahead of the vibration, and once from the
    // pick-up itself at the end.
    EXPECT_EQ(rec.calls, (Recorder::Calls{"fade staples 2", "block 4", "se itemGet 10", "vibrate",
                                          "bar add StaplerCore1 show", "se itemGet 10"}));
}

TEST_F(Items, PickUpWithAFullBarOnlyShowsTheToast) {
    GameObject* box = GameObject::Create("staples");
    items->SetupItem(I::StaplerCore1, box);
    // Set after SetupItem, because the bar's room is checked at the tap and not when the handler
    // is registered.
    rec.barCount = 14;
    rec.tap();
    // Longer than a whole pick-up takes, so an item taken late would be noticed.
    engine->Advance(0.5);
    EXPECT_EQ(rec.calls, (Recorder::Calls{"toast staples 3"}));
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_FALSE(items->IsGet(I::StaplerCore1));
}

TEST_F(Items, PickUpOfAnItemGotEarlierStartsHidden) {
    items->AddItem(I::Key1, false);
    GameObject* key = GameObject::Create("key");
    items->SetupItem(I::Key1, key);
    EXPECT_FALSE(key->ActiveSelf());
}

// The limit of 14 belongs to the tap handler, not to AddItem: an item granted in another way is
// kept even when the bar is full. With false there is neither a sound nor " show".
TEST_F(Items, AddItemOutsideThePickUpStillSetsTheFlagOnAFullBar) {
    rec.barCount = 14;
    items->AddItem(I::Disc1, false);
    EXPECT_TRUE(items->IsGet(I::Disc1));
    EXPECT_EQ(rec.calls, (Recorder::Calls{"vibrate", "bar add Disc1"}));
}

TEST_F(Items, AddItemWithACloseUpOpenPlaysNoSound) {
    // A set _itemSprite stands for an open close-up. It silences the sound only; vibration, flag
    // and bar entry follow as usual.
    items->_itemSprite = GameObject::Create("ItemSprite");
    items->AddItem(I::Pencil1, true);
    EXPECT_EQ(rec.calls, (Recorder::Calls{"vibrate", "bar add Pencil1 show"}));
    EXPECT_TRUE(SavedList("isGet")[1016 - 1001]);
}

TEST_F(Items, WithoutABarTheFlagsStillChange) {
    // With no bar the manager skips the bar calls but keeps the flags and their saved lists up to
    // date.
    items->_itemList = nullptr;
    items->AddItem(I::Tape1, true);
    items->RemoveItem(I::Tape1);
    EXPECT_EQ(rec.calls, (Recorder::Calls{"se itemGet 10", "vibrate"}));
    // Using an item up leaves its got flag set; got and used are separate lists.
    EXPECT_TRUE(items->IsGet(I::Tape1));
    EXPECT_TRUE(SavedList("isUse")[1026 - 1001]);
}

TEST_F(Items, RemoveAndChangeUseItemsUpAndClearTheSelection) {
    items->AddItem(I::BatteryShoes1, false);
    items->AddItem(I::BatteryClock1, false);
    // Drops the calls made by the two adds, so that the list below holds those of ChangeItem
    // alone.
    rec.calls.clear();
    items->_currentItemType = I::BatteryShoes1;
    items->ChangeItem({I::BatteryShoes1, I::BatteryClock1}, I::BatteryRemocon1);
    EXPECT_EQ(items->_currentItemType, I::Not);
    EXPECT_TRUE(items->IsUse(I::BatteryShoes1));
    EXPECT_TRUE(items->IsUse(I::BatteryClock1));
    EXPECT_TRUE(items->IsGet(I::BatteryRemocon1));
    EXPECT_FALSE(items->IsUse(I::BatteryRemocon1));
    // Both ingredients are marked used, yet the bar gets a single removal, for the first one, and
    // no add for the result.
    EXPECT_EQ(rec.calls,
              (Recorder::Calls{"se itemGet 10", "close-up BatteryRemocon1", "vibrate", "bar remove BatteryShoes1"}));
    // The flags are read again after a reset of the data manager, so they must have been stored:
    // index 9 for 1010, index 11 for 1012.
    DataManager::ResetForTests();
    EXPECT_TRUE(DataManager::GetList("isUse", {})[1010 - 1001]);
    EXPECT_TRUE(DataManager::GetList("isGet", {})[1012 - 1001]);

    rec.calls.clear();
    items->_currentItemType = I::BatteryRemocon1;
    items->_itemSprite = GameObject::Create("ItemSprite");
    items->RemoveItem(I::BatteryRemocon1);
    EXPECT_EQ(items->_currentItemType, I::Not);
    EXPECT_TRUE(items->IsUse(I::BatteryRemocon1));
    EXPECT_EQ(rec.calls, (Recorder::Calls{"bar remove BatteryRemocon1"}));
}

TEST_F(Items, PictureKeysAndDragSounds) {
    struct Case {
        int type;
        const char* picture;
        DragSoundType sound;
        // True if either lookup falls through to its default. 1001 has a picture but no sound of
        // its own, so it logs; 1007 returns the same WhiskeyGlass from an entry of its own and
        // does not.
        bool logged;
    };
    const Case cases[] = {
        {1001, "Cleaner", DragSoundType::WhiskeyGlass, true},
        {1002, "Cable", DragSoundType::SugarCube, false},
        {1007, "Remocon", DragSoundType::WhiskeyGlass, false},
        {1027, "Tapeset", DragSoundType::Corkscrew, false},
        {1030, "", DragSoundType::WhiskeyGlass, true},
        {1052, "100yen", DragSoundType::Needle, false},
        {1059, "MinusDriver", DragSoundType::GlassCoaster, false},
        {1074, "Plate", DragSoundType::Needle, false},
        {1075, "", DragSoundType::WhiskeyGlass, true},
        {1153, "DriverScrew", DragSoundType::WhiskeyGlass, true},
        {1154, "Driver", DragSoundType::GlassCoaster, false},
        {1201, "Coin", DragSoundType::WhiskeyGlass, true},
        {1210, "Coin", DragSoundType::WhiskeyGlass, true},
        {1211, "", DragSoundType::WhiskeyGlass, true},
        {78, "", DragSoundType::WhiskeyGlass, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh capture for each case, so a message from an earlier type cannot satisfy this
        // one. It covers both lookups below.
        LogCapture log;
        I type = static_cast<I>(c.type);
        EXPECT_EQ(ItemManager::GetItemFilePath(type), c.picture);
        EXPECT_EQ(ItemManager::GetSoundType(type), c.sound);
        EXPECT_EQ(log.Contains("未定義のアイテムタイプの場合 " + ItemTypeName(type)), c.logged);
    }
    EXPECT_EQ(ItemTypeName(I::Shoes), "Shoes");
    // A number without a name is printed as its digits, which keeps log messages usable for
    // undefined types.
    EXPECT_EQ(ItemTypeName(static_cast<I>(1100)), "1100");
}

}  // namespace
}  // namespace veyra::game
