/*
 * Plays the television sequence, the turning of the key and the ending. DoorHole3 takes Key1, uses
 * it up, activates Door3 and calls its OpenAction before closing itself. Door3 then shows the open
 * door, and a further tap starts Escape, which records the clear, zooms in and shows the movie.
 * The end of that movie, reported by the video player, loads ClearScene. Timed callbacks hold a
 * Ref to their view and test it first, since the view may be gone by then.
 */
#include "game/room1/ExitViews.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/ActionManager.h"
#include "game/core/ConditionManager.h"
#include "game/core/DataManager.h"
#include "game/core/FadeManager.h"
#include "game/core/GameController.h"
#include "game/core/SoundManager.h"
#include "game/locks/CodeLock.h"
#include "game/room1/RoomSteps.h"
#include "game/room1/RoomView.h"
#include "game/rooms/GameManager.h"

namespace veyra::game {

using namespace room;

// --- Display3 ---

void Display3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"open", &open}, {"disc", &disc}, {"tv_on", &tv_on}})
        f.Field(name, *ref, Binding::Optional);
}

void Display3::OnStarted() {
    SetupPickup(ItemType::Disc1, disc);
    Ref<Display3> self(this);
    OnTap(touch.Get(), [self] {
        if (!self) return;
        Play("disc_open");
        // Load closes the tray again, so it may be opened after the disc was taken; the disc then
        // stays hidden.
        SetShown(self->disc, !IsGot(ItemType::Disc1));
        SetShown(self->open, true);
        SetShown(self->touch, false);
    });
    init = true;
    Load();
}

void Display3::Load() {
    SetShown(touch, true);
    SetShown(open, false);
    SetShown(disc, false);
    SetShown(tv_on, IsComplete(ConditionType::RemoconOn));
}

void Display3::StartAction() {
    StartRoutine(TvSequence());
}

// The k...At marks all count from the start of the routine, so each wait subtracts the mark before
// it. They must stay in the order flat, open, fade, or a difference turns negative.
Routine Display3::TvSequence() {
    co_await WaitSeconds(kFlatAt);
    // Flattened to zero height at full width, so that the tween on axis 1 (y) unfolds the picture
    // from a line.
    if (tv_on) tv_on->transform().SetLocalScale({1.0f, 0.0f, 0.0f});
    co_await WaitSeconds(kOpenAt - kFlatAt);
    if (tv_on) tweens::ScaleAxis(tv_on.Get(), 1, 1.0f, kOpenSeconds);
    co_await WaitSeconds(kFadeAt - kOpenAt);
    if (GameController* controller = GameController::instance())
        controller->BlackFadeInOut(
            [] {
                GameManager::ShowJellyfish();
                if (GameManager* manager = GameManager::instance()) manager->CloseObject(1);
            },
            kFadeSeconds);
}

// --- Door3 ---

void Door3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] :
         {std::pair{"touch", &touch}, {"input", &input}, {"open", &open}, {"movie", &movie}, {"white", &white}})
        f.Field(name, *ref, Binding::Optional);
}

// The touch handler picks the stage: key not used leads to the keyhole, door closed opens it, door
// open starts the ending. Since Load hides open, a player returning after the key was used needs
// one tap to open and a second to leave.
void Door3::OnStarted() {
    Ref<Door3> self(this);
    OnTap(touch.Get(), [self] {
        if (!self || self->escaping_) return;
        if (!IsUsed(ItemType::Key1))
            Push("DoorHole3");
        else if (IsShown(self->open))
            self->Escape();
        else
            self->Open();
    });
    OnTap(input.Get(), [self] {
        if (self && !self->escaping_) Push("DoorSwitchView1");
    });
    init = true;
    Load();
}

void Door3::Load() {
    SetShown(open, false);
}

void Door3::Open() {
    Block(1.0f);
    Play(SoundManager::DOOR_OPEN_OLD);
    FadeIn(open, 1.0f);
}

// DoorHole3 calls this after making the door active; the opening then follows by itself, without a
// tap.
void Door3::OpenAction() {
    Ref<Door3> self(this);
    StartRoutine(ActionManager::DelayMethod(kOpenDelay, [self] {
        if (self) self->Open();
    }));
}

