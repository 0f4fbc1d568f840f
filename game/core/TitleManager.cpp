/*
 * Runs the title screen: timed intro fades, taps on the background and menu, a movie, then the
 * load of a game scene. OnStarted chooses the pictures and hooks up the handlers; the menu is
 * wired up only once Escape is complete. The taps that start a game go through LoadGame to
 * ShowMovie, and the movie's end, a tap on it or its failure leads to SceneTranstion.
 * `buttonPushNumber` carries the menu choice across those steps to NextScene. The touch block is
 * raised during fades and lowered by their callbacks, while `_canSkip` keeps the movie from being
 * left twice.
 */
#include "game/core/TitleManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/BindWeak.h"
#include "engine/core/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/tween/FadeValue.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/ActionManager.h"
#include "game/core/BonusManager.h"
#include "game/core/ClearManager.h"
#include "game/core/Common.h"
#include "game/core/ConditionManager.h"
#include "game/core/CreditManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/GameClear.h"
#include "game/core/GameController.h"
#include "game/core/ItemManager.h"
#include "game/core/LineAt.h"
#include "game/core/SentenceManager.h"
#include "game/core/SoundManager.h"

namespace veyra::game {
namespace {

using Sentence = SentenceManager::SentenceType;

constexpr float kMovieSkipDelay = 2.0f;
constexpr float kAudioFadeSeconds = 2.0f;
constexpr float kButtonVolume = 0.7f;

// A missing manager counts as "not complete", so the title then behaves as before the first
// escape.
bool IsComplate(ConditionType type) {
    ConditionManager* conditions = ConditionManager::instance();
    return conditions && conditions->IsComplate(type);
}

// Either the stored condition or a full item count is enough; the count is looked at only when the
// condition isn't set.
bool BonusCleared() {
    if (IsComplate(ConditionType::ClearBonusStage)) return true;
    BonusManager* bonus = BonusManager::instance();
    return bonus && bonus->GetCount() == bonus->_itemNum;
}

void PlayTitleSe(const char* clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySe(clip, kButtonVolume);
}

// Without an ActionManager or a target nothing fades and `then` is dropped, so callers can pass an
// unset object but can't count on the callback in that case.
void FadeIn(GameObject* target, float duration, std::function<void()> then = {}) {
    if (ActionManager* actions = ActionManager::instance(); actions && target)
        actions->FadeIn(target, duration, std::move(then));
}

void FadeOut(GameObject* target, float duration, std::function<void()> then = {}) {
    if (ActionManager* actions = ActionManager::instance(); actions && target)
        actions->FadeOut(target, duration, std::move(then));
}

void LoadScene(const std::string& scene) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene(scene, 2.0f);
    else LogError("TitleManager: no fader to load " + scene);
}

VideoPlayer* PlayerOn(GameObject* movie) { return movie ? movie->GetComponent<VideoPlayer>() : nullptr; }

/// Puts a sentence on a label and gives it the title font.
void SetLabel(GameObject* label, Sentence sentence) {
    SentenceManager* sentences = SentenceManager::instance();
    if (!label || !sentences) return;
    if (Text* text = label->GetComponent<Text>()) text->text = sentences->GetSentence(sentence);
    sentences->ChangeFont(label, SentenceManager::memoir_square);
}

/// The label of a button: its child "Text".
GameObject* LabelOf(GameObject* button) { return button ? button->FindChild("Text") : nullptr; }

}  // namespace

// A button choice of 1 to 3 wins over all progress. For other numbers the flags are tested in
// order: no escape, scene 1 cleared and scene 2 not gives "GameScene2". The empty string means
// that no scene is left to choose, and the caller has to handle it.
std::string TitleManager::NextScene(int buttonPushNumber, bool escape, bool clearScene1, bool clearScene2,
                                    bool clearScene3) {
    switch (buttonPushNumber) {
        case 1: return "GameScene";
        case 2: return "GameScene4";
        case 3: return "GameScene9";
        default: break;
    }
    if (escape) return "GameScene4";
    if (!clearScene1) return "GameScene";
    if (!clearScene2) return "GameScene2";
    if (!clearScene3) return "GameScene3";
    return "";
}

