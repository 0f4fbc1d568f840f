// The screw game in the first room's "GameScene": opened from the board on wall 1, played
// by real taps on the real level templates, with the physics settling in simulated time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MiniGameTestSupport.h"
#include "RoomsTestSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/automation/Automation.h"
#include "engine/core/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "game/core/Common.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SentenceManager.h"
#include "game/minigames/screw/ScrewPieces.h"
#include "game/minigames/screw/ScrewRemoverGame.h"

namespace veyra::game::test {
namespace {

// The menu scene built for ScrewMenu uses the same canvas and object names, so this one path
// serves both the room and the menu tests.
constexpr const char* kView = "UICanvas/ScrewRemoverGame";

// Opens the room, taps its way to the game and offers lookups by piece name. The lookups go
// through the live game object and its current stage name each time, so they follow the game from
// one level to the next. Tests mix real taps, which must reach the piece on screen, with direct
// calls on the game where a tap could not get through.
class ScrewRoom : public RoomsFixture {
protected:
    // Waiting until idle includes the touch blocks, as in the game's scripts.
    ScrewRoom() : busy_(Automation::AddBusyCheck([] { return Common::touchBlockCount > 0; })) {}
    // The check is registered globally rather than per fixture, so it has to be taken out here or
    // it would still count in the tests that follow.
    ~ScrewRoom() override { Automation::RemoveBusyCheck(busy_); }
    int busy_;

