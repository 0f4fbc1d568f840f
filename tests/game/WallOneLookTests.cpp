// Wall 1's looks from the saved flags alone: each state of the save shows exactly the
// pictures its views name, on the lock bench.

#include <gtest/gtest.h>

#include <set>

#include "TitleTestSupport.h"
#include "game/core/DataManager.h"
#include "game/core/ItemManager.h"
#include "game/rooms/GameSprite.h"

namespace veyra::game {
namespace {

// Drives one table of save states through the same steps: reopen the scene, undo the earlier
// states, write this one's items, chair and PC flag, then activate the views and compare their
// pictures. Expected looks are sets of "view/part" keys, written as differences from the fresh
// save. Both directions are checked, so a picture that shows without being expected fails as well.
class WallOneLookTest : public test::TitleFixture {};

TEST_F(WallOneLookTest, EachSavedStateShowsItsPictures) {
    struct Picture {
        const char* view;
        const char* part;
    };
    // Every picture whose look depends on the save.
    const Picture pictures[] = {
        {"View1", "chair"},       {"View1", "curtain"},     {"View1", "dirty"},      {"View1", "str"},
        {"View1", "octopus"},     {"View1", "tape"},        {"View1", "empty"},      {"DeskView1", "paper"},
        {"DeskView1", "dirty"},   {"DeskView1", "chair"},   {"DeskView1", "str"},    {"DeskView1", "lever"},
        {"DeskView1", "octopus"}, {"Desk1", "chair"},       {"Desk1", "data"},       {"Desk1", "clean"},
        {"Desk1", "str"},         {"Desk1", "lever"},       {"Desk1", "close"},      {"Desk1", "disp"},
        {"BlackBoard1", "chair"}, {"BlackBoard1", "clean"}, {"BlackBoard1", "str"},  {"Globe1", "clean"},
        {"Globe1", "chair"},      {"Sharpener1", "clean"},  {"Sharpener1", "chair"}, {"Sharpener1", "handle"},
        {"BoxDesk1", "empty"},
    };
    // The base of the other states: a change to the look of an untouched save belongs here and
    // carries over to them.
    const std::set<std::string> fresh = {"View1/curtain",   "View1/dirty",       "View1/octopus",
                                         "DeskView1/dirty", "DeskView1/octopus", "Desk1/close"};
    struct State {
        const char* what;
        std::vector<ItemType> used;
        int chair;
        bool pcSolved;
        std::set<std::string> shown;
    };
    // Removes before it inserts, so a key in both lists ends up shown. The eraser state, for
    // example, has 6 - 2 + 4 = 8 keys. A key that is absent from the pictures table is never
    // compared, so a misspelt one in the first list shows up only through the picture it should
    // have named.
    auto with = [&](std::initializer_list<const char*> on, std::initializer_list<const char*> off = {}) {
        std::set<std::string> s = fresh;
        for (const char* p : off) s.erase(p);
        for (const char* p : on) s.insert(p);
        return s;
    };
    // The word alone swaps Desk1/close for Desk1/disp; with the disc as well, Desk1/close stays
    // and Desk1/data joins, 8 keys in all.
    const State states[] = {
        {"fresh", {}, 0, false, fresh},
        {"eraser",
         {ItemType::Clearner1},
         0,
         false,
         with({"Desk1/clean", "BlackBoard1/clean", "Globe1/clean", "Sharpener1/clean"},
              {"View1/dirty", "DeskView1/dirty"})},
        {"chalk", {ItemType::Chalk1}, 0, false, with({"View1/str", "DeskView1/str", "Desk1/str", "BlackBoard1/str"})},
        {"light", {ItemType::LightOn1}, 0, false, with({}, {"View1/octopus", "DeskView1/octopus"})},
        {"tape", {ItemType::TapeSet1}, 0, false, with({"View1/tape", "DeskView1/paper"})},
        {"heart key", {ItemType::KeyHeart1}, 0, false, with({"View1/empty", "BoxDesk1/empty"})},
        {"lever", {ItemType::Lever1}, 0, false, with({"DeskView1/lever", "Desk1/lever", "Sharpener1/handle"})},
        {"chair at spot 1",
         {},
         1,
         false,
         with({"View1/chair", "DeskView1/chair", "Desk1/chair", "BlackBoard1/chair", "Globe1/chair",
               "Sharpener1/chair"})},
        {"pc word", {}, 0, true, with({"Desk1/disp"}, {"Desk1/close"})},
        {"pc word and disc", {ItemType::Disc1}, 0, true, with({"Desk1/disp", "Desk1/data"})},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        Open("LockBench");
        // One save for all states: undo what the earlier ones set.
        for (const State& earlier : states)
            for (ItemType t : earlier.used) ItemManager::instance()->ResetItem(t);
        // No state lists this flag among its items, so the loop above does not clear it.
        Conditions().ResetCondition(ConditionType::InputPc1);
        for (ItemType t : s.used) {
            ItemManager::instance()->AddItem(t, false);
            ItemManager::instance()->RemoveItem(t);
        }
        // Written for every state, 0 included, so the chair needs no separate undo.
        DataManager::SetInt("Chair", s.chair);
        if (s.pcSolved) SetFlag(ConditionType::InputPc1);
        // Must name every view used in the pictures table, or its pictures are compared without
        // the view being activated here.
        for (const char* view : {"View1", "DeskView1", "Desk1", "BlackBoard1", "Globe1", "Sharpener1", "BoxDesk1"}) {
            GameObject* v = Play().Find(std::string("UICanvas/") + view);
            v->SetActive(true);
            engine.Frames(1);
            if (GameSprite* sprite = v->GetComponent<GameSprite>(); sprite->init) sprite->Load();
        }
        for (const Picture& p : pictures) {
            const std::string key = std::string(p.view) + "/" + p.part;
            EXPECT_EQ(Play().Find("UICanvas/" + key)->ActiveSelf(), s.shown.count(key) == 1) << key;
        }
    }
}

}  // namespace
}  // namespace veyra::game