void TitleManager::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(SplashFlg));
    f.Field(VEYRA_FIELD(_touchBlock));
    f.Field(VEYRA_FIELD(_imageBack));
    f.Field(VEYRA_FIELD(_imageBack2));
    f.Field(VEYRA_FIELD(_titleText));
    f.Field(VEYRA_FIELD(_restartButton));
    f.Field(VEYRA_FIELD(_bonusButton));
    f.Field(VEYRA_FIELD(_buttonMinigame));
    f.Field(VEYRA_FIELD(_restart));
    f.Field(VEYRA_FIELD(_restartText));
    f.Field(VEYRA_FIELD(_yes));
    f.Field(VEYRA_FIELD(_no));
    f.Field(VEYRA_FIELD(_movie));
    f.Field(VEYRA_FIELD(_movie2));
    f.Field(VEYRA_FIELD(splash));
    f.Field(VEYRA_FIELD(_white));
}

void TitleManager::OnCreated() {
    Device::SetTargetFrameRate(60);
    Device::SetNeverSleep(true);
    Input::multiTouchEnabled = false;
}

void TitleManager::OnStarted() {
    const bool escaped = IsComplate(ConditionType::Escape);
    const bool bonusCleared = BonusCleared();

    if (bonusCleared) {
        Common::LoadTexture("TitleScene9", _imageBack.Get());
        Common::LoadTexture("TitleScene9 2", _imageBack2.Get());
    } else {
        Common::LoadTexture("TitleScene", _imageBack.Get());
    }
    if (SplashFlg) SceneStart();
    else Splash();

    if (GameController* controller = World::Current().FindFirst<GameController>(true)) controller->IsMenuLayer = false;
    // Stays up during the whole intro; FadeButtons lowers it.
    SetTouchBlock(true);
    if (_white) _white->SetActive(true);
    if (_titleText) _titleText->SetActive(false);

    if (Device::SystemLanguage() != SystemLanguage::Japanese) {
        // The native size is set in the callback because it depends on the texture, which has to
        // be loaded first.
        if (SentenceManager* sentences = SentenceManager::instance())
            Common::LoadTexture("title" + sentences->GetKey(), _titleText.Get(), [](GameObject* title) {
                if (Image* image = title->GetComponent<Image>()) image->SetNativeSize();
            });
    }

    // Both movies end through here; a clip that can't play ends the same way.
    for (GameObject* movie : {_movie.Get(), _movie2.Get()})
        if (VideoPlayer* player = PlayerOn(movie))
            player->AddEndListener(BindWeak(this, &TitleManager::LoopPointReached));

    // Hooked up before the early return, since the background takes taps in both states: it starts
    // the game before the escape and opens the menu after it.
    Common::AddEventTrigger(_imageBack.Get(), BindWeak(this, &TitleManager::TouchBackground));
    if (!escaped) return;

    // When the bonus is cleared, this image already got its own picture above and must keep it.
    if (!bonusCleared) Common::LoadTexture("TitleScene2", _imageBack2.Get());
    SetLabel(_restartText.Get(), Sentence::RestartTitle);
    SetLabel(LabelOf(_restartButton.Get()), Sentence::TitleText1);
    SetLabel(LabelOf(_bonusButton.Get()), Sentence::TitleText2);
    SetLabel(LabelOf(_buttonMinigame.Get()), Sentence::TitleText3);
    SetLabel(LabelOf(_yes.Get()), Sentence::Yes);
    SetLabel(LabelOf(_no.Get()), Sentence::No);
    Common::AddEventTrigger(_no.Get(), BindWeak(this, &TitleManager::TouchNo));
    Common::AddEventTrigger(_yes.Get(), BindWeak(this, &TitleManager::TouchYes));
    Common::AddEventTrigger(_restartButton.Get(), BindWeak(this, &TitleManager::TouchRestart));
    Common::AddEventTrigger(_bonusButton.Get(), BindWeak(this, &TitleManager::TouchBonus));
    Common::AddEventTrigger(_buttonMinigame.Get(), BindWeak(this, &TitleManager::TouchMinigame));
}

