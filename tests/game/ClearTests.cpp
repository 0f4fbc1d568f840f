// The clear scene on the real "ClearScene": what it records on arrival, the first-room
// clear (notice and review), the full clear (animation and tap sequence), and the way
// back to the title.

#include "tests/game/TitleTestSupport.h"

#include "engine/assets/AssetManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AlartSprite.h"
#include "game/core/ClearManager.h"
#include "game/core/Links.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

// Arrive decides in Open's callback which of the two clears the scene finds, so the finds are in
// place when it records them. The tests then follow the scene by the clock: most of what they
// check is bounded by one look shortly before it is due and one after.
struct ClearTest : test::TitleFixture {
    /// Opens the clear scene after a first-room clear (no bonus object) or the full clear.
    void Arrive(bool fullClear, const std::string& lang = "en") {
        Open("ClearScene", lang, [&] {
            if (fullClear) FindAllBonusObjects();
        });
    }
    static ClearManager& Clear() { return *World::Current().FindFirst<ClearManager>(); }
    // The tests rely on the order of this list: the notice comes first and the review second.
    static std::vector<AlartSprite*> Dialogs() { return World::Current().FindAll<AlartSprite>(); }
    static std::string Label(GameObject* button) { return AlartSprite::LabelOf(button)->text; }
};

TEST_F(ClearTest, ArrivalRecordsTheClearAndResetsTheBonusStage) {
    for (bool fullClear : {false, true}) {
        SCOPED_TRACE(fullClear ? "full clear" : "first room");
        Open("ClearScene", "en", [&] {
            // A value other than 0, so that the reset on arrival can be seen.
            DataManager::SetInt("Kettle", 3);
            if (fullClear) {
                FindAllBonusObjects();
                SetFlag(ConditionType::ClearBonusStage);
            }
        });
        // The full clear alone sets these marks, while the resets and the Escape flag below are
        // expected after both kinds of clear.
        EXPECT_EQ(TitleManager::flg, fullClear);
        EXPECT_EQ(Clear()._isClear, fullClear);
        EXPECT_EQ(Play().IsActive("_icon"), fullClear);
        EXPECT_EQ(BonusManager::instance()->GetCount(), 0);
        EXPECT_FALSE(Flag(ConditionType::ClearBonusStage));
        EXPECT_TRUE(Flag(ConditionType::Escape));
        // All of it is in the file before any tap.
        DataManager::ResetForTests();
        // The default of -1 tells a stored 0 from a key that was never written; ResetForTests has
        // just dropped the values in memory.
        EXPECT_EQ(DataManager::GetInt("Kettle", -1), 0);
        EXPECT_TRUE(DataManager::GetList("isComplate", {})[1]);
        // The default is true for the same reason: a list missing from the file would fail here
        // and not pass as reset.
        EXPECT_FALSE(DataManager::GetList("getBonus", {true})[0]);
    }
}

