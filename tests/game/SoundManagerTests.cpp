// The sound manager: first-run settings, the voice allocator (same-frame merge, refusals,
// full voices), music on the two players, and the per-frame volume pass.

#include <gtest/gtest.h>

#include <set>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/FakeMixer.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "support/TempDir.h"
#include "tools/tones/ToneSynth.h"

namespace veyra::game {
namespace {

using SM = SoundManager;

/// An engine whose built-in sound folders hold a few silent clips of known length, a save
/// store in a temporary folder and a fresh headless mixer.
struct SoundTest : ::testing::Test {
    // The order matters: the save folder is set before a sound manager can read settings, and the
    // mixer is installed before it is fetched and cast. The manager itself is not made here, so
    // each test can change the saved settings or the live volumes around its own call to Make.
    SoundTest() {
        SetPrivateFolder(saves.Path());
        InstallAudio(engine, true);
        fake = static_cast<FakeMixer*>(&Mixer::Current());
        for (const char* clip : {"itemGet", "click", "SWITCH1", "se_action_pencil"}) WriteClip("SE", clip, 1.0);
        // Ten seconds outlasts the sixteen frames the full-voices test needs to occupy every
        // voice, so none runs out while the others fill.
        WriteClip("SE", "long", 10.0);
        WriteClip("SE", "bell.m4a", 1.0);
        for (const char* clip : {"1-1", "1-2", "bgm_stageclear"}) WriteClip("BGM", clip, 5.0);
        engine.assets().SetRoots({assets.Path()});
    }

    void WriteClip(const std::string& folder, const std::string& name, double seconds) {
        // The sample count is the length times the rate, and the vector's elements start at zero,
        // which is silence. The suffix is added even to a name with a dot, so "bell.m4a" becomes
        // bell.m4a.wav.
        std::vector<int16_t> silence(static_cast<size_t>(seconds * tones::kRate));
        assets.Write("builtin/Audio/" + folder + "/" + name + ".wav", tones::EncodeWav(silence));
    }
    SM* Make() { return GameObject::Create("SoundManager")->AddComponent<SM>(); }
    // Counts the starts the mixer recorded, including voices that have since stopped. A merged or
    // refused request therefore leaves the number unchanged.
    int PlayedCount(const std::string& clip) const {
        int n = 0;
        for (auto& p : fake->Played()) n += p.clip == clip;
        return n;
    }