// Runs `step` after `delay` seconds. The Ref is tested when the time is up, so a step whose
// manager has gone by then is skipped. Steps get the manager as a parameter and needn't capture
// `this`.
void TitleManager::After(float delay, std::function<void(TitleManager&)> step) {
    Tween::DelayedCall(delay, [self = Ref<TitleManager>(this), step = std::move(step)] {
        if (self) step(*self.Get());
    });
}

void TitleManager::SetTouchBlock(bool on) {
    if (_touchBlock) _touchBlock->SetActive(on);
}

// The delays all count from this call, not from each other: white fades out from 0 to 2 s, the
// title fades in from 3 to 5 s, and FadeButtons follows at 5 s.
void TitleManager::SceneStart() {
    FadeOut(_white.Get(), 2.0f);
    After(3.0f, [](TitleManager& t) { FadeIn(t._titleText.Get(), 2.0f); });
    After(5.0f, [](TitleManager& t) { t.FadeButtons(); });
}

// Each delay counts from this call and falls no earlier than the end of the step before: logo in 1
// to 1.5 s, scaled 3 to 3.5 s, out 3.5 to 5.5 s, white out 6.5 to 8.5 s, title in 9.5 to 11.5 s.
// Changing one duration means moving the later delays as well.
void TitleManager::Splash() {
    After(1.0f, [](TitleManager& t) { FadeIn(t.splash.Get(), 0.5f); });
    After(3.0f, [](TitleManager& t) {
        if (GameObject* logo = t.splash.Get()) tweens::Scale(logo, glm::vec3(10.5f), 0.5f);
    });
    After(3.5f, [](TitleManager& t) { FadeOut(t.splash.Get(), 2.0f); });
    After(6.5f, [](TitleManager& t) { FadeOut(t._white.Get(), 2.0f); });
    After(9.5f, [](TitleManager& t) { FadeIn(t._titleText.Get(), 2.0f); });
    After(11.5f, [](TitleManager& t) { t.FadeButtons(); });
}

void TitleManager::FadeButtons() {
    After(1.0f, [](TitleManager& t) {
        // Nested, so it counts from the end of the outer second: touches open 1.55 s after
        // FadeButtons, which is 6.55 s after SceneStart or 13.05 s after Splash.
        t.After(0.55f, [](TitleManager& title) { title.SetTouchBlock(false); });
        const SystemLanguage system = Device::SystemLanguage();
        const bool japanese = system == SystemLanguage::Japanese;
        if ((japanese || system == SystemLanguage::Korean) && DataManager::GetInt("Line", 0) == 0) LineAt::Create();
        // `flg` is static and outlives this object. Clearing it before the call means that
        // GameClear is created once for each time the flag is set, not at every return to the
        // title.
        if (japanese && flg) {
            flg = false;
            GameClear::Create();
        }
    });
}

void TitleManager::TouchBackground() {
    if (!IsComplate(ConditionType::Escape)) return LoadGame();
    PlayTitleSe(SoundManager::YES_BTN_TITLE);
    FadeIn(_imageBack2.Get(), 1.0f, BindWeak(this, &TitleManager::SetTouchBlock, false));
    // Blocks touches for the second the fade takes, so another tap can't start it again; the
    // fade's callback lifts the block.
    SetTouchBlock(true);
}