TEST_F(ClearTest, ClearPictureFollowsTheSystemLanguage) {
    // Japanese has no picture of its own here and shares the English one.
    struct Case {
        const char* lang;
        const char* key;
    } const cases[] = {{"ja", "clearEnglish"}, {"en", "clearEnglish"}, {"zh-Hans", "clearSimplified"},
                       {"zh-Hant", "clearTraditional"}, {"ko", "clearKorean"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Arrive(false, c.lang);
        engine.Frames(2);
        EXPECT_EQ(Play().Find("_sentence")->GetComponent<Image>()->spriteKey, c.key);
    }
}

TEST_F(ClearTest, FirstRoomClearShowsTheNoticeThenTheReviewOnTopAndTheNoticeLeads) {
    struct Case {
        const char* lang;
        const char* yes;
        const char* no;
    } const cases[] = {{"en", "Yes", "Not really"}, {"ja", "レビューする", "いまいち"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Arrive(false, c.lang);
        Play().Advance(2.9);
        EXPECT_TRUE(Dialogs().empty());
        // 2.9 + 0.7 = 3.6 s after arrival both dialogs are up, and none was at 2.9 s.
        Play().Advance(0.7);
        std::vector<AlartSprite*> dialogs = Dialogs();
        ASSERT_EQ(dialogs.size(), 2u);
        AlartSprite& notice = *dialogs[0];
        AlartSprite& review = *dialogs[1];
        // The later sibling is drawn over the earlier one, so the player answers the review before
        // reaching the notice.
        EXPECT_GT(review.gameObject()->SiblingIndex(), notice.gameObject()->SiblingIndex());
        EXPECT_EQ(notice._text->text, SentenceManager::instance()->GetSentence(SentenceManager::SentenceType::BonusStage));
        EXPECT_FALSE(notice._no->ActiveSelf());
        EXPECT_EQ(notice._yes->transform().LocalScale(), glm::vec3(5, 10, 1));
        // The notice's tap area is far larger than a button. It ignores taps at first, so a hasty
        // tap cannot dismiss the notice; the check after the review shows it switched on.
        EXPECT_FALSE(notice._yes->GetComponent<Image>()->raycastTarget);
        EXPECT_EQ(notice._yes->GetComponent<Image>()->color.a, 0.0f);  // a tap area, not a picture
        EXPECT_EQ(Label(review._yes.Get()), c.yes);
        EXPECT_EQ(Label(review._no.Get()), c.no);
        EXPECT_EQ(review.gameObject()->GetComponent<Image>()->color, Color(0, 0, 0, 1));

        Play().Tap("_no");  // the notice has none
        Play().Advance(1.0);  // 1.5 s after the notice came
        // The review is gone, so only `notice` may still be used from here on.
        ASSERT_EQ(Dialogs().size(), 1u);
        EXPECT_TRUE(notice._yes->GetComponent<Image>()->raycastTarget);
        Play().Tap("_yes");
        Play().Advance(1.0);
        EXPECT_TRUE(Play().IsActive("_fadeImage"));
        Play().Advance(2.5);
        // Still fading 3.5 s after the tap; the title has to be reached within the 5 s that
        // follow.
        EXPECT_TRUE(FadeManager::isFading);
        Play().Advance(5.0);
        EXPECT_EQ(ActiveScene(), "TitleScene");
        EXPECT_FALSE(FadeManager::isFading);
    }
}

TEST_F(ClearTest, WithoutItsDialogTemplateTheSceneIsStillLeftByATap) {
    // A first root whose manifest sends "AlartSprite" to a file that does not exist.
    veyra::test::TempDir missing;
    missing.Write("manifest.json", R"({"template": {"AlartSprite": "templates/Gone.json"}})");
    std::vector<std::filesystem::path> roots = engine.assets().Roots();
    // Put in front so that its entry wins over the real one. The manifest must be loaded again
    // after the roots change, and all this before the scene opens.
    roots.insert(roots.begin(), missing.Path());
    engine.assets().SetRoots(roots);
    engine.assets().LoadManifest();

    Arrive(false);
    Play().Advance(5.0);  // the notice and the review would be up by now
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(log.Contains("Failed to load asset from address", LogKind::Error));
    // With no dialog to release the player, the background itself has to take taps.
    EXPECT_FALSE(Play().IsActive("_touchBlock"));
    Play().Tap("_imageBack");
    Play().Tap("_imageBack");  // a second tap changes nothing
    Play().Advance(10.0);
    EXPECT_EQ(ActiveScene(), "TitleScene");
}

TEST_F(ClearTest, FullClearAnimatesThenTheFirstTapAsksForTheReviewAndTheSecondLeaves) {
    Arrive(true);
    SoundManager& sound = *SoundManager::instance();
    GameObject* icon = Play().Find("_icon");
    // Gives an empty name while no clip is set, so the first check also holds in silence.
    auto music = [&] { return sound.BgmSource()->clip ? sound.BgmSource()->clip->name : std::string(); };
    Play().Advance(1.9);
    // The clear music starts between 1.9 s and 2.1 s, which these two looks enclose.
    EXPECT_NE(music(), SoundManager::BGM_CLEAR);
    Play().Advance(0.2);
    EXPECT_EQ(music(), SoundManager::BGM_CLEAR);
    EXPECT_TRUE(sound.IsBgmPlaying());

    Play().Advance(7.8);  // 9.9 s: shrunk over 8 s, then it jumps out
    // The icon is close to the end of its shrinking, not at it, hence the wide tolerance.
    EXPECT_NEAR(icon->transform().LocalScale().x, 0.5f, 0.02f);
    Play().Advance(0.4);
    EXPECT_EQ(icon->transform().LocalScale(), glm::vec3(1.8f, 1.8f, 1.0f));
    EXPECT_EQ(icon->transform().LocalPosition(), glm::vec3(-85, -807, 0));
    // 10.3 s after arrival the icon has jumped but the sentence is still hidden; it is there by
    // 12.3 s.
    EXPECT_FALSE(Play().IsActive("_sentence"));
    Play().Advance(2.0);
    EXPECT_TRUE(Play().IsActive("_sentence"));
    EXPECT_TRUE(Play().IsActive("_touchBlock"));  // background taps wait for the animation
    Play().Advance(2.8);  // 15.1 s
    EXPECT_FALSE(Play().IsActive("_touchBlock"));

    Play().Tap("_imageBack");
    Play().Advance(0.3);
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Clear()._count, 3);
    EXPECT_TRUE(log.Contains(" ############# レビュー表示 ########"));
    Play().Tap("_yes");
    EXPECT_EQ(device->openedUrls.back(), Links::storePage);
    // Lets the dialog go away first, so that the next tap lands on the background.
    Play().Advance(0.6);
    EXPECT_TRUE(Dialogs().empty());

    Play().Tap("_imageBack");
    // The second tap starts the fade, and this value marks the scene as being left: the third tap
    // neither changes it nor brings another review.
    EXPECT_EQ(Clear()._count, -100);
    EXPECT_TRUE(Play().IsActive("_fadeImage"));
    Play().Tap("_imageBack");
    EXPECT_EQ(Clear()._count, -100);
    EXPECT_TRUE(Dialogs().empty());
    Play().Advance(9.0);
    EXPECT_EQ(ActiveScene(), "TitleScene");
}

TEST_F(ClearTest, CreditsGoBackToTheTitle) {
    Open("CreditScene");
    Play().Tap("_backButton");
    // Touches are blocked as soon as the button is tapped, so a second tap cannot start the way
    // back again during the fade.
    EXPECT_TRUE(Play().IsActive("_touchBlock"));
    EXPECT_TRUE(FadeManager::isFading);
    Play().Advance(5.0);
    EXPECT_EQ(ActiveScene(), "TitleScene");
}

}  // namespace
}  // namespace veyra::game