    /// Opens the room with `count` levels already cleared and the game on its first level
    /// shown, tutorial open.
    void OpenGame(int count = 0, const std::string& lang = "en", const std::function<void()>& before = {}) {
        // The count goes in first and the test's own hook second, so a hook can still overwrite
        // it. Both are captured by reference, which holds because the callback is needed only
        // while the room opens.
        Open("GameScene", lang, [&] {
            // Zero writes nothing and leaves the save as the fixture made it. A negative count
            // does get written, which the -4 case of ScrewStart needs.
            if (count) DataManager::SetInt(ScrewRemoverGame::kSaveKey, count);
            if (before) before();
        });
        Play().UntilIdle(10);
        Play().Tap("UICanvas/View1/screwboard");
        Play().UntilIdle(10);
        Play().Tap("UICanvas/ScrewBoard/touch");
        // A fixed second instead of a wait until idle: the tutorial is left open for the test to
        // deal with, and a test that needs everything settled waits again itself.
        Play().Advance(1.0);
    }
    /// Reads the two tutorial pages to the end.
    void ReadTutorial() {
        Play().Tap(std::string(kView) + "/_tutorial");
        // The second tap must not come while a page is still fading, because such a tap turns
        // nothing and the tutorial would stay open over the board.
        Play().Advance(1.5);
        Play().Tap(std::string(kView) + "/_tutorial");
        Play().UntilIdle(10);
    }
    ScrewRemoverGame& Game() { return *Object(kView)->GetComponent<ScrewRemoverGame>(); }
    // Built afresh on each call. With stage name "2" it gives
    // "UICanvas/ScrewRemoverGame/_base/ScrewRemoverGame2/", so a string kept from before a level
    // change would point at the old level.
    std::string Level() { return std::string(kView) + "/_base/ScrewRemoverGame" + Game()._stageName + "/"; }
    GameObject* Piece(const std::string& name) { return Object(Level() + name); }
    HoleStatus& Hole(const std::string& name) { return *Piece(name)->GetComponent<HoleStatus>(); }
    // A hole's group shows whether it looks free: 1 while it is open, 0 while a bolt sits in it.
    float Opacity(const std::string& hole) { return Piece(hole)->GetComponent<CanvasGroup>()->alpha; }
    // Local coordinates, so the result can be compared with fixed board positions such as (-180,
    // 250) whatever the canvas scale.
    glm::vec2 At(const std::string& name) { return glm::vec2(Piece(name)->transform().LocalPosition()); }
    /// A bolt tap, a hole tap and two seconds to settle.
    void Move(const std::string& bolt, const std::string& hole) {
        Play().Tap(Level() + bolt);
        Play().Tap(Level() + hole);
        // The time is for the physics: a plate that lost a hinge has to swing to rest or fall off
        // the board before the next tap or check relies on it.
        Play().Advance(2.0);
    }
    // Reads the stored JSON itself, not the level the game has built, so a test can get at the
    // solution and at the hole each bolt starts in.
    static nlohmann::json LevelFile(int n) {
        const ManifestEntry* e = AssetManager::Current().Find(AssetKind::Template, "ScrewRemoverGame" + std::to_string(n));
        auto text = ReadWholeFile(AssetManager::Current().Resolve(e->file));
        return nlohmann::json::parse(*text);
    }
    static int Count() { return ScrewRemoverGame::GetClearCount(); }
};

// --- levels by the saved count, and the replay of every stored solution ---

class ScrewStart : public ScrewRoom, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The expected level is the count plus one, held between 1 and 3: a count of 1 gives level 2, 9
// would give 10 and stops at 3, and -4 would give -3 and starts at 1.
TEST_P(ScrewStart, RoomModeStartsAfterTheSavedCountButNeverPastTheLastLevel) {
    auto [count, level] = GetParam();
    OpenGame(count);
    Play().UntilIdle(10);
    EXPECT_EQ(Game()._stageName, std::to_string(level));
    EXPECT_NE(Play().FindIfAny(Level() + "bolt1"), nullptr) << "the level is on the board";
}
INSTANTIATE_TEST_SUITE_P(Counts, ScrewStart,
                         ::testing::Values(std::pair{0, 1}, std::pair{1, 2}, std::pair{3, 3}, std::pair{9, 3},
                                           std::pair{-4, 1}));

class ScrewReplay : public ScrewRoom, public ::testing::WithParamInterface<int> {};

TEST_P(ScrewReplay, TheStoredSolutionPlayedByTapsClearsTheLevel) {
    const int n = GetParam();
    // With n - 1 levels saved as cleared the room starts on level n, so each stored solution is
    // played on its own level without clearing the earlier ones first.
    OpenGame(n - 1);
    ReadTutorial();
    const nlohmann::json level = LevelFile(n);
    // Each entry is a pair, the bolt's name and then the hole it goes to. The order matters, since
    // a later move may need a hole that an earlier one uncovered or unlocked.
    for (const auto& move : level["solution"]) Move(move[0], move[1]);
    // Checked before the long wait: the count has to be saved by the time the last move has
    // settled, not only when the next level is up.
    EXPECT_EQ(Count(), n);
    Play().UntilIdle(12);
    if (n < 3) {
        EXPECT_EQ(Game()._stageName, std::to_string(n + 1)) << "the next level follows";
        EXPECT_FALSE(Flag(ConditionType::ClearScrewRemoverGame));
    } else {
        EXPECT_TRUE(Flag(ConditionType::ClearScrewRemoverGame)) << "the room clear";
        // Only the wall is left, so both the game view and the board it was opened from have
        // closed.
        EXPECT_EQ(Stack(), (std::vector<std::string>{"View1"}));
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, ScrewReplay, ::testing::Values(1, 2, 3));

// --- moves ---

TEST_F(ScrewRoom, RefusedMovesPutTheBoltBackAndDestroyNothing) {
    OpenGame(2);  // level 3: a locked hole under a plate, a locked hole in the open
    ReadTutorial();
    struct Case {
        const char* bolt;
        const char* hole;
        const char* why;
    };
    // No row changes the board, so the rows do not depend on each other and each starts from the
    // level as loaded.
    const Case cases[] = {
        {"bolt1", "hole2", "occupied"},
        {"bolt1", "hole4", "locked, under a plate"},
        {"bolt1", "hole8", "locked"},
        {"bolt1", "hole1", "its own hole, still under its plate"},
        {"bolt4", "hole6", "occupied by a bolt of the same plate"},
    };
    const nlohmann::json level = LevelFile(3);
    // Taken before the refused moves and compared after them, since a move that wrongly went
    // through would remove a joint.
    const size_t hinges = Piece("plate1")->GetComponents<HingeJoint2D>().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        glm::vec2 before = At(c.bolt);
        Play().Tap(Level() + c.bolt);
        // The bolt's digit picks its entry in the file: for "bolt4", '4' - '1' is 3, the fourth
        // entry. This needs one-digit bolt numbers and a file that lists the bolts in number
        // order.
        EXPECT_EQ(Opacity(level["bolts"][c.bolt[4] - '1']["hole"]), 1.0f) << "lifted: its hole shows open";
        Game().TouchHole(Piece(c.hole));  // a bolt over the hole would take a real tap
        Play().Frames(2);
        EXPECT_EQ(At(c.bolt), before);
        EXPECT_FALSE(Game().currentBolt);
        EXPECT_EQ(Opacity(level["bolts"][c.bolt[4] - '1']["hole"]), 0.0f) << "put back: occupied again";
    }
    // A plate that had lost a joint would need time to swing or fall, so the board runs for a
    // second before the plate is checked.
    Play().Advance(1.0);
    EXPECT_EQ(Piece("plate1")->GetComponents<HingeJoint2D>().size(), hinges);
    EXPECT_TRUE(Piece("plate1")->ActiveSelf());
}

TEST_F(ScrewRoom, TappingASecondBoltOnlyPutsTheFirstBack) {
    OpenGame();
    ReadTutorial();
    Play().Tap(Level() + "bolt1");
    EXPECT_EQ(Game().currentBolt.Get(), Piece("bolt1"));
    // The second tap is spent on putting bolt1 back and does not lift bolt2, so no bolt is in hand
    // afterwards.
    Play().Tap(Level() + "bolt2");
    EXPECT_FALSE(Game().currentBolt);
    // With nothing lifted this tap has nothing to place. Had bolt2 been picked up by the tap
    // before, it could have moved here, which the two position checks would show.
    Play().Tap(Level() + "hole5");
    Play().Advance(1.0);
    EXPECT_EQ(At("bolt1"), glm::vec2(-180, 250));
    EXPECT_EQ(At("bolt2"), glm::vec2(180, 250));
}

TEST_F(ScrewRoom, AHingeSharedByTwoPlatesGoesFromBothAndAHoleOpensOnceTheLastPlateHasLeft) {
    OpenGame(1);  // level 2: bolt2 pins plate1 and plate3 at hole2
    ReadTutorial();
    Play().Frames(2);
    // The hole counts the plates over it, and it can take a bolt again only when the count is back
    // to zero.
    EXPECT_EQ(Hole("hole2").collidingObjectsCount, 2) << "two plates over one hole";
    Move("bolt2", "hole8");
    // One bolt held both plates, so its removal has to take one joint from each. The one left on
    // either plate keeps it on the board.
    EXPECT_EQ(Piece("plate1")->GetComponents<HingeJoint2D>().size(), 1u);
    EXPECT_EQ(Piece("plate3")->GetComponents<HingeJoint2D>().size(), 1u);
    // Held by a single joint, the plate turns about it until it hangs. The absolute value accepts
    // a swing to either side.
    EXPECT_GT(std::abs(Piece("plate3")->transform().LocalEulerAngles().z), 60.0f) << "hangs from hole6";
    // plate3 has swung clear while plate1 still lies over the hole, so the count goes from 2 to 1
    // and the hole stays shut.
    EXPECT_EQ(Hole("hole2").collidingObjectsCount, 1);
    EXPECT_FALSE(Hole("hole2").canAddBolt) << "plate1 still covers it";
    // This takes the last joint of plate1. It falls, the count at hole2 goes from 1 to 0, and only
    // then does the hole open.
    Move("bolt1", "hole4");
    EXPECT_FALSE(Piece("plate1")->ActiveSelf()) << "fallen below the board and hidden";
    EXPECT_EQ(Hole("hole2").collidingObjectsCount, 0);
    EXPECT_TRUE(Hole("hole2").canAddBolt);
}

TEST_F(ScrewRoom, APlateLeavingALockedHoleOpensItAndAKeyOpensItsHole) {
    OpenGame(2);
    ReadTutorial();
    EXPECT_FALSE(Hole("hole4").canAddBolt);
    EXPECT_FALSE(Hole("hole8").canAddBolt);
    Move("bolt3", "hole9");  // plate2 falls off hole4
    EXPECT_TRUE(Hole("hole4").canAddBolt);
    EXPECT_FALSE(Piece("plate2")->ActiveSelf());
    // These two moves prepare the next one. bolt4 can go to hole4 only because plate2 has just
    // left it.
    Move("bolt1", "hole3");
    Move("bolt4", "hole4");
    // Shows that the key is still there after the preparing moves, so its loss below can only come
    // from plate3 falling.
    EXPECT_TRUE(Piece("key1")->ActiveSelf());
    Move("bolt5", "hole1");  // plate3 falls over the key
    EXPECT_FALSE(Piece("key1")->ActiveSelf());
    EXPECT_TRUE(Hole("hole8").canAddBolt);
    // The locked look has to go along with the lock, or the player would see a closed hole that
    // takes bolts.
    EXPECT_EQ(Piece("hole8")->GetComponent<Image>()->color, Color(0, 0, 0, 1)) << "looks like an open hole now";
}

TEST_F(ScrewRoom, IsCorrectWantsEveryPlateThereAndSwitchedOff) {
    OpenGame();
    ScrewRemoverGame& game = Game();
    Play().UntilIdle(10);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    // The real plates are swapped for plain objects, so the answer depends on nothing but the
    // list: how many entries it has, whether they still exist and whether they are switched off.
    game.plateList = {};
    // An empty list must not count as solved, because the list is also empty between a clear and
    // the next level.
    EXPECT_FALSE(game.IsCorrect()) << "no plates";
    game.plateList = {a, b};
    a->SetActive(false);
    EXPECT_FALSE(game.IsCorrect()) << "one still on the board";
    b->SetActive(false);
    EXPECT_TRUE(game.IsCorrect());
    Destroy(b);
    Play().Frames(1);
    // An empty reference stands for a plate that has been destroyed. It must not pass for one that
    // is switched off, even though the other plate is off.
    game.plateList = {a, Ref<GameObject>()};
    EXPECT_FALSE(game.IsCorrect()) << "a plate that no longer exists";
    game.plateList.clear();
}

// --- clearing, hint and skip ---

TEST_F(ScrewRoom, AClearRunsOnceAndTheNextLevelLoadsBehindTheFade) {
    OpenGame();
    ReadTutorial();
    const nlohmann::json level = LevelFile(1);
    for (const auto& move : level["solution"]) Move(move[0], move[1]);
    // The clear empties the list, and IsCorrect says no to an empty list, so the same clear cannot
    // start a second time while the fade runs.
    EXPECT_TRUE(Game().plateList.empty());
    EXPECT_FALSE(Game().IsCorrect());
    Play().UntilIdle(12);
    // Exactly one: a clear that ran twice would have saved 2 and gone on to level 3.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Game()._stageName, "2");
    EXPECT_EQ(Game().plateList.size(), 3u);
}

TEST_F(ScrewRoom, TheHintShowsTheExtraHoleOnceAndGreysTheButton) {
    OpenGame();
    ReadTutorial();
    EXPECT_FALSE(Piece("hint")->ActiveSelf());
    Play().Tap(std::string(kView) + "/_hintButton");
    Play().Frames(2);
    EXPECT_TRUE(Piece("hint")->ActiveSelf());
    auto* button = Object(std::string(kView) + "/_hintButton")->GetComponent<Image>();
    EXPECT_EQ(button->color, MiniGame::kGrey);
    EXPECT_FALSE(Game().CanShowHint());
    // The extra hole is tapped by its name like any other, so showing it must also make it a
    // working target for a bolt.
    Move("bolt1", "hint");
    EXPECT_EQ(At("bolt1"), glm::vec2(0, -340)) << "the hint hole takes a bolt";
    // With no level on the board the hint does nothing, and nothing reaches the old level.
    Play().Tap(Level() + "bolt2");
    // The level goes while bolt2 is still lifted, so the two calls below meet both a missing stage
    // and a reference to a bolt that no longer exists.
    Destroy(Game()._stage.Get());
    Play().Frames(1);
    Game().Incentive();
    Game().Cancel();
    EXPECT_FALSE(Game()._stage);
}

TEST_F(ScrewRoom, ARestartDropsTheLiftedBoltOfTheOldLevel) {
    OpenGame();
    ReadTutorial();
    Play().Tap(Level() + "bolt1");
    ASSERT_TRUE(Game().currentBolt);
    Game().Restart();
    Play().UntilIdle(12);
    EXPECT_FALSE(Game().currentBolt);
    EXPECT_FALSE(Game().currentHole);
    // One tap has to lift the new bolt. If the old bolt were still held, this tap would be spent
    // on putting that one back and currentBolt would stay empty.
    Play().Tap(Level() + "bolt1");
    EXPECT_EQ(Game().currentBolt.Get(), Piece("bolt1"));
}

TEST_F(ScrewRoom, TheSkipWakesAfterThirtySecondsAndItsYesEndsInTheRoomClearOnLevelOne) {
    OpenGame();
    ReadTutorial();
    const std::string skip = std::string(kView) + "/_skipButton";
    // Counted from the end of the tutorial: 29.0 seconds are too few, and the 1.5 added below make
    // 30.5, just past the thirty.
    Play().Advance(29.0);
    EXPECT_FALSE(Object(skip)->GetComponent<Image>()->raycastTarget);
    Play().Advance(1.5);
    ASSERT_TRUE(Object(skip)->GetComponent<Image>()->raycastTarget);
    EXPECT_TRUE(Shown(std::string(kView) + "/_skipText"));

    Play().Tap(skip);
    Play().Advance(0.5);
    // Refusing must leave no trace, neither a saved level nor the clearing flag, and the button
    // must still work for the second try.
    Play().Tap("UICanvas/AlartSprite/_no");
    Play().Advance(0.5);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(MiniGame::ClearFlg);

    Play().Tap(skip);
    Play().Advance(0.5);
    Play().Tap("UICanvas/AlartSprite/_yes");
    // The count goes from 0 to 3 at once, with no time run after the tap, so one confirmed skip
    // covers all the levels and not only the one on the board.
    EXPECT_EQ(Count(), 3);
    EXPECT_TRUE(MiniGame::ClearFlg) << "it keeps clearing until the view closes";
    Play().UntilIdle(12);
    EXPECT_TRUE(Flag(ConditionType::ClearScrewRemoverGame));
    EXPECT_FALSE(MiniGame::ClearFlg) << "closing the view ends it";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"View1"}));
}