void TitleManager::TouchRestart() {
    SetTouchBlock(true);
    // Noted before the player has confirmed. TouchNo leaves it as it is, and a later tap on
    // another menu button overwrites it.
    buttonPushNumber = 1;
    PlayTitleSe(SoundManager::YES_BTN_TITLE);
    for (GameObject* button : {_restartButton.Get(), _bonusButton.Get(), _buttonMinigame.Get()}) FadeOut(button, 1.0f);
    FadeIn(_restart.Get(), 1.0f, BindWeak(this, &TitleManager::SetTouchBlock, false));
}

void TitleManager::TouchYes() {
    SetTouchBlock(true);
    PlayTitleSe(SoundManager::YES_BTN_TITLE);
    // The data is reset only from here, once the question has faded out, so TouchNo leaves the
    // saved game untouched.
    FadeOut(_restart.Get(), 1.0f, BindWeak(this, &TitleManager::NewGame));
}

void TitleManager::TouchNo() {
    SetTouchBlock(true);
    PlayTitleSe(SoundManager::NO_BTN_TITLE);
    for (GameObject* button : {_restartButton.Get(), _bonusButton.Get(), _buttonMinigame.Get()}) FadeIn(button, 1.0f);
    // One callback is enough to lift the block: the buttons fade in over the same second.
    FadeOut(_restart.Get(), 1.0f, BindWeak(this, &TitleManager::SetTouchBlock, false));
}

// All three buttons fade, but only the chosen one carries the callback, so LoadGame runs once. The
// loop leaves the chosen button out to avoid a second fade on it.
void TitleManager::ChooseAndPlay(int choice, GameObject* chosen) {
    SetTouchBlock(true);
    PlayTitleSe(SoundManager::YES_BTN_TITLE);
    buttonPushNumber = choice;
    for (GameObject* button : {_restartButton.Get(), _bonusButton.Get(), _buttonMinigame.Get()})
        if (button != chosen) FadeOut(button, 1.0f);
    FadeOut(chosen, 1.0f, BindWeak(this, &TitleManager::LoadGame));
}

void TitleManager::TouchBonus() { ChooseAndPlay(2, _bonusButton.Get()); }

void TitleManager::TouchMinigame() { ChooseAndPlay(3, _buttonMinigame.Get()); }

// The choice is a member of this object and not saved data, so the 1 set by TouchRestart still
// leads to "GameScene" after the reset.
void TitleManager::NewGame() {
    DataManager::ResetAllData();
    LoadGame();
}

void TitleManager::LoadGame() {
    SetTouchBlock(true);
    ShowMovie();
}

void TitleManager::ShowMovie() {
    GameObject* movie = IsComplate(ConditionType::Escape) ? _movie2.Get() : _movie.Get();
    if (!movie) {
        LogError("TitleManager: no movie object; going on without it");
        return SceneTranstion();
    }
    // Both fields are set before the movie becomes active, because LoopPointReached compares
    // against them and an end event may come as soon as the player starts.
    playingMovie_ = movie;
    movieFailed_ = false;
    movie->SetActive(true);
    if (DataManager::GetInt("BGM", 0) == 0) MuteMovie(movie);

    // For the first 2 s neither a tap nor the movie's end leads on; this step opens both ways.
    After(kMovieSkipDelay, [](TitleManager& t) {
        t._canSkip = true;
        for (GameObject* movie : {t._movie.Get(), t._movie2.Get()})
            Common::AddEventTrigger(movie, BindWeak(&t, &TitleManager::TouchSkip));
        // A movie that could not play has already ended: it leads on now, as its end would.
        if (t.movieFailed_) {
            // Cleared before moving on, so that a tap during the scene change can't call
            // SceneTranstion again.
            t._canSkip = false;
            t.SceneTranstion();
        }
    });
}

