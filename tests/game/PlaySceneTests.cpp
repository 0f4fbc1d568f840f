// The managers of the other play scenes on their real scene files: what each start-up does
// on a first and a later visit, the turn, the refused push, the bonus stage's button rule
// and pop, and the mini-game scene's menu, silent push and guarded back button.

#include <gtest/gtest.h>

#include "RoomsTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Common.h"
#include "game/core/SoundManager.h"
#include "game/rooms/GameManager4.h"
#include "game/rooms/MiniGameManager.h"

namespace veyra::game::test {
namespace {

using Names = std::vector<std::string>;

// Opens the real play scenes, moves time forward in set steps and compares what a player would see
// and hear. The helpers turn the state of the current scene into plain names: the music playing,
// the stack of views and the visible buttons. Because several tests open one scene after another,
// the scene's manager is looked up afresh at each call. The sound records and condition flags
// carry over between steps, so tests clear them where an earlier step could blur a result.
class PlayScene : public RoomsFixture {
protected:
    // Needs an open play scene, as the result is dereferenced unchecked. A reference should not be
    // kept across Open, which brings in another scene's manager.
    static PlaySceneManager& M() { return *PlaySceneManager::Current(); }
    // Gives an empty name when there is no source, it is not playing or it has no clip, so silence
    // can be compared like any other result. The flag chooses the second music source.
    static std::string Music(bool sub = false) {
        SoundManager* sound = SoundManager::instance();
        AudioSource* source = sub ? sound->BgmSourceSub() : sound->BgmSource();
        return source && source->IsPlaying() && source->clip ? source->clip->name : "";
    }
    // Names run from the wall at the front to the view pushed last. A destroyed view keeps its
    // place as "(gone)", so the depth stays right.
    static Names Stack() {
        Names names;
        for (const Ref<GameObject>& view : M()._viewObjects) names.push_back(view ? view->name : "(gone)");
        return names;
    }
    // The order is fixed as left, right, back. A missing button and a hidden one both give "-".
    Names Buttons() {
        auto shown = [&](const char* path, const char* name) {
            GameObject* o = Play().FindIfAny(path);
            return o && o->ActiveInHierarchy() ? name : "-";
        };
        return {shown("UICanvas/_leftButton", "left"), shown("UICanvas/_rightButton", "right"),
                shown("UICanvas/_backButton", "back")};
    }
    // Looks through all records the mixer holds, so a test calls ClearPlayed first when an earlier
    // sound must not count.
    bool SwitchPlayed() const {
        for (const auto& record : mixer->Played())
            if (record.clip == SoundManager::SWITCHNG) return true;
        return false;
    }
};

// The table below fills this by position, so the order of the fields must match its rows.
struct StartCase {
    const char* scene;
    // Conditions that the first start must leave set.
    std::vector<ConditionType> setAtStart;
    /// The flag that marks a later visit (Not: every visit is alike).
    ConditionType visited;
    /// The first visit's overlay, or "".
    const char* overlay;
    /// Music playing right after a first start, or "".
    const char* firstMusic;
    /// Music 2 s into a later visit (none before).
    const char* laterMusic;
};

TEST_F(PlayScene, FirstAndLaterVisitsOfEachScene) {
    const StartCase cases[] = {
        {"GameScene2", {ConditionType::ClearScene1}, ConditionType::Opening2, "TopCanvas/_opening", "", "1-2"},
        {"GameScene3", {}, ConditionType::Opening3, "TopCanvas/_opening", "1-3", "1-3"},
        {"GameScene4",
         {ConditionType::ClearScene1, ConditionType::ClearScene2, ConditionType::Escape},
         ConditionType::ShowBonusStageAlert,
         "TopCanvas/BonusStageAlert",
         "2-1",
         "2-1"},
        {"MiniGameScene", {ConditionType::Escape}, ConditionType::Not, "", "", "2-1"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.scene);
        // Flags outlive a scene, and an earlier case could satisfy a later one: GameScene2 sets
        // ClearScene1, which GameScene4 is also expected to set. The null check covers a round in
        // which no manager exists yet.
        for (ConditionType flag :
             {ConditionType::ClearScene1, ConditionType::ClearScene2, ConditionType::Escape, ConditionType::Opening2,
              ConditionType::Opening3, ConditionType::ShowBonusStageAlert})
            if (ConditionManager* conditions = ConditionManager::instance()) conditions->ResetCondition(flag);
        // Stops the last scene's music at once, without a fade, so that Music cannot report it for
        // the new scene.
        if (SoundManager* sound = SoundManager::instance()) sound->StopBgm(0.0f);
        Open(c.scene);
        engine.Frames(2);
        for (ConditionType flag : c.setAtStart) EXPECT_TRUE(Flag(flag)) << static_cast<int>(flag);
        // MiniGameScene has no flag for a first visit, so its panels are expected from the start.
        const bool firstVisitDiffers = c.visited != ConditionType::Not;
        EXPECT_EQ(Shown("HeaderCanvas/_headerPanel"), !firstVisitDiffers);
        EXPECT_EQ(Shown("FooterCanvas/_footerPanel"), !firstVisitDiffers);
        if (*c.overlay) EXPECT_TRUE(Shown(c.overlay));
        EXPECT_EQ(Music(), c.firstMusic);
        if (std::string(c.scene) == "GameScene4") EXPECT_EQ(Music(true), "Dusklane_water");

        // A later visit: panels at once, music only after the 2 s block.
        if (firstVisitDiffers) SetFlag(c.visited);
        if (SoundManager* sound = SoundManager::instance()) sound->StopBgm(0.0f);
        engine.Advance(0.1);
        Open(c.scene);
        EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
        EXPECT_TRUE(Shown("FooterCanvas/_footerPanel"));
        // The overlay may be absent or merely hidden; looking for it first keeps Shown from being
        // asked about a missing object.
        if (*c.overlay) EXPECT_FALSE(Play().FindIfAny(c.overlay) && Shown(c.overlay));
        // The two steps close in on the block's end: still silent at 1.9 s, playing at 2.1 s.
        engine.Advance(1.9);
        EXPECT_EQ(Music(), "");
        engine.Advance(0.2);
        EXPECT_EQ(Music(), c.laterMusic);
    }
}

TEST_F(PlayScene, TurnsAndRefusedPushes) {
    struct Case {
        const char* scene;
        ConditionType visited;
        float slide;
        const char* wall2;
        const char* view;
    } const cases[] = {
        {"GameScene2", ConditionType::Opening2, 740.0f, "UICanvas/View6", "UICanvas/View7"},
        {"GameScene3", ConditionType::Opening3, 988.0f, "UICanvas/View10", "UICanvas/View11"},
        {"GameScene4", ConditionType::ShowBonusStageAlert, 988.0f, "UICanvas/View14", "UICanvas/Desk5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The flag is set in the callback given to Open, so the scene starts as a later visit
        // without its overlay.
        Open(c.scene, "en", [&] { SetFlag(c.visited); });
        engine.Advance(2.1);
        EXPECT_EQ(M().policy().slideDistance, c.slide);
        Play().Tap("UICanvas/_rightButton");
        engine.Frames(1);
        // One frame into the turn the new wall has hardly moved. The tolerance is 1 percent of the
        // distance, so 7.4 for a slide of 740.
        EXPECT_NEAR(GetRect(Object(c.wall2))->LocalPosition().x, c.slide, c.slide * 0.01f);
        engine.Advance(1.05);
        EXPECT_FLOAT_EQ(GetRect(Object(c.wall2))->LocalPosition().x, 0.0f);
        EXPECT_EQ(Stack().front(), Object(c.wall2)->name);

        // With the memo pad open a push only hides the view again.
        Controller().SetIsTouch(true);
        // The turn may have left sounds in the record, and the refused push is checked for
        // silence.
        mixer->ClearPlayed();
        // Shown by hand first, so that finding it hidden afterwards proves the refused push hid
        // it.
        Object(c.view)->SetActive(true);
        M().ShowSprite(Object(c.view));
        EXPECT_EQ(M()._count, 0);
        EXPECT_FALSE(Shown(c.view));
        EXPECT_FALSE(SwitchPlayed());
        // The same push with the pad closed is the counterpart: it raises the depth to 1 and plays
        // the sound.
        Controller().SetIsTouch(false);
        M().ShowSprite(Object(c.view));
        EXPECT_EQ(M()._count, 1);
        EXPECT_TRUE(SwitchPlayed());
        // Pops past the depth stop at the wall.
        M().CloseObject(4);
        EXPECT_EQ(M()._count, 0);
        // At depth 0 a further pop must leave the wall on the stack and visible.
        M().CloseObject(1);
        EXPECT_EQ(Stack(), Names{Object(c.wall2)->name});
        EXPECT_TRUE(Shown(c.wall2));
    }
}

TEST_F(PlayScene, BonusStageCountsItsWallClassesAsWallsAndHidesTheCaptionWithTheButtons) {
    Open("GameScene4", "en", [] { SetFlag(ConditionType::ShowBonusStageAlert); });
    engine.Advance(2.1);
    GameManager4& m = *GameManager4::instance();
    EXPECT_EQ(Buttons(), (Names{"left", "right", "-"}));
    m.ShowSprite(Object("UICanvas/View14"));
    EXPECT_EQ(Buttons(), (Names{"left", "right", "-"})) << "a wall class at depth 1 acts as a wall";
    m.CloseObject(1);
    // An ordinary view at the same depth of 1 swaps the turn buttons for the back button, in
    // contrast to the wall class above.
    m.ShowSprite(Object("UICanvas/Desk5"));
    EXPECT_EQ(Buttons(), (Names{"-", "-", "back"}));
    const int wallLoads = Object("UICanvas/View13")->GetComponent<GameSprite>()->init ? 1 : 0;
    EXPECT_EQ(wallLoads, 1);
    m.CloseObject(1);
    EXPECT_EQ(Buttons(), (Names{"left", "right", "-"}));

    ASSERT_TRUE(Shown("ItemCanvas/ItemList/BonusFindText"));
    // Hides the buttons for one second; 1.05 s later the caption must have returned with them.
    Controller().HiddenButtons(1.0f);
    EXPECT_FALSE(Shown("ItemCanvas/ItemList/BonusFindText"));
    engine.Advance(1.05);
    EXPECT_TRUE(Shown("ItemCanvas/ItemList/BonusFindText"));

    // Only the list of walls and the current position change. The wall on screen stays until
    // something else replaces it.
    m.ChangeHotel();
    EXPECT_EQ(m._slideObjects.front().Get(), Object("UICanvas/View17"));
    EXPECT_EQ(m._currentViewTyep, PlaySceneManager::ViewType::View1);
    EXPECT_TRUE(Shown("UICanvas/View13")) << "nothing is shown or hidden";
    m.ChangeTown();
    EXPECT_EQ(m._slideObjects[2].Get(), Object("UICanvas/View16"));
}

TEST_F(PlayScene, BonusStageNoticeRecordsItsFlagAfterASecondAndATapShowsThePanels) {
    // Opened without the flag, so this is a first visit and the notice appears.
    Open("GameScene4");
    engine.Frames(3);
    ASSERT_TRUE(Play().FindIfAny("TopCanvas/BonusStageAlert"));
    EXPECT_FALSE(Flag(ConditionType::ShowBonusStageAlert));
    EXPECT_THROW(Play().Tap("TopCanvas/BonusStageAlert"), PlayError) << "touches blocked for 2 s";
    engine.Advance(1.0);
    EXPECT_TRUE(Flag(ConditionType::ShowBonusStageAlert));
    // Together with the second above this makes 2.1 s, just past the block that refused the first
    // tap.
    engine.Advance(1.1);
    Play().Tap("TopCanvas/BonusStageAlert");
    engine.Frames(1);
    EXPECT_TRUE(Shown("HeaderCanvas/_headerPanel"));
    EXPECT_TRUE(Shown("FooterCanvas/_footerPanel"));
    EXPECT_FALSE(Play().FindIfAny("TopCanvas/BonusStageAlert"));
}

TEST_F(PlayScene, MiniGameMenuPushesSilentlyAndNeverPopsItself) {
    Open("MiniGameScene");
    engine.Advance(2.1);
    MiniGameManager& m = *MiniGameManager::instance();
    EXPECT_EQ(Stack(), (Names{"StageSelect"}));
    EXPECT_EQ(Buttons(), (Names{"-", "-", "-"}));
    EXPECT_EQ(Play().TextOf("UICanvas/StageSelect/Game0/Text"), "Fruit Drop");

    Play().Tap("UICanvas/StageSelect/Game0");  // no such game in the scene yet
    EXPECT_TRUE(log.Contains("game 0 is not part of the game yet"));
    // A block left behind by the refused choice would stop the next tap on the menu.
    EXPECT_EQ(Common::touchBlockCount, 0);

    Play().Tap("UICanvas/StageSelect/Game4");
    // Cleared after the tap, so only sounds made while the game is being pushed count.
    mixer->ClearPlayed();
    engine.Advance(3.05);
    EXPECT_EQ(Stack(), (Names{"StageSelect", "ScrewRemoverGame"}));
    EXPECT_FALSE(SwitchPlayed());
    EXPECT_EQ(Buttons(), (Names{"-", "-", "back"}));
    engine.Advance(3.0);

    m.CloseObject(5);  // only the game goes, and the caller sets the buttons
    EXPECT_EQ(Stack(), (Names{"StageSelect"}));
    EXPECT_TRUE(Shown("UICanvas/StageSelect"));
    EXPECT_EQ(Buttons(), (Names{"-", "-", "back"}));
    // With only the menu left, a pop changes nothing, so the stack cannot become empty.
    m.CloseObject(1);
    EXPECT_EQ(Stack(), (Names{"StageSelect"}));
    // The pop left the back button as it was; this call works the buttons out again for the menu.
    m.SetButtonActive();
    EXPECT_EQ(Buttons(), (Names{"-", "-", "-"}));

    // Back over a game asks first; "no" keeps it, "yes" pops it behind the black.
    m.ShowSprite(Object("UICanvas/ScrewRemoverGame"));
    engine.Frames(2);
    // "No" has to come first, because it leaves the game on the stack for the "yes" round. The
    // sizes are then 2 and 1.
    for (bool yes : {false, true}) {
        Play().Tap("UICanvas/_backButton");
        engine.Advance(0.5);
        Play().Tap(yes ? "UICanvas/AlartSprite/_yes" : "UICanvas/AlartSprite/_no");
        engine.Advance(3.1);
        EXPECT_EQ(Stack().size(), yes ? 1u : 2u);
        engine.Advance(3.0);
    }
    EXPECT_EQ(Buttons(), (Names{"-", "-", "-"}));
}

}  // namespace
}  // namespace veyra::game::test