// --- the base: tutorial, labels, level-select looks, the count ---

TEST_F(ScrewRoom, TheFirstTutorialMustBeReadAndALaterOneCanBeSkipped) {
    OpenGame();
    const std::string panel = std::string(kView) + "/_tutorial";
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(Shown(std::string(kView) + "/_skipTutorialButton"));
    // The flag is already set when the tutorial opens, not once it has been read. Later openings
    // go by it to offer the skip button.
    EXPECT_TRUE(Flag(ConditionType::TutorialScrewRemoverGame));
    // A tap while the first page still fades in turns nothing.
    Play().UntilIdle(10);
    // Sets by hand what a page looks like halfway through its fade. Full opacity has to be
    // restored below, or the first tap of ReadTutorial would be ignored too.
    Object(panel + "/Page0")->GetComponent<CanvasGroup>()->alpha = 0.5f;
    Play().Tap(panel);
    EXPECT_EQ(Game()._tutorialCount, 0);
    Object(panel + "/Page0")->GetComponent<CanvasGroup>()->alpha = 1.0f;
    ReadTutorial();
    EXPECT_FALSE(Shown(panel));
    Play().Tap(std::string(kView) + "/_helpButton");
    Play().Advance(1.0);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(std::string(kView) + "/_skipTutorialButton"));
    Play().Tap(std::string(kView) + "/_skipTutorialButton");
    Play().Advance(1.1);  // the page fades out, then the panel
    EXPECT_FALSE(Shown(panel));
}