// Sends the movie's sound to a new source at volume 0 and mutes the direct output as well, so
// neither route is heard.
void TitleManager::MuteMovie(GameObject* movie) {
    VideoPlayer* player = PlayerOn(movie);
    if (!player) return;
    AudioSource* silent = gameObject()->AddComponent<AudioSource>();
    silent->volume = 0.0f;
    player->audioOutputMode = VideoAudioOutputMode::AudioSource;
    player->SetTargetAudioSource(0, silent);
    player->SetDirectAudioMute(0, true);
}

// Both players report here, so an early end counts as a failure only for the movie being shown. A
// 1.5 s clip that ends at time 1.5 leaves `movieFailed_` false; a length of 0, or a stop at 0.4 of
// 1.5 s, sets it.
void TitleManager::LoopPointReached(VideoPlayer& player) {
    if (!_canSkip) {
        // Ended before skipping was allowed: a short clip waits for a tap, a clip that
        // failed to play (it never reached its length) goes on once the 2 s are up.
        if (player.gameObject() == playingMovie_.Get() && (player.Length() <= 0.0 || player.Time() < player.Length()))
            movieFailed_ = true;
        return;
    }
    _canSkip = false;
    SceneTranstion();
}

// Tap and movie end share `_canSkip`: whichever comes first clears it, and the other then returns
// without effect.
void TitleManager::TouchSkip() {
    if (!_canSkip) return;
    _canSkip = false;
    // Not awaited: the sound fades while the scene change is already under way.
    StartRoutine(FadeAudio());
    SceneTranstion();
}

void TitleManager::FadeOutAudio() { StartRoutine(FadeAudio()); }

// The setter looks the player up again at each step instead of keeping the pointer, because the
// movie can go away during the fade. Without a player the routine ends at once.
Routine TitleManager::FadeAudio() {
    Ref<GameObject> movie = playingMovie_;
    VideoPlayer* player = PlayerOn(movie.Get());
    if (!player) co_return;
    auto set = [movie](float volume) {
        if (VideoPlayer* p = PlayerOn(movie.Get())) p->SetDirectAudioVolume(0, volume);
    };
    co_await FadeValue(player->GetDirectAudioVolume(0), 0.0f, kAudioFadeSeconds, set, movie.Get());
}

// Tutorial is marked complete however the movie ended, and before the flags for NextScene are
// read.
void TitleManager::SceneTranstion() {
    if (ConditionManager* conditions = ConditionManager::instance())
        conditions->ComplateCondition(ConditionType::Tutorial);
    const std::string scene =
        NextScene(buttonPushNumber, IsComplate(ConditionType::Escape), IsComplate(ConditionType::ClearScene1),
                  IsComplate(ConditionType::ClearScene2), IsComplate(ConditionType::ClearScene3));
    // No scene to load: the title stays, and the white cover comes up after 2 s.
    if (scene.empty()) {
        After(2.0f, [](TitleManager& t) {
            if (t._white) t._white->SetActive(true);
        });
        return;
    }
    LoadScene(scene);
}

void TitleManager::StartBonusStage() {
    {
        // The inner block ends the life of `oneWrite` before the scene load is requested.
        DataManager::DeferSaves oneWrite;
        if (ConditionManager* conditions = ConditionManager::instance())
            for (int c = 2001; c <= 2049; ++c) conditions->ComplateCondition(static_cast<ConditionType>(c));
        // Both ends of the ranges are included: 49 conditions above, 44 items here. Each item is
        // removed right after it is added, so none is meant to stay in hand.
        if (ItemManager* items = ItemManager::instance())
            for (int item = 1001; item <= 1044; ++item) {
                items->AddItem(static_cast<ItemType>(item), false);
                items->RemoveItem(static_cast<ItemType>(item));
            }
        DataManager::Save();
        if (BonusManager* bonus = BonusManager::instance()) bonus->ResetAll();
    }
    LoadScene("GameScene4");
}

// No new TitleManager resets a static flag, so it's put back to false here.
VEYRA_PROCESS_RESET(title_flag) { TitleManager::flg = false; }

}  // namespace veyra::game