void Door3::Escape() {
    // Set before anything else, because both tap handlers test it and the ending must run only
    // once.
    escaping_ = true;
    if (ConditionManager* conditions = ConditionManager::instance()) {
        conditions->ComplateCondition(ConditionType::ClearScene1);
        conditions->ComplateCondition(ConditionType::Escape);
    }
    if (SoundManager* sound = SoundManager::instance()) sound->StopBgm(3.0f);
    GameManager* manager = GameManager::instance();
    if (manager) {
        SetShown(manager->_footerPanel, false);
        SetShown(manager->_headerPanel, false);
    }
    // Zero is also what BlackBoard1 reads when no chair was ever placed, so its Load no longer
    // shows the chair.
    DataManager::SetInt("Chair", 0);
    UseUp(ItemType::Chair1);
    FadeIn(white, kZoomSeconds);
    const glm::vec3 scale = gameObject()->transform().LocalScale();
    Ref<Door3> self(this);
    tweens::Scale(gameObject(), {1.1f * scale.x, 1.1f * scale.x, 0.0f}, kZoomSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            // Both delays count from the end of the zoom, not from the tap. The white cover hides
            // the start of the movie only as long as kMovieAfterZoom is smaller than
            // kUncoverAfterZoom.
            Tween::DelayedCall(kMovieAfterZoom, [self] {
                if (self) self->ShowMovie();
            });
            Tween::DelayedCall(kUncoverAfterZoom, [self] {
                if (self) FadeOut(self->white, kUncoverSeconds);
            });
        });
    // Held until the scene changes: a later tap could run the ending twice or hide the door
    // and its video, and the end would never come.
    Block(kEndingHold);
}

// Needs a movie object that carries a VideoPlayer: the end listener added at the bottom is what
// leads on to ClearScene.
void Door3::ShowMovie() {
    if (GameManager* manager = GameManager::instance(); manager && manager->View1)
        if (GameObject* bubble = manager->View1->FindDescendant("bubble")) bubble->SetActive(false);
    if (!movie) return;
    movie->SetActive(true);
    VideoPlayer* player = movie->GetComponent<VideoPlayer>();
    if (!player) return;
    // With BGM at 0 the movie runs silently: its sound is routed to an AudioSource of volume 0,
    // and the direct output of track 0 is muted as well.
    if (DataManager::GetInt("BGM", 0) == 0) {
        AudioSource* source = gameObject()->AddComponent<AudioSource>();
        player->audioOutputMode = VideoAudioOutputMode::AudioSource;
        player->SetTargetAudioSource(0, source);
        source->volume = 0.0f;
        player->SetDirectAudioMute(0, true);
    }
    Ref<Door3> self(this);
    player->AddEndListener([self](VideoPlayer& p) {
        if (self) self->LoopPointReached(p);
    });
}

// The video's end decides when the scene changes, while the block set in Escape is a fixed time,
// so kEndingHold has to outlast the zoom, the movie and the fade.
void Door3::LoopPointReached(VideoPlayer&) {
    if (FadeManager* fader = FadeManager::Instance()) fader->LoadScene("ClearScene", kClearFade);
}

// --- DoorHole3 ---

void DoorHole3::Reflect(FieldVisitor& f) {
    for (auto [name, ref] : {std::pair{"touch", &touch}, {"obj1", &obj1}, {"obj2", &obj2}})
        f.Field(name, *ref, Binding::Optional);
}

void DoorHole3::OnStarted() {
    Ref<DoorHole3> self(this);
    OnTap(touch.Get(), [self] {
        if (self && self->CanMix()) self->Mix();
    });
    init = true;
    Load();
}

bool DoorHole3::CanMix() {
    return SelectedItem() == ItemType::Key1;
}

// The key is not used up here but later, in Action, so kBlock has to cover kTurnAt plus the two
// fades that follow.
void DoorHole3::Mix() {
    Block(kBlock);
    FadeIn(obj1, 1.0f);
    Ref<DoorHole3> self(this);
    Tween::DelayedCall(kTurnAt, [self] {
        if (self) self->StartRoutine(self->Action(1.0f));
    });
}

// With a duration of 1.0, obj1 and obj2 cross-fade from 0 to 1 s, the key is used up at 1 s, obj2
// fades until 2 s, and only then is the door handed over.
Routine DoorHole3::Action(float duration) {
    Play("鍵開錠");
    FadeOut(obj1, duration);
    FadeIn(obj2, duration);
    co_await WaitSeconds(duration);
    UseUp(ItemType::Key1);
    FadeOut(obj2, duration);
    co_await WaitSeconds(duration);
    // The door is activated and told to open before CloseObject, because this routine runs on the
    // keyhole view and should have nothing left to do once that closes.
    if (GameObject* door = CodeLock::FindView("Door3")) {
        door->SetActive(true);
        if (Door3* view = door->GetComponent<Door3>()) view->OpenAction();
    }
    if (GameManager* manager = GameManager::instance()) manager->CloseObject(1);
}

}  // namespace veyra::game
