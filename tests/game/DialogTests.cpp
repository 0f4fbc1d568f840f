// The yes/no dialog: where it goes, the labels it sets at start-up, one answer per
// dialog, its sounds, the back button and the arrows switched off while it exists.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/FakeMixer.h"
#include "engine/automation/Player.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AlartSprite.h"
#include "game/core/Common.h"
#include "game/core/CoreModule.h"
#include "game/core/CsvManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"
#include "support/TempDir.h"

namespace veyra::game {
namespace {

using Sentence = SentenceManager::SentenceType;

// Sets up the managers the dialog works with and a scene holding both canvases. Tests open a
// dialog through Open, which runs the frames it needs, then tap it with a Player or with RawTap
// and read the result from counters, labels or the controller.
struct DialogTest : ::testing::Test {
    DialogTest() {
        // Comes before the first DataManager write, so the language below lands in the temporary
        // folder and not in a real save.
        SetPrivateFolder(saves.Path());
        InstallUi(engine);
        RegisterCoreComponents();
        // Stored before the SentenceManager is created, so English is already chosen when that
        // starts. The font check further down counts on it.
        DataManager::SetInt(SentenceManager::KEY, static_cast<int>(SentenceManager::Lang::English));
        GameObject::Create("CsvManager")->AddComponent<CsvManager>();
        GameObject::Create("SentenceManager")->AddComponent<SentenceManager>();
        controller = GameObject::Create("GameController")->AddComponent<GameController>();
        GameObject::Create("ItemManager")->AddComponent<ItemManager>();
        // Replaces the scene the managers were created in. Tests go on using them through
        // `controller` and the instance() calls, so they have to outlive every scene change.
        EnterScene("GameScene9");
    }

    /// A fresh scene of that name with both canvas names present.
    void EnterScene(const std::string& name) {
        engine.world().ReplaceActiveScene(engine.world().NewStagedScene(name));
        // Both names are present in every scene, so the parent a dialog picks follows from the
        // scene's name and not from what happens to exist.
        for (const char* canvas : {"UICanvas", "Canvas"}) {
            GameObject* o = GameObject::Create(canvas);
            o->AddComponent<RectTransform>();
            o->AddComponent<Canvas>();
            o->AddComponent<GraphicRaycaster>();
        }
    }
    /// Creates a dialog, runs `configure` in its creation callback and lets it start.
    AlartSprite* Open(const std::function<void(AlartSprite*)>& configure = {}) {
        // The creation callback writes to this local by reference, so it has to run before Open
        // returns; the frames below see to that. If the template does not load, the result stays
        // null.
        AlartSprite* made = nullptr;
        AlartSprite::Create([&](AlartSprite* dialog) {
            made = dialog;
            // An empty std::function throws when called, and Open() without an argument passes
            // one.
            if (configure) configure(dialog);
        });
        engine.Frames(3);  // the template, the start-up, the fonts
        return made;
    }
    static std::string Label(GameObject* button) { return AlartSprite::LabelOf(button)->text; }
    std::string SentenceOf(Sentence type) const { return SentenceManager::instance()->GetSentence(type); }
    /// A tap at the centre of `o` straight through the input, whether it can be hit or not.
    void RawTap(GameObject* o) {
        // The object has to have a centre on the screen, as the result is dereferenced directly.
        glm::vec2 at = *ScreenCenterOf(o);
        // Press and release each get a frame of their own, so the input sees the pointer go down
        // and then up instead of just its last state.
        Input::InjectPointer(at, true);
        engine.Frames(1);
        Input::InjectPointer(at, false);
        engine.Frames(1);
    }