    // Members are destroyed in reverse order, so both folders outlive the engine that reads from
    // them.
    veyra::test::TempDir saves;
    veyra::test::TempDir assets;
    Engine engine;
    FakeMixer* fake = nullptr;
    LogCapture log;
};

TEST_F(SoundTest, FirstRunWritesAndSavesDefaultsAndLaterRunsKeepTheSettings) {
    SM* sound = Make();
    DataManager::ResetForTests();  // read back what reached the file
    // Each fallback differs from the expected value, so a setting that never reached the file
    // fails here instead of passing by its default.
    EXPECT_EQ(DataManager::GetInt("SettingVolume", 0), 1);
    EXPECT_EQ(DataManager::GetInt("BGM", -1), 100);
    EXPECT_EQ(DataManager::GetInt("SE", -1), 100);
    EXPECT_EQ(DataManager::GetInt("VIBE", -1), 1);
    EXPECT_FLOAT_EQ(sound->volume.bgm, 1.0f);

    DataManager::SetInt("BGM", 30);
    DataManager::SetInt("SE", 70);
    DataManager::SetInt("VIBE", 0);
    DataManager::Save();
    // The old manager must be gone before the next Make. While it lives, a second one is treated
    // as a copy and destroys itself, as the next test shows.
    Destroy(sound->gameObject());
    engine.Frames(1);
    DataManager::ResetForTests();
    sound = Make();
    EXPECT_EQ(DataManager::GetInt("BGM", -1), 30);
    EXPECT_EQ(DataManager::GetInt("VIBE", -1), 0);
    // Saved volumes are percentages and live ones fractions: 30 becomes 0.3 and 70 becomes 0.7.
    EXPECT_FLOAT_EQ(sound->volume.bgm, 0.3f);
    EXPECT_FLOAT_EQ(sound->volume.se, 0.7f);
}

TEST_F(SoundTest, ACopyFromAReloadedTitleSetsTheLiveVolumesAndGoes) {
    SM* live = Make();
    live->volume.bgm = 0.9f;  // the settings window moved the slider without saving
    DataManager::SetInt("BGM", 40);
    SM* copy = Make();
    EXPECT_EQ(SM::instance(), live);
    // No frame has run since Make, so the copy is already marked for destruction while it is being
    // created, after handing the stored 40 to the live manager as 0.4.
    EXPECT_TRUE(copy->IsDestroying());
    EXPECT_FLOAT_EQ(live->volume.bgm, 0.4f);
}

/// Plays a clip from its Update; placed before or after the manager in the frame.
struct ClipPlayer : Component {
    VEYRA_COMPONENT(ClipPlayer)
public:
    int order = 0;
    std::string clip;
    // Keeps the handle of the latest request. Emptying the clip name stops further requests but
    // leaves this handle for later comparison.
    SM::HandlePtr got;
    int ExecutionOrder() const override { return order; }
    void Update() override {
        if (!clip.empty()) got = SM::instance()->PlaySe(clip, 1.0f);
    }
};

TEST_F(SoundTest, AClipRequestedTwiceInOneFramePlaysOnceWhateverTheComponentOrder) {
    SM* sound = Make();
    auto* early = GameObject::Create("early")->AddComponent<ClipPlayer>();
    auto* late = GameObject::Create("late")->AddComponent<ClipPlayer>();
    // One request comes ahead of the manager in the frame and the other behind it. A merge record
    // cleared in the manager's own Update would let the second request play again.
    early->order = -100;
    late->order = 100;
    early->clip = late->clip = SM::ITEM_GET;
    engine.Frames(1);
    ASSERT_TRUE(early->got);
    EXPECT_EQ(early->got, late->got);
    EXPECT_EQ(PlayedCount("itemGet"), 1);

    // Also two direct calls in one frame.
    early->clip = late->clip = "";
    auto first = sound->PlaySe(SM::CLICK);
    EXPECT_EQ(sound->PlaySe(SM::CLICK), first);
    EXPECT_EQ(PlayedCount("click"), 1);

    // The next frame, while the first is still playing, takes a second voice.
    engine.Frames(1);
    auto again = sound->PlaySe(SM::ITEM_GET);
    ASSERT_TRUE(again);
    EXPECT_NE(again, early->got);
    EXPECT_EQ(PlayedCount("itemGet"), 2);
}

TEST_F(SoundTest, TheSeventeenthVoiceIsRefusedAndNothingIsInterrupted) {
    SM* sound = Make();
    std::vector<SM::HandlePtr> handles;
    // A frame passes after each request because requests for the same clip within one frame share
    // a voice. Without it the loop would occupy a single voice.
    for (int i = 0; i < SM::cNumChannel; ++i) {
        handles.push_back(sound->PlaySe("long"));
        engine.Frames(1);
    }
    EXPECT_EQ(std::set<SM::HandlePtr>(handles.begin(), handles.end()).size(), 16u);
    // With all voices busy a request returns null, both for a clip that is already sounding and
    // for a different one.
    EXPECT_EQ(sound->PlaySe("long"), nullptr);
    EXPECT_EQ(sound->PlaySe(SM::ITEM_GET), nullptr);
    for (int v = 0; v < SM::cNumChannel; ++v) EXPECT_TRUE(sound->SeSource(v)->IsPlaying()) << v;

    engine.Advance(10.0);  // every voice has run out
    EXPECT_TRUE(sound->PlaySe(SM::ITEM_GET));
}

TEST_F(SoundTest, EffectsAreRefusedByTheSavedSettingNotTheLiveVolume) {
    SM* sound = Make();
    DataManager::SetInt("SE", 0);
    EXPECT_EQ(sound->PlaySe(SM::ITEM_GET), nullptr);
    EXPECT_EQ(PlayedCount("itemGet"), 0);

    DataManager::SetInt("SE", 50);
    sound->volume.se = 0.0f;  // slider at zero, not yet saved: still plays, silently
    // The handle reports the volume asked for, 0.5, not its product with the live volume of 0.
    auto handle = sound->PlaySe(SM::ITEM_GET, 0.5f);
    ASSERT_TRUE(handle);
    EXPECT_FLOAT_EQ(handle->volume, 0.5f);
    EXPECT_EQ(handle->clipName, "itemGet");
}

TEST_F(SoundTest, AnUnknownEffectPlaysTheFirstClipAndIsLogged) {
    SM* sound = Make();
    auto handle = sound->PlaySe("no_such_clip");
    ASSERT_TRUE(handle);
    EXPECT_TRUE(log.Contains("SE name 'no_such_clip'", LogKind::Error));
    ASSERT_FALSE(fake->Played().empty());
    EXPECT_EQ(fake->Played().back().clip, sound->SeClips()[0]->name);
}

TEST_F(SoundTest, OnlyTheThreeNamedClipsGetARandomPitch) {
    SM* sound = Make();
    // The seed makes the run repeatable. If the three pitches are equally likely, 40 draws miss
    // one of them with a chance of about 3 * (2/3)^40, far below one in a million.
    Random::Seed(7);
    std::set<float> pitches;
    for (int i = 0; i < 40; ++i) {
        sound->PlaySe(SM::SWITCH1);
        sound->PlaySe(SM::PENCIL);
        engine.Frames(1);
        // Each pass takes two voices with one-second clips. Without this stop all 16 would be busy
        // after eight passes, and later requests would be refused instead of drawing a pitch.
        sound->StopSe();
    }
    for (auto& p : fake->Played())
        if (p.clip == "SWITCH1") pitches.insert(p.pitch);
        else EXPECT_EQ(p.pitch, 1.0f) << p.clip;
    EXPECT_EQ(pitches, (std::set<float>{0.9f, 1.0f, 1.1f}));
}

TEST_F(SoundTest, DelayedEffectPlaysAfterItsDelay) {
    SM* sound = Make();
    sound->PlaySe(SM::CLICK, 1.0f, 0.5f);
    // Stops one frame short of the delay: at 64 frames a second that is 31 frames, and the effect
    // must start on the 32nd.
    engine.Advance(0.5 - 1.0 / 64);
    EXPECT_EQ(PlayedCount("click"), 0);
    engine.Frames(1);
    EXPECT_EQ(PlayedCount("click"), 1);
}

TEST_F(SoundTest, VolumePassScalesMusicAndFollowsSetSeVolume) {
    SM* sound = Make();
    sound->PlayBgm(SM::BGM_GAME1);
    auto click = sound->PlaySe(SM::CLICK);
    auto other = sound->PlaySe(SM::ITEM_GET);
    sound->volume.bgm = 0.5f;
    sound->volume.se = 0.8f;
    sound->SetSeVolume(SM::CLICK, 0.5f);
    engine.Frames(1);
    // The frame pass sets music to the live volume times 0.4, here 0.2. Effects get the live
    // volume times their own factor: 0.8 * 0.5 = 0.4 for the click on voice 0, and 0.8 for voice
    // 1, which has no factor set.
    EXPECT_FLOAT_EQ(sound->BgmSource()->volume, 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(sound->SeSource(0)->volume, 0.4f);
    EXPECT_FLOAT_EQ(sound->SeSource(1)->volume, 0.8f);

    sound->volume.mute = true;
    engine.Frames(1);
    EXPECT_TRUE(sound->BgmSource()->mute);
    // Voice 15 has played nothing, so this shows that muting reaches idle voices too.
    EXPECT_TRUE(sound->SeSource(15)->mute);
}

TEST_F(SoundTest, PlayBgmOfThePlayingClipKeepsItAndOnlyTheClearTuneDoesNotLoop) {
    SM* sound = Make();
    auto first = sound->PlayBgm(SM::BGM_GAME1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(fake->Played().back().loop);
    // Moves the position away from zero, so that a restart by the second PlayBgm would be noticed.
    engine.Advance(1.0);
    const float position = sound->BgmSource()->Time();
    EXPECT_EQ(sound->PlayBgm(SM::BGM_GAME1), first);
    EXPECT_EQ(PlayedCount("1-1"), 1);
    EXPECT_FLOAT_EQ(sound->BgmSource()->Time(), position);

    sound->PlayBgm(SM::BGM_CLEAR);
    EXPECT_EQ(fake->Played().back().clip, "bgm_stageclear");
    EXPECT_FALSE(fake->Played().back().loop);
    // The clip lasts 5 seconds, so a looping one would still be playing after 5.5.
    engine.Advance(5.5);
    EXPECT_FALSE(sound->IsBgmPlaying());
}

TEST_F(SoundTest, PlayBgmReadsTheSavedMusicVolume) {
    SM* sound = Make();
    // The live volume was set to full when the manager was made, so the zero below can only come
    // from PlayBgm reading the setting again. An effect would be refused at this setting.
    DataManager::SetInt("BGM", 0);
    ASSERT_TRUE(sound->PlayBgm(SM::BGM_GAME2));  // music still starts, at volume 0
    engine.Frames(1);
    EXPECT_TRUE(sound->IsBgmPlaying());
    EXPECT_FLOAT_EQ(sound->BgmSource()->volume, 0.0f);
}

TEST_F(SoundTest, AnUnknownMusicNameIsLoggedAndChangesNothing) {
    SM* sound = Make();
    auto playing = sound->PlayBgm(SM::BGM_GAME1);
    // The unary plus turns each lambda into a plain function pointer. The two then share one type,
    // which the loop's initializer list requires.
    for (auto* play : {+[](SM* s) { return s->PlayBgm("no_such_tune"); },
                       +[](SM* s) { return s->PlayBgmSub("no_such_tune", 1.0f); }}) {
        log.Clear();
        EXPECT_EQ(play(sound), nullptr);
        EXPECT_TRUE(log.Contains("no_such_tune", LogKind::Error));
    }
    EXPECT_EQ(sound->PlayBgm(SM::BGM_TITLE), nullptr);  // a constant whose clip this fixture lacks
    EXPECT_EQ(PlayedCount("1-1"), 1);
    EXPECT_TRUE(sound->IsBgmPlaying());
    EXPECT_EQ(sound->PlayBgm(SM::BGM_GAME1), playing);
}

TEST_F(SoundTest, SubPlayerRestartsItsClipAndTakesTheFrameRuleNextFrame) {
    SM* sound = Make();
    sound->volume.bgm = 0.5f;
    auto sub = sound->PlayBgmSub("1-2", 0.6f);
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->clipName, "1-2");
    // The sub player's volume is set at once, before any frame: 0.5 * 0.6 = 0.3. The next frame
    // pass replaces the 0.6 with the usual 0.4, giving 0.2.
    EXPECT_FLOAT_EQ(sound->BgmSourceSub()->volume, 0.3f);
    EXPECT_EQ(sound->PlayBgmSub("1-2", 0.6f), sub);
    // Unlike PlayBgm, asking for the same clip again starts it over: the handle stays the same but
    // a second start is recorded.
    EXPECT_EQ(PlayedCount("1-2"), 2);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(sound->BgmSourceSub()->volume, 0.5f * 0.4f);
}

TEST_F(SoundTest, StopBgmFadesBothPlayersOutThenStopsThem) {
    SM* sound = Make();
    sound->PlayBgm(SM::BGM_GAME1);
    sound->PlayBgmSub("1-2", 1.0f);
    engine.Frames(1);
    sound->StopBgm(1.0f);
    engine.Advance(0.5);
    // Unfaded, the volume would be 1.0 * 0.4 = 0.4, so anything strictly between 0 and 0.4 shows
    // the fade at work.
    const float halfway = sound->BgmSource()->volume;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 0.4f);  // the fade wins over the per-frame rule
    EXPECT_LT(sound->BgmSourceSub()->volume, 0.4f);
    engine.Advance(0.5);
    EXPECT_FALSE(sound->IsBgmPlaying());
    EXPECT_FALSE(sound->BgmSourceSub()->IsPlaying());
    EXPECT_EQ(sound->BgmSource()->clip, nullptr);

    // New music after the fade plays at the usual volume.
    sound->PlayBgm(SM::BGM_GAME2);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(sound->BgmSource()->volume, 0.4f);
}

TEST_F(SoundTest, MusicStartedDuringAFadeOutIsNotStoppedByIt) {
    SM* sound = Make();
    sound->PlayBgm(SM::BGM_GAME1);
    sound->StopBgm(1.0f);
    engine.Advance(0.5);
    sound->PlayBgm(SM::BGM_GAME2);
    // Runs to 1.5 seconds after StopBgm, past the point where the fade would have ended. A fade
    // still pending would have stopped the new clip or left its volume below 0.4.
    engine.Advance(1.0);
    EXPECT_TRUE(sound->IsBgmPlaying());
    EXPECT_FLOAT_EQ(sound->BgmSource()->volume, 0.4f);
}

TEST_F(SoundTest, StopSeStopsEveryVoiceOrTheFirstOfOneClip) {
    SM* sound = Make();
    sound->PlaySe(SM::CLICK);
    // Gives the second click a voice of its own: clicks sit on voices 0 and 1, the item sound on
    // 2. Stopping by name then ends only the lowest-numbered match.
    engine.Frames(1);
    sound->PlaySe(SM::CLICK);
    sound->PlaySe(SM::ITEM_GET);
    sound->StopSe(SM::CLICK);
    EXPECT_FALSE(sound->SeSource(0)->IsPlaying());
    EXPECT_EQ(sound->SeSource(0)->clip, nullptr);
    EXPECT_TRUE(sound->SeSource(1)->IsPlaying());
    sound->StopSe();
    for (int v = 0; v < 3; ++v) EXPECT_FALSE(sound->SeSource(v)->IsPlaying()) << v;
}

}  // namespace
}  // namespace veyra::game
