// Video playback: timing of the end event on the engine clock, failures, looping, where the
// sound goes, and real decoding of the generated placeholder clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeMixer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/MediaModule.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempDir.h"

namespace veyra {
namespace {

// Steps VideoPlayer through exact numbers of engine frames and checks when it ends, what it sends
// to the mixer and what it draws. A listener added by MakePlayer counts end events in a shared
// counter, and a fake mixer records the sounds instead of playing them. Tests that need the real
// placeholder clip skip themselves when it was not built. The decoder is also tested on its own,
// without a player.
constexpr const char* kClip = "SandboxClip";  // 3 s, made at build time by ffmpeg

struct VideoTest : ::testing::Test {
    // Runs after the fixture's members are built, so the fake is installed once the engine exists.
    void SetUp() override { Mixer::Install(std::make_unique<FakeMixer>()); }
    // The cast is unchecked and relies on SetUp having installed a FakeMixer.
    FakeMixer& Fake() { return static_cast<FakeMixer&>(Mixer::Current()); }

    /// The placeholder clip's file, or empty when the build had no ffmpeg.
    std::filesystem::path ClipFile() { return engine.assets().Resolve(std::string("videos/") + kClip + ".mp4"); }

    /// A player for `key` on an object that starts switched off, counting its end events.
    VideoPlayer* MakePlayer(const std::string& key) {
        // The object is switched off before the player is added, so playback can't start until the
        // clip and the listener are set. Tests start it with SetActive(true).
        GameObject* o = GameObject::Create("Movie");
        o->SetActive(false);
        auto* player = o->AddComponent<VideoPlayer>();
        player->clip = key;
        player->AddEndListener([this](VideoPlayer&) { ++ends; });
        return player;
    }
    /// Whole 1/64 s frames until `seconds` have run.
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 64 - 1e-9)); }

    Engine engine;
    int ends = 0;
};

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body,
// ahead of anything that uses the clip.
#define REQUIRE_CLIP() \
    if (ClipFile().empty()) GTEST_SKIP() << "no placeholder video (ffmpeg missing at build time)"

TEST_F(VideoTest, EndEventFiresOnceAfterTheClipsRealDuration) {
    REQUIRE_CLIP();
    VideoPlayer* player = MakePlayer(kClip);
    player->gameObject()->SetActive(true);  // playOnAwake: switching on plays
    ASSERT_TRUE(player->IsPlaying());
    const double length = player->Length();
    EXPECT_NEAR(length, 3.0, 0.05);
    // A length of 3.0 s gives 192 frames. FramesFor rounds up, and the small amount it subtracts
    // keeps floating-point noise on an exact multiple from adding a frame.
    const int frames = FramesFor(length);

    engine.Frames(frames - 1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(player->IsPlaying());
    engine.Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    engine.Frames(64);
    EXPECT_EQ(ends, 1);

    // Played again in the middle of a frame, it runs its full length from the next one.
    int hook = engine.AddHook(Engine::Phase::Input, [player] { player->Play(); });
    // The hook calls Play during this frame, which adds nothing to the playback time: the end
    // comes exactly `frames` frames later.
    engine.Frames(1);
    // Left in place, the hook would call Play in every later frame and start the clip again after
    // its end.
    engine.RemoveHook(hook);
    engine.Frames(frames - 1);
    EXPECT_EQ(ends, 1);
    engine.Frames(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoTest, PauseHoldsTheTimeAndSwitchingOffStops) {
    REQUIRE_CLIP();
    VideoPlayer* player = MakePlayer(kClip);
    player->gameObject()->SetActive(true);
    const int frames = FramesFor(player->Length());
    engine.Frames(64);
    player->Pause();
    engine.Frames(frames * 2);
    EXPECT_EQ(ends, 0);
    // An exact comparison works here because 64 steps of 1/64 s add up to 1.0 without rounding in
    // binary.
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);
    player->Play();
    // 64 frames were played before the pause, so for 192 frames this runs 127 and stops one short
    // of the end.
    engine.Frames(frames - 64 - 1);
    EXPECT_EQ(ends, 0);
    engine.Frames(1);
    EXPECT_EQ(ends, 1);

    player->Play();
    engine.Frames(10);
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Time(), 0.0);
    player->gameObject()->SetActive(true);  // plays again from the start
    engine.Frames(frames);
    // One end from the resumed play and one from the last; the play cut short by switching off
    // raised none.
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoTest, LoopingRaisesTheEventAtEveryLoop) {
    REQUIRE_CLIP();
    VideoPlayer* player = MakePlayer(kClip);
    player->isLooping = true;
    player->gameObject()->SetActive(true);
    const int frames = FramesFor(player->Length());
    engine.Frames(frames - 1);
    EXPECT_EQ(ends, 0);
    // The single frame completes the first loop and the rest run two more, which makes three end
    // events.
    engine.Frames(1 + 2 * frames);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->Time(), player->Length());
    // One sound for the start and one for each of the three restarts.
    EXPECT_EQ(Fake().Played().size(), 4u);  // the sound starts over at every loop
}