    // Both folders are declared before the engine and so are removed only after it is gone.
    veyra::test::TempDir saves;
    // An asset root with nothing in it, for the test of a failed load.
    veyra::test::TempDir emptyRoot;
    Engine engine;
    LogCapture log;
    GameController* controller = nullptr;
};

TEST_F(DialogTest, GoesUnderTheCanvasOfTheScene) {
    struct Case {
        const char* scene;
        const char* parent;  // "" for the scene root
    } const cases[] = {
        {"GameScene9", "UICanvas"},   {"GameScene", "UICanvas"}, {"MiniGameScene", "UICanvas"},
        {"TutorialScene", "UICanvas"}, {"TitleScene", "Canvas"}, {"ClearScene", "Canvas"},
        {"CreditScene", ""},
    };
    // CreditScene is given both canvases too, and its dialog still goes to the scene root.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EnterScene(c.scene);
        AlartSprite* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        GameObject* parent = dialog->gameObject()->Parent();
        // A null parent means the scene root and is compared as "".
        EXPECT_EQ(parent ? parent->name : "", c.parent);
        EXPECT_EQ(dialog->transform().LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(dialog->transform().LocalScale(), glm::vec3(1.0f));
        EXPECT_FALSE(dialog->_backButton->ActiveSelf());
        EXPECT_FALSE(dialog->fade->ActiveSelf());
    }
}

TEST_F(DialogTest, StartUpLabelsReplaceTheCallersButLaterOnesStay) {
    // The callback runs before the dialog has started. Start-up then writes the labels of the
    // three buttons, so "Review" and "Later" are lost, but it leaves the message in _text alone.
    AlartSprite* dialog = Open([](AlartSprite* d) {
        d->SetText("Restart the game?");
        AlartSprite::LabelOf(d->_yes.Get())->text = "Review";
        AlartSprite::LabelOf(d->_no.Get())->text = "Later";
        EXPECT_FALSE(d->IsStarted());
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Label(dialog->_yes.Get()), SentenceOf(Sentence::Yes));
    EXPECT_EQ(Label(dialog->_no.Get()), SentenceOf(Sentence::No));
    EXPECT_EQ(dialog->_backButtonText->text, SentenceOf(Sentence::Back));
    // Rules out that the first check passed merely because the sentence for Yes itself reads
    // "Review".
    EXPECT_NE(Label(dialog->_yes.Get()), "Review");
    EXPECT_EQ(dialog->_text->text, "Restart the game?");
    for (Text* text : {dialog->_text.Get(), dialog->_backButtonText.Get(), AlartSprite::LabelOf(dialog->_yes.Get())}) {
        EXPECT_EQ(text->font, SentenceManager::FontFor(SentenceManager::Lang::English, SentenceManager::memoir_square, false));
        EXPECT_TRUE(text->gameObject()->ActiveSelf());
    }

    // The same change after start-up lasts, because the labels are not written again in later
    // frames. A caller who wants its own labels has to wait until then.
    AlartSprite::LabelOf(dialog->_yes.Get())->text = "Review";
    engine.Frames(3);
    EXPECT_EQ(Label(dialog->_yes.Get()), "Review");
}

TEST_F(DialogTest, AnsweredOnceThenNeitherButtonReacts) {
    int yes = 0, no = 0;
    AlartSprite* dialog = Open([&](AlartSprite* d) {
        d->AddButtonEvent(d->_yes.Get(), [&] { ++yes; });
        d->AddButtonEvent(d->_no.Get(), [&] { ++no; });
    });
    Player play(engine);
    play.Tap("UICanvas/AlartSprite/_yes");
    EXPECT_EQ(yes, 1);
    // RawTap sends the pointer straight to the button's place, so this holds even if an answered
    // button can no longer be hit. Both are tried: the other answer and the same one again.
    RawTap(dialog->_no.Get());
    RawTap(dialog->_yes.Get());
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(dialog->IsDestroying());  // closing is the caller's job
}

TEST_F(DialogTest, TapsAreDroppedWhileTheSceneFades) {
    int yes = 0;
    AlartSprite* dialog = Open([&](AlartSprite* d) { d->AddButtonEvent(d->_yes.Get(), [&] { ++yes; }); });
    // Set by hand, with no real fade running, so nothing but the flag can be what holds the tap
    // back.
    FadeManager::isFading = true;
    RawTap(dialog->_yes.Get());
    FadeManager::isFading = false;
    EXPECT_EQ(yes, 0);
    RawTap(dialog->_yes.Get());  // not answered yet: the dropped tap did not count
    EXPECT_EQ(yes, 1);
}

TEST_F(DialogTest, ArrowsAreOffWhileItExistsAndComeBackUnlessTheMenuIsUp) {
    for (bool menuLayer : {false, true}) {
        SCOPED_TRACE(menuLayer ? "menu up" : "menu down");
        // Set afresh in each round, because the round with the menu up ends with it false. Only
        // then does the check after Open show that the dialog switched it off.
        controller->CanSwipe = true;
        controller->IsMenuLayer = menuLayer;
        AlartSprite* dialog = Open();
        EXPECT_FALSE(controller->CanSwipe);
        dialog->Close();
        engine.Frames(1);
        // With the menu down the arrows come back; with it up they stay off, as the menu still
        // covers the room.
        EXPECT_EQ(controller->CanSwipe, !menuLayer);
    }
    controller->IsMenuLayer = false;
    Open();
    EnterScene("GameScene");  // destroyed with its scene
    // Checked without running a frame: the dialog restores the arrows while it is being destroyed,
    // even when nobody called Close.
    EXPECT_TRUE(controller->CanSwipe);
}

TEST_F(DialogTest, BackShowsTheOpenCloseUpAgainOnlyOutsideTheMenu) {
    for (bool menuLayer : {false, true}) {
        SCOPED_TRACE(menuLayer ? "menu up" : "menu down");
        controller->IsMenuLayer = menuLayer;
        GameObject* closeUp = GameObject::Create("ItemSprite");
        // Starts hidden, so finding it active at the end can only come from the back button.
        closeUp->SetActive(false);
        ItemManager::instance()->_itemSprite = closeUp;
        int backs = 0;
        // A Ref turns false once its object is destroyed, which lets the test ask whether the
        // dialog is gone. A plain pointer would dangle after the tap.
        Ref<AlartSprite> dialog = Open([&](AlartSprite* d) {
            // The back button is hidden in a new dialog, and the Player has to be able to hit it.
            d->_backButton->SetActive(true);
            d->AddButtonEvent(d->_backButton.Get(), [&] { ++backs; });
        });
        ASSERT_TRUE(dialog);
        Player play(engine);
        play.Tap("UICanvas/AlartSprite/_backButton");
        EXPECT_EQ(backs, 1);
        // Unlike yes and no, back closes the dialog itself after running its handler.
        EXPECT_FALSE(dialog);
        EXPECT_EQ(closeUp->ActiveSelf(), !menuLayer);
        // Removed before the next round creates another object of the same name.
        Destroy(closeUp);
        engine.Frames(1);
    }
}

TEST_F(DialogTest, CustomButtonLeavesOneCentredAnswer) {
    AlartSprite* dialog = Open([](AlartSprite* d) { d->CustomButton(); });
    // Read after CustomButton has run, so the comparison below pins x and z to 0. The last check
    // shows that the button's height was not reset along with them.
    const float y = GetRect(dialog->_yes.Get())->LocalPosition().y;
    EXPECT_FALSE(dialog->_no->ActiveSelf());
    EXPECT_EQ(dialog->_yes->transform().LocalPosition(), glm::vec3(0.0f, y, 0.0f));
    EXPECT_NE(y, 0.0f);
}

TEST_F(DialogTest, AFailedLoadNeverCallsBack) {
    engine.assets().SetRoots({emptyRoot.Path()});
    // The manifest has to be read again after the roots change, so that the entries found earlier
    // are replaced by those of the empty folder.
    engine.assets().LoadManifest();
    bool called = false;
    AlartSprite::Create([&](AlartSprite*) { called = true; });
    engine.Frames(2);
    EXPECT_FALSE(called);
    // SettingPrefab is the key under which the dialog's template is requested. The failure is
    // reported in the log alone, so a caller of Create gets no answer at all.
    EXPECT_TRUE(log.Contains("Failed to load asset from address: SettingPrefab. Error: ", LogKind::Error));
}

/// The same dialog with the real sound manager on a headless mixer.
struct DialogSoundTest : DialogTest {
    DialogSoundTest() {
        InstallAudio(engine, true);
        // The cast holds only because InstallAudio was just told to go headless. The fixture
        // borrows the mixer and does not delete it.
        fake = static_cast<FakeMixer*>(&Mixer::Current());
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    /// (clip, volume) of every effect started since the last call.
    std::vector<std::pair<std::string, float>> Played() {
        std::vector<std::pair<std::string, float>> out;
        for (auto& p : fake->Played()) out.emplace_back(p.clip, p.volume);
        // Emptied on each read, so the next call returns only what was started after this one.
        fake->ClearPlayed();
        return out;
    }
    FakeMixer* fake = nullptr;
};

TEST_F(DialogSoundTest, ButtonSoundsByScene) {
    using Plays = std::vector<std::pair<std::string, float>>;
    struct Case {
        const char* scene;
        const char* button;
        Plays played;  // a clip asked for twice in one frame plays once, at the first volume
    } const cases[] = {
        {"ClearScene", "_yes", {{"yes", 0.5f}}},  // the caller's handler stays silent there
        {"ClearScene", "_no", {{"no", 0.7f}}},
        {"GameScene9", "_yes", {{"yes", 0.7f}}},
        {"TitleScene", "_no", {{"no", 0.7f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.button);
        EnterScene(c.scene);
        int actions = 0;
        AlartSprite* dialog = Open([&](AlartSprite* d) {
            d->AddButtonEvent(d->_yes.Get(), [&] { ++actions; });
            d->AddButtonEvent(d->_no.Get(), [&] { ++actions; });
        });
        // Throws away whatever was played while the dialog opened, so the list below holds the
        // sounds of the tap alone.
        Played();
        Player play(engine);
        // The path is built from the dialog itself because its parent changes with the scene:
        // UICanvas in GameScene9, Canvas in the other two.
        play.Tap(dialog->gameObject()->Path() + "/" + c.button);
        EXPECT_EQ(actions, 1);
        // Compares the whole list, so an extra clip fails as well as a wrong volume. For _yes that
        // means one "yes" at 0.5 in ClearScene but at 0.7 in GameScene9.
        EXPECT_EQ(Played(), c.played);
    }
}

}  // namespace
}  // namespace veyra::game