TEST_F(ScrewRoom, AJapaneseDeviceShowsJapaneseButtonsWhateverLanguageIsChosen) {
    // Device language and chosen language are set apart on purpose: the button labels must follow
    // the device, while the tutorial text follows the choice.
    OpenGame(0, "ja", [] { SentenceManager::Set(SentenceManager::Lang::English); });
    EXPECT_EQ(Play().TextOf(std::string(kView) + "/_hintButton/Text"), "ヒント");
    EXPECT_EQ(Play().TextOf(std::string(kView) + "/_restartButton/Text"), "やりなおす");
    EXPECT_EQ(Play().TextOf(std::string(kView) + "/_tutorial/Page0/Text"),
              SentenceManager::instance()->GetSentence(SentenceManager::SentenceType::ScrewRemoverGame1));
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with these words.
    EXPECT_EQ(Play().TextOf(std::string(kView) + "/_tutorial/Page0/Text").rfind("Tap a bolt", 0), 0u);
}

TEST_F(ScrewRoom, RoomModeHasTheSkipAndNoLevelChoice) {
    OpenGame();
    EXPECT_FALSE(Game()._isEscape);
    EXPECT_TRUE(Shown(std::string(kView) + "/_skipButton"));
    EXPECT_FALSE(Shown(std::string(kView) + "/_selectButton"));
}