TEST_F(VideoTest, AClipThatCannotPlayLogsAndStillEndsInTheNextFrame) {
    test::TempDir dir;
    // Gone has an entry but no file, Broken has a file that is no movie, and NoSuchClip has no
    // entry, so each case fails at a different step. No placeholder clip is needed, hence no skip.
    dir.Write("manifest/videos.json",
              R"({"video": {"Gone": "videos/Gone.mp4", "Broken": "videos/Broken.mp4"}})");
    dir.Write("videos/Broken.mp4", "this is not a movie");
    engine.assets().SetRoots({dir.Path()});
    engine.assets().LoadManifest();

    const struct {
        const char* key;
        const char* reason;
    } cases[] = {
        {"NoSuchClip", "unknown video key"},
        {"Gone", "file not found"},
        {"Broken", "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each case, so a message from an earlier one can't satisfy the check.
        LogCapture log;
        // The fixture's counter is shared by the players of all three cases, so it starts from
        // zero each time.
        ends = 0;
        VideoPlayer* player = MakePlayer(c.key);
        player->gameObject()->SetActive(true);
        EXPECT_TRUE(log.Contains(std::string("Failed to play video ") + c.key + ": " + c.reason, LogKind::Error));
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(ends, 0);  // listeners added right after switching on still hear it
        engine.Frames(1);
        EXPECT_EQ(ends, 1);
        engine.Frames(10);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(VideoTest, WithoutTheVideoModuleClipsAndSoundtracksFailThroughTheirUsualPaths) {
    REQUIRE_CLIP();
    test::TempDir nowhere;
    // The folder is empty, so the module can't be found there.
    media::SetModuleFolderForTests(nowhere.Path());
    {
        LogCapture log;
        VideoPlayer* player = MakePlayer(kClip);
        player->gameObject()->SetActive(true);
        EXPECT_TRUE(log.Contains(std::string("Failed to play video ") + kClip + ": the video module", LogKind::Error));
        engine.Frames(1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(AudioClip::LoadFile(ClipFile()), nullptr);  // the soundtrack needs the module too
        EXPECT_TRUE(log.Contains("Can't load the sound", LogKind::Error));
    }
    // The folder setting is not part of the fixture and would carry over into later tests. The
    // checks above are EXPECT, not ASSERT, so a failed one still reaches this reset.
    media::SetModuleFolderForTests({});  // found again in the build folder
    ends = 0;
    VideoPlayer* player = MakePlayer(kClip);
    player->gameObject()->SetActive(true);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NE(AudioClip::LoadFile(ClipFile()), nullptr);
}

TEST_F(VideoTest, SoundRoutedToAnAudioSourcePlaysThereAtItsVolume) {
    REQUIRE_CLIP();
    GameObject* speaker = GameObject::Create("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->volume = 0.25f;
    VideoPlayer* player = MakePlayer(kClip);
    player->gameObject()->SetActive(true);
    // Routed in the same frame it was switched on: the sound never goes direct.
    player->audioOutputMode = VideoAudioOutputMode::AudioSource;
    player->SetTargetAudioSource(0, source);
    engine.Frames(1);

    ASSERT_TRUE(source->IsPlaying());
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->sampleRate, AudioClip::kMixRate);
    EXPECT_NEAR(source->clip->Length(), player->Length(), 0.05);
    // Compares by absolute value, since the loudest sample may be negative. The int16_t values are
    // widened to int first, so even -32768 has a valid absolute value.
    auto loudest = std::max_element(source->clip->Samples().begin(), source->clip->Samples().end(),
                                    [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 1000);  // the placeholder's tone, not silence
    // A single sound in total shows that nothing was also played directly.
    ASSERT_EQ(Fake().Played().size(), 1u);
    EXPECT_FLOAT_EQ(Fake().Played()[0].volume, 0.25f);

    // Paused and resumed, the source goes on with the rest of the sound.
    engine.Frames(63);
    player->Pause();
    EXPECT_FALSE(source->IsPlaying());
    player->Play();
    engine.Frames(1);
    ASSERT_TRUE(source->IsPlaying());
    // 1 + 63 frames had played, exactly one second, so the source now holds a clip with just the
    // remaining two seconds or so.
    EXPECT_NEAR(source->clip->Length(), player->Length() - 1.0, 0.05);

    player->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(VideoTest, DirectSoundFollowsMuteAndVolumeInTheSameFrame) {
    REQUIRE_CLIP();
    VideoPlayer* player = MakePlayer(kClip);
    player->gameObject()->SetActive(true);
    player->SetDirectAudioMute(0, true);
    engine.Frames(1);
    // A muted sound is still started, at volume 0, so that unmuting can raise it while it runs.
    ASSERT_EQ(Fake().Played().size(), 1u);
    EXPECT_EQ(Fake().Played()[0].volume, 0.0f);
    const int channel = Fake().Played()[0].channel;

    player->SetDirectAudioMute(0, false);
    // No frame runs between the call and the check: the change reaches the playing channel at
    // once.
    EXPECT_EQ(Fake().ChannelVolume(channel), 1.0f);
    player->SetDirectAudioVolume(0, 0.4f);
    EXPECT_FLOAT_EQ(Fake().ChannelVolume(channel), 0.4f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.4f);

    player->Pause();
    EXPECT_EQ(Fake().ChannelVolume(channel), -1.0f);  // the channel is free again
    player->Play();
    engine.Frames(1);
    ASSERT_EQ(Fake().Played().size(), 2u);  // resumed part-way at the direct volume
    EXPECT_FLOAT_EQ(Fake().Played()[1].volume, 0.4f);
}

TEST_F(VideoTest, DecoderGivesFramesOfTheClipsSizeThatChangeOverTime) {
    REQUIRE_CLIP();
    VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(ClipFile(), error)) << error;
    Texture picture;
    ASSERT_EQ(decoder.ShowFrameAt(0.0, picture, error), VideoDecoder::Result::NewFrame) << error;
    EXPECT_EQ(picture.Width(), 640);
    EXPECT_EQ(picture.Height(), 1136);
    const Rgba corner = picture.GetPixel(0, 0);  // the placeholder's flat colour, 0x2E5E8C
    // Video compression is lossy, so the colour may be off by up to 6 steps in each channel.
    EXPECT_NEAR(corner.r, 0x2E, 6);
    EXPECT_NEAR(corner.g, 0x5E, 6);
    EXPECT_NEAR(corner.b, 0x8C, 6);
    EXPECT_EQ(corner.a, 255);
    // Plain auto makes this a copy, which the later frames decoded into the same texture can't
    // change.
    const auto first = picture.TopDownPixels();

    // 0.01 s still falls within the first picture's time, so the texture needs no update.
    EXPECT_EQ(decoder.ShowFrameAt(0.01, picture, error), VideoDecoder::Result::Same);
    ASSERT_EQ(decoder.ShowFrameAt(1.5, picture, error), VideoDecoder::Result::NewFrame) << error;
    EXPECT_NE(picture.TopDownPixels(), first);  // the timer moved

    // The decoder has moved on to 1.5 s; after the rewind, time 0 must give the very same pixels
    // again.
    ASSERT_TRUE(decoder.Rewind(error)) << error;
    ASSERT_EQ(decoder.ShowFrameAt(0.0, picture, error), VideoDecoder::Result::NewFrame) << error;
    EXPECT_EQ(picture.TopDownPixels(), first);

    // Far past the 3 s clip, the first request still delivers the final picture, and the next one
    // reports the end.
    EXPECT_EQ(decoder.ShowFrameAt(60.0, picture, error), VideoDecoder::Result::NewFrame);  // the last one
    EXPECT_EQ(decoder.ShowFrameAt(61.0, picture, error), VideoDecoder::Result::End);
}

TEST_F(VideoTest, PlayerDrawsIntoItsRawImage) {
    REQUIRE_CLIP();
    GameObject* screen = GameObject::Create("Screen");
    auto* image = screen->AddComponent<RawImage>();
    VideoPlayer* player = MakePlayer(kClip);
    // Set before switching on, because the first picture is expected as soon as SetActive returns.
    player->_target = image;
    player->gameObject()->SetActive(true);
    ASSERT_TRUE(image->texture);  // the first picture is there at once
    // The image shares the player's texture, so new frames show without assigning it again.
    EXPECT_EQ(image->texture, player->OutputTexture());
    EXPECT_EQ(image->texture->Width(), 640);
    EXPECT_EQ(image->texture->Height(), 1136);
    // The version rises when the picture's contents change, which shows new frames even though the
    // texture object stays the same.
    const uint64_t version = image->texture->Version();
    engine.Frames(64);
    EXPECT_GT(image->texture->Version(), version);
}

}  // namespace
}  // namespace veyra
