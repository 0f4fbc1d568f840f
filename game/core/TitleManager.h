#pragma once
/// The title screen: the scene the game starts in and comes back to.
///
/// It sets the device-wide play settings, shows the title (after the splash logo or a
/// short white fade), and on a tap plays the intro movie and starts the story; once the
/// story is cleared the tap opens a small menu instead (restart, bonus stage, third mode).
/// Every way out plays a movie that may be skipped after 2 s, then the next scene is chosen
/// from the progress flags and loaded through the fader.
///
/// The component sits on the title's "Canvas"; its object fields bind to the descendants
/// of the same names. Taps go through `Common::AddEventTrigger`, so they are dropped while
/// the fader runs. The timed steps are the tween library's delayed calls.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/time/Routine.h"

namespace veyra {
class VideoPlayer;
}

namespace veyra::game {

class TitleManager : public Component {
    VEYRA_COMPONENT(TitleManager)
public:
    /// Set by the clear scene when all ten bonus objects were found; the next title visit
    /// shows the game-clear pop-up once (Japanese only) and clears it.
    static inline bool flg = false;

    /// True: the short white fade; false: the splash logo sequence.
    bool SplashFlg = true;

    Ref<GameObject> _touchBlock;
    /// The background, also the tap area of the whole screen.
    Ref<GameObject> _imageBack;
    /// The menu panel over the background once the story is cleared.
    Ref<GameObject> _imageBack2;
    Ref<GameObject> _titleText;
    Ref<GameObject> _restartButton;
    Ref<GameObject> _bonusButton;
    Ref<GameObject> _buttonMinigame;
    /// The restart question with its text and its two answers.
    Ref<GameObject> _restart;
    Ref<GameObject> _restartText;
    Ref<GameObject> _yes;
    Ref<GameObject> _no;
    /// The intro movie (story not cleared) and the second movie (story cleared); switching
    /// one on plays it.
    Ref<GameObject> _movie;
    Ref<GameObject> _movie2;
    Ref<GameObject> splash;
    Ref<GameObject> _white;

    /// The movie may be left (by a tap or by its end).
    bool _canSkip = false;
    /// The menu choice: 0 none, 1 restart confirmed, 2 bonus stage, 3 third mode.
    int buttonPushNumber = 0;

    /// The next scene for a menu choice and the progress flags, or "" when none follows
    /// (all three stages cleared without the story's end).
    static std::string NextScene(int buttonPushNumber, bool escape, bool clearScene1, bool clearScene2,
                                 bool clearScene3);

    /// The splash logo, then the white fade, the title and the menu release (11.5 s).
    void Splash();
    /// The white fade, the title and the menu release (5 s).
    void SceneStart();
    /// Wipes the progress, then `LoadGame`.
    void NewGame();
    /// Blocks touches and plays the movie.
    void LoadGame();
    void ShowMovie();
    /// Fades the playing movie's sound to silence over 2 s.
    void FadeOutAudio();
    /// Records the tutorial flag and loads the next scene through the fader.
    void SceneTranstion();
    /// A direct way into the bonus stage: the first room counted as done, the bonus stage
    /// reset, then "GameScene4".
    void StartBonusStage();
    /// End-of-clip handler of both movies.
    void LoopPointReached(VideoPlayer& player);

    /// The movie switched on by `ShowMovie`, or null.
    GameObject* PlayingMovie() const { return playingMovie_.Get(); }

    void Reflect(FieldVisitor& f) override;
    void OnCreated() override;
    void OnStarted() override;

private:
    void FadeButtons();
    void TouchBackground();
    void TouchRestart();
    void TouchYes();
    void TouchNo();
    void TouchBonus();
    void TouchMinigame();
    void TouchSkip();
    /// A menu choice that leads straight to the movie: the three buttons fade out over 1 s,
    /// then `LoadGame`.
    void ChooseAndPlay(int choice, GameObject* chosen);
    void SetTouchBlock(bool on);
    void MuteMovie(GameObject* movie);
    /// Runs `step` `delay` seconds from now, unless this title is gone by then.
    void After(float delay, std::function<void(TitleManager&)> step);
    Routine FadeAudio();

    Ref<GameObject> playingMovie_;
    /// The playing movie failed and ended before skipping was allowed.
    bool movieFailed_ = false;
};

}  // namespace veyra::game