TEST_F(ScrewRoom, TheLevelSelectLooksFollowTheCount) {
    OpenGame();
    struct Case {
        int count;
        Color colours[3];
        bool open[3];
    };
    const Color blue = ScrewRemoverGame::kClearedColor, white(1.0f), grey = MiniGame::kGrey;
    // Levels up to the count are blue, the next one is white and open, and those after it are grey
    // and take no taps. A count of 2 gives blue, blue, white, and a count of 0 gives white, grey,
    // grey.
    const Case cases[] = {{0, {white, grey, grey}, {true, false, false}}, {2, {blue, blue, white}, {true, true, true}}};
    for (const Case& c : cases) {
        DataManager::SetInt(ScrewRemoverGame::kSaveKey, c.count);
        // Called directly because room mode shows no button that leads to the level select.
        Game().LoadStageSelect();
        for (int i = 0; i < 3; ++i) {
            GameObject* button = Object(std::string(kView) + "/_stageSelect/" + std::to_string(i + 1));
            EXPECT_EQ(button->GetComponent<Image>()->color, c.colours[i]) << c.count << " " << i;
            EXPECT_EQ(button->GetComponent<Image>()->raycastTarget, c.open[i]) << c.count << " " << i;
            EXPECT_EQ(button->FindChild("Text")->GetComponent<Text>()->text, std::to_string(i + 1));
        }
    }
}

TEST_F(ScrewRoom, TheCountOnlyRisesAndClosingTheViewEndsTheSkipFlag) {
    OpenGame();
    ScrewRemoverGame::SetClearCount(2);
    // Clearing an earlier level again must not take back progress, so the lower value is dropped.
    ScrewRemoverGame::SetClearCount(1);
    EXPECT_EQ(Count(), 2);
    MiniGame::ClearFlg = true;
    Manager().CloseObject(1);
    EXPECT_FALSE(MiniGame::ClearFlg);
}

}  // namespace
}  // namespace veyra::game::test

namespace veyra::game::test {
namespace {

/// The game view alone in a scene named "MiniGameScene", shown as the menu would show it.
class ScrewMenu : public ScrewRoom {
protected:
    void OpenMenuGame(int count = 0) {
        OpenRoom();  // the persistent managers
        if (count) DataManager::SetInt(ScrewRemoverGame::kSaveKey, count);
        // The factory hands out a pointer to a member of this fixture, so it must not stay
        // registered after the fixture is gone. The destructor replaces it with one that returns
        // null.
        GameController::RegisterRoomManager("MiniGameScene", [this] { return &standIn_; });
        auto staged = engine.world().NewStagedScene("MiniGameScene");
        std::vector<std::string> errors;
        nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "UICanvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "ScrewRemoverGame", "template": "ScrewRemoverGameView"}]}]})");
        // A failed assertion leaves only this helper, not the test that called it. The error text
        // is read only on failure.
        ASSERT_TRUE(SceneLoader::Build(doc, "menu test", *staged, errors)) << errors.front();
        engine.world().ReplaceActiveScene(std::move(staged));
        Object(kView)->SetActive(true);
        Play().Frames(2);
    }
    ~ScrewMenu() override { GameController::RegisterRoomManager("MiniGameScene", [] { return nullptr; }); }
    Color ButtonColour(int level) {
        return Object(std::string(kView) + "/_stageSelect/" + std::to_string(level))->GetComponent<Image>()->color;
    }
    MiniGameStandIn standIn_;
};

TEST_F(ScrewMenu, MenuModeOpensOnTheLevelSelectAndAClearReturnsToIt) {
    OpenMenuGame();
    const std::string select = std::string(kView) + "/_stageSelect";
    EXPECT_TRUE(Game()._isEscape);
    EXPECT_TRUE(Shown(select));
    EXPECT_FALSE(Shown(std::string(kView) + "/_tutorial")) << "no tutorial in the menu";
    EXPECT_FALSE(Shown(std::string(kView) + "/_skipButton"));
    EXPECT_TRUE(Shown(std::string(kView) + "/_selectButton"));
    EXPECT_EQ(ButtonColour(1), Color(1.0f));
    EXPECT_EQ(ButtonColour(2), MiniGame::kGrey);
    // Until a level is chosen there are no pieces, so nothing may be looked up through Level()
    // before the tap below.
    EXPECT_FALSE(Game()._stage) << "no level before one is chosen";

    Play().Tap(select + "/1");
    Play().UntilIdle(12);
    EXPECT_FALSE(Shown(select));
    const nlohmann::json level = LevelFile(1);
    for (const auto& move : level["solution"]) Move(move[0], move[1]);
    Play().Advance(1.5);
    EXPECT_TRUE(Shown(select));
    EXPECT_EQ(ButtonColour(1), ScrewRemoverGame::kClearedColor);
    EXPECT_EQ(ButtonColour(2), Color(1.0f));
    EXPECT_EQ(Count(), 1);
    // The count is shared by both modes, but the story flag belongs to the room, so clearing from
    // the menu must not advance the room.
    EXPECT_FALSE(Flag(ConditionType::ClearScrewRemoverGame)) << "menu clears set no flag";
}

TEST_F(ScrewMenu, AnotherLevelEmptiesTheBoardAndTheHintThenWaitsForALevel) {
    // With two levels cleared the third button is open. With a smaller count the tap on it would
    // do nothing.
    OpenMenuGame(2);
    const std::string select = std::string(kView) + "/_stageSelect";
    Play().Tap(select + "/3");
    Play().UntilIdle(12);
    ASSERT_TRUE(Game()._stage);
    Play().Tap(Level() + "bolt1");  // lifted when the level goes
    Play().Tap(std::string(kView) + "/_selectButton");
    Play().Advance(0.5);
    Play().Tap("UICanvas/AlartSprite/_yes");
    Play().Frames(2);
    EXPECT_FALSE(Game()._stage);
    EXPECT_TRUE(Shown(select));
    Play().Tap(select + "/_stageSelectBackButton");
    EXPECT_FALSE(Shown(select));
    Game().Incentive();  // the hint with no level changes nothing
    Game().Cancel();
    // White means the hint is still unused: asking for it with no level on the board must not use
    // it up.
    EXPECT_EQ(Object(std::string(kView) + "/_hintButton")->GetComponent<Image>()->color, Color(1.0f));
    Play().Tap(std::string(kView) + "/_restartButton");
    Play().UntilIdle(12);
    EXPECT_TRUE(Game()._stage) << "the restart brings the level back";
    // The bolt lifted before the board was emptied must not carry over into the level that the
    // restart loads.
    EXPECT_FALSE(Game().currentBolt);
}

}  // namespace
}  // namespace veyra::game::test
