/*
 * Tests sound from the source component down to the files. AudioTest installs a fake mixer that
 * runs on engine time, so Frames and Advance move playback on without real waiting, while the SDL
 * mixer test uses the dummy driver and does wait. AudioFiles adds a temporary folder and fills it
 * with synthesised tones, so a loaded clip can be compared with what the synthesiser produces.
 * Where a message is expected, the LogCapture is made before the call that logs it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "support/TempDir.h"
#include "tools/tones/ToneSynth.h"

namespace veyra {
namespace {

/// A silent mono clip of `seconds` at 44100 Hz.
std::shared_ptr<AudioClip> Silence(const std::string& name, double seconds) {
    // The vector starts as zeros, which is silence, and a fraction of a sample is cut off: 0.25 s
    // gives 11025 samples.
    return AudioClip::FromPcm(name, 44100, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 44100)));
}

// The `true` asks for the fake mixer, and the static_cast in `mixer()` relies on it; the first
// test asserts IsFake for that reason. The engine is a member, so it exists before InstallAudio
// runs in the constructor body.
struct AudioTest : ::testing::Test {
    Engine engine;
    AudioTest() { InstallAudio(engine, true); }
    FakeMixer& mixer() { return static_cast<FakeMixer&>(Mixer::Current()); }
    // Every call makes an object of its own, so a test can fill the voices with separate sources
    // that share one clip.
    AudioSource* Source(std::shared_ptr<AudioClip> clip, AudioGroup group = AudioGroup::Effects) {
        auto* s = GameObject::Create("source")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->group = group;
        return s;
    }
};

TEST_F(AudioTest, EffectVoicesRunOutAtSixteenAndFreeWhenClipsEnd) {
    ASSERT_TRUE(mixer().IsFake());
    auto clip = Silence("pi", 0.5);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 17; ++i) sources.push_back(Source(clip));
    for (int i = 0; i < 16; ++i) sources[i]->Play();
    EXPECT_FALSE(mixer().HasFreeVoice(AudioGroup::Effects));
    sources[16]->Play();
    EXPECT_FALSE(sources[16]->IsPlaying()) << "the 17th effect is refused";
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(sources[i]->IsPlaying()) << "nothing is interrupted";

    // Music has its own channels.
    auto* music = Source(Silence("1-1", 2), AudioGroup::Music);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());

    // Exactly the length of the effect clip, so all sixteen voices come free together and the
    // refused source can play at last.
    engine.Advance(0.5);
    EXPECT_EQ(mixer().FreeVoices(AudioGroup::Effects), 16);
    sources[16]->Play();
    EXPECT_TRUE(sources[16]->IsPlaying());
    // 16 effects, the music and the second try of the 17th source make 18; the refused try leaves
    // no record.
    EXPECT_EQ(mixer().Played().size(), 18u);
}

TEST_F(AudioTest, PlayingLastsTheClipsDurationAtItsPitch) {
    // 0.25 s is 16 frames of 1/64 s; at pitch 1.1 it is 10023 samples, 14.5 frames.
    struct Case {
        float pitch;
        int framesPlaying;  // still playing after this many frames, stopped after one more
    } cases[] = {{1.0f, 15}, {0.5f, 31}, {1.1f, 14}, {0.9f, 17}};
    for (const auto& c : cases) {
        auto* s = Source(Silence("tick", 0.25));
        s->pitch = c.pitch;
        s->Play();
        engine.Frames(c.framesPlaying);
        EXPECT_TRUE(s->IsPlaying()) << "pitch " << c.pitch;
        engine.Frames(1);
        EXPECT_FALSE(s->IsPlaying()) << "pitch " << c.pitch;
        EXPECT_EQ(s->Time(), 0.0f);
    }
}

TEST_F(AudioTest, LoopedSourcePlaysUntilStoppedAndItsTimeWraps) {
    auto* s = Source(Silence("bgm", 0.25), AudioGroup::Music);
    s->loop = true;
    s->Play();
    engine.Advance(0.3125);  // 1.25 loops
    EXPECT_TRUE(s->IsPlaying());
    // 0.3125 s less one whole loop of 0.25 s leaves 0.0625 s.
    EXPECT_NEAR(s->Time(), 0.0625, 1e-4);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    // Both music channels are free with no frame in between, so Stop gives its voice back at once.
    EXPECT_EQ(mixer().FreeVoices(AudioGroup::Music), 2);
}

TEST_F(AudioTest, VolumeAndMuteReachThePlayingChannelInTheSameFrame) {
    auto* s = Source(Silence("itemGet", 1));
    s->volume = 0.8f;
    s->Play();
    // The play record is checked for the starting values; the changes made afterwards are read
    // from the channel itself.
    const auto& played = mixer().Played().back();
    EXPECT_EQ(played.clip, "itemGet");
    EXPECT_FLOAT_EQ(played.volume, 0.8f);
    EXPECT_FALSE(played.loop);

    const int channel = played.channel;
    auto volumeNow = [&] { return mixer().ChannelVolume(channel); };
    s->volume = 0.5f;
    // The source's new volume is given one frame to reach the channel, and the mute below gets the
    // same.
    engine.Frames(1);
    EXPECT_FLOAT_EQ(volumeNow(), 0.5f);
    s->mute = true;
    engine.Frames(1);
    EXPECT_FLOAT_EQ(volumeNow(), 0.0f);
}

TEST_F(AudioTest, SourceStopsWhenDisabledSwitchedOffOrDestroyed) {
    // At 5 s the clip can't run out within this test, so a voice that comes free was freed by the
    // switch-off and not by the clip's end.
    auto clip = Silence("door_open", 5);
    auto* disabled = Source(clip);
    auto* switchedOff = Source(clip);
    auto* destroyed = Source(clip);
    for (auto* s : {disabled, switchedOff, destroyed}) s->Play();
    ASSERT_EQ(mixer().FreeVoices(AudioGroup::Effects), 13);

    disabled->SetEnabled(false);
    EXPECT_FALSE(disabled->IsPlaying());
    switchedOff->gameObject()->SetActive(false);
    EXPECT_FALSE(switchedOff->IsPlaying());
    // Disabling and deactivating are checked at once, whereas the destroyed source is given a
    // frame before its voice is counted.
    Destroy(destroyed->gameObject());
    engine.Frames(1);
    EXPECT_EQ(mixer().FreeVoices(AudioGroup::Effects), 16);

    LogCapture log;
    disabled->Play();
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source", LogKind::Warning));
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    auto* o = GameObject::Create("jingle");
    // Inactive before the component is added, so the clip and `playOnAwake` are in place when the
    // source is first enabled.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = Silence("fanfare", 1);
    s->playOnAwake = true;
    EXPECT_FALSE(s->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    // Lets the 1 s clip run out, so the last check sees a new start and not the rest of the first
    // one.
    engine.Advance(1);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
}

TEST(AudioResample, PitchChangesLengthAndReadsTheClipFaster) {
    std::vector<int16_t> ramp(44100);
    // Each sample tells its own position, which shows where the resampler read. Halving keeps the
    // top value at 22049, within the range of int16_t.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i / 2);
    auto clip = AudioClip::FromPcm("ramp", 44100, 1, ramp);

    auto higher = ResamplePitch(*clip, 1.1f);
    EXPECT_EQ(higher.size(), 40091u);  // 44100 / 1.1
    // Output sample 10000 reads the clip at 10000 * 1.1 = 11000; the tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(higher[10000], ramp[11000], 1);
    auto lower = ResamplePitch(*clip, 0.9f);
    EXPECT_EQ(lower.size(), 49000u);
    EXPECT_NEAR(lower[9999], (ramp[8999] + ramp[9000]) / 2.0, 1);  // 9999 * 0.9 = 8999.1
    EXPECT_EQ(ResamplePitch(*clip, 1.0f), ramp);

    // Interleaved channels stay apart.
    auto stereo = AudioClip::FromPcm("lr", 44100, 2, {100, -100, 200, -200, 300, -300, 400, -400});
    // Four stereo frames at pitch 2 become two, so four values. The second frame comes from input
    // frame 2, the pair 300 and -300; reading single values instead of frames would mix left with
    // right.
    auto pitched = ResamplePitch(*stereo, 2.0f);
    ASSERT_EQ(pitched.size(), 4u);
    EXPECT_EQ(pitched[2], 300);
    EXPECT_EQ(pitched[3], -300);
}

// The device mixer on SDL's dummy driver (no sound reaches a speaker): sounds take
// channels, a halt frees one at once, and an ended sound is retired by Update from the
// report its audio thread recorded.
TEST(SdlMixerTest, ChannelsFollowPlayStopAndTheDevicesEndReports) {
    // A machine where the driver can't be opened skips the test instead of failing it.
    auto mixer = SdlMixer::Open();
    if (!mixer) GTEST_SKIP() << "no dummy audio driver";
    auto tone = AudioClip::FromPcm("tone", 22050, 1, std::vector<int16_t>(22050, 1000));
    Voice a = mixer->Play(tone, {0.5f, 1.1f, true, AudioGroup::Effects});
    Voice b = mixer->Play(tone, {1.0f, 0.9f, false, AudioGroup::Effects});
    ASSERT_TRUE(a.Valid() && b.Valid());
    EXPECT_NE(a.channel, b.channel);
    // Both sounds count against the sixteen effect voices, whether looped or not: 16 - 2 = 14.
    EXPECT_EQ(mixer->FreeVoices(AudioGroup::Effects), 14);
    mixer->Stop(a);
    mixer->Update();  // the halt's own end report must not touch a later sound
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));

    auto blip = AudioClip::FromPcm("blip", 44100, 2, std::vector<int16_t>(882, 0));  // 10 ms
    Voice c = mixer->Play(blip, {});
    // The device runs in real time, so this polls for at most 200 * 10 ms = 2 s and leaves as soon
    // as the blip is retired. `b` is 1 s of samples at pitch 0.9, about 1.1 s, and should still be
    // playing then.
    for (int i = 0; i < 200 && mixer->IsPlaying(c); ++i) {
        SDL_Delay(10);
        mixer->Update();
    }
    EXPECT_FALSE(mixer->IsPlaying(c));
    EXPECT_TRUE(mixer->IsPlaying(b));
}

struct AudioFiles : AudioTest {
    test::TempDir dir;
    // `relative` says where the file goes and `name` which tone it holds; the two are independent,
    // so the same tone can be written under several file names.
    void WriteTone(const std::string& relative, const std::string& name) {
        dir.Write(relative, tones::MakeToneWav(name, "SE"));
    }
};

TEST_F(AudioFiles, LoadFolderKeepsOddNamesExactly) {
    // A space, dots that look like an extension, and letters outside ASCII. Only the final ".wav"
    // may be cut: "bell.m4a.wav" must load as "bell.m4a".
    const std::vector<std::string> names = {"naku_ short", "bell.m4a", "police-whistle1.mp3", "リモコン", "itemGet"};
    for (const auto& n : names) WriteTone("builtin/Audio/SE/" + n + ".wav", n);
    dir.Write("builtin/Audio/SE/broken.wav", "RIFF not really");
    engine.assets().SetRoots({dir.Path()});

    LogCapture log;
    auto clips = AudioClip::LoadFolder("Audio/SE");
    // Equal counts also show that the broken file was left out and did not stop the rest of the
    // folder from loading.
    ASSERT_EQ(clips.size(), names.size());
    for (const auto& n : names) {
        ASSERT_TRUE(clips.count(n)) << n;
        const auto& c = *clips.at(n);
        EXPECT_EQ(c.name, n);
        EXPECT_EQ(c.sampleRate, AudioClip::kMixRate);
        EXPECT_EQ(c.channels, AudioClip::kMixChannels);
        EXPECT_NEAR(c.Length(), tones::SynthEffect(n).size() / 44100.0, 0.01) << n;
    }
    EXPECT_TRUE(log.Contains("broken.wav", LogKind::Error));
}

TEST_F(AudioFiles, PlainWavReaderMatchesTheGeneralDecoder) {
    // A ".wav" at the mix rate takes the direct reader; the same bytes under another
    // extension go through the general decoder. Both must give the same samples.
    WriteTone("a/tone.wav", "itemGet");
    WriteTone("a/tone.bin", "itemGet");
    auto direct = AudioClip::LoadFile(dir.Path() / "a/tone.wav");
    auto decoded = AudioClip::LoadFile(dir.Path() / "a/tone.bin");
    ASSERT_TRUE(direct && decoded);
    EXPECT_EQ(direct->Samples(), decoded->Samples());
    // The tone is mono, so each synthesised sample becomes one frame of the clip.
    EXPECT_EQ(direct->Frames(), tones::SynthEffect("itemGet").size());
}

TEST_F(AudioFiles, PlainWavHeadersWithMoreChunksBeforeTheSamples) {
    // A chunk between the format and the samples: small, odd (padded), and so long that the
    // header runs past the first read of the file.
    const std::string tone = tones::MakeToneWav("itemGet", "SE");
    WriteTone("a/plain.wav", "itemGet");
    const auto reference = AudioClip::LoadFile(dir.Path() / "a/plain.wav");
    ASSERT_TRUE(reference);
    for (uint32_t extra : {0u, 101u, 700u, 3000u}) {
        // The first 36 bytes are the 12-byte RIFF header and the 24-byte format chunk; the data
        // chunk starts right after them.
        std::string bytes = tone.substr(0, 36);
        if (extra) {
            bytes += "LIST";
            bytes.append(reinterpret_cast<const char*>(&extra), 4);
            // RIFF chunks are padded to an even length, but the size field keeps the true one: for
            // 101 it says 101 and 102 bytes follow. A reader that ignores the padding would look
            // for the next chunk one byte too early.
            bytes += std::string(extra + (extra & 1), 'x');
        }
        bytes += tone.substr(36);
        const std::string name = "a/chunks" + std::to_string(extra) + ".wav";
        dir.Write(name, bytes);
        auto clip = AudioClip::LoadFile(dir.Path() / name);
        // Loaded while the file exists, but its samples are not asked for until the file has been
        // removed.
        auto deferred = AudioClip::LoadFile(dir.Path() / name);
        ASSERT_TRUE(clip && deferred) << extra;
        EXPECT_EQ(clip->Frames(), reference->Frames()) << extra;
        EXPECT_EQ(clip->Samples(), reference->Samples()) << extra;
        // Taken by the plain reader, not the general decoder: the samples wait for first use.
        std::filesystem::remove(dir.Path() / name);
        LogCapture log;
        EXPECT_EQ(deferred->Samples(), std::vector<int16_t>(reference->Samples().size(), 0)) << extra;
        EXPECT_TRUE(log.Contains("Can't read the sound", LogKind::Error)) << extra;
    }
}

TEST_F(AudioFiles, AWavIsReadOnFirstUseAndOneGoneByThenPlaysSilent) {
    WriteTone("a/tone.wav", "itemGet");
    auto clip = AudioClip::LoadFile(dir.Path() / "a/tone.wav");
    ASSERT_TRUE(clip);
    const size_t frames = clip->Frames();  // known from the header alone
    ASSERT_GT(frames, 0u);
    std::filesystem::remove(dir.Path() / "a/tone.wav");
    LogCapture log;
    const auto& samples = clip->Samples();
    // The length promised by the header is kept even though the samples can't be read, so code
    // that relies on the frame count still finds that many samples.
    EXPECT_EQ(samples.size(), frames * AudioClip::kMixChannels);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(log.Contains("Can't read the sound", LogKind::Error));
    EXPECT_EQ(ResamplePitch(*clip, 1.5f).size(), PitchedFrames(frames, 1.5f) * AudioClip::kMixChannels);
}

TEST_F(AudioFiles, AudioAssetsLoadByManifestKey) {
    WriteTone("sounds/ding.wav", "ding");
    dir.Write("manifest.json", R"({"audio": {"ding": "sounds/ding.wav", "gone": "sounds/gone.wav"}})");
    engine.assets().SetRoots({dir.Path()});
    engine.assets().LoadManifest();
    auto clip = engine.assets().LoadNow<AudioClip>("ding");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "ding");
    EXPECT_GT(clip->Frames(), 0u);
    std::string error;
    LogCapture log;
    // "gone" is listed in the manifest but has no file: the load gives nothing and says why in
    // `error`.
    EXPECT_FALSE(engine.assets().LoadNow<AudioClip>("gone", &error));
    EXPECT_FALSE(error.empty());
}

// A missing file gives an empty string, which the caller's check for emptiness turns into a
// failure.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ToneTool, BuildWroteDeterministicDistinctTonesForListedNames) {
    const std::filesystem::path audio = std::filesystem::path(VEYRA_GENERATED_DIR) / "builtin/Audio";
    struct Case {
        const char* folder;
        const char* name;
    } cases[] = {{"SE", "itemGet"}, {"SE", "naku_ short"}, {"SE", "bell.m4a"}, {"SE", "リモコン"},
                 {"SE", "sandbox_beep"}, {"BGM", "1-1"}, {"BGM", "bgm_title"}};
    std::set<std::string> distinct;
    for (const auto& c : cases) {
        auto file = audio / c.folder / (std::string(c.name) + ".wav");
        std::string onDisk = ReadBytes(file);
        ASSERT_FALSE(onDisk.empty()) << file;
        // The build's file must match, byte for byte, what the synthesiser makes now, so files
        // left over from older tone code fail here.
        EXPECT_EQ(onDisk, tones::MakeToneWav(c.name, c.folder)) << c.name;
        EXPECT_EQ(tones::MakeToneWav(c.name, c.folder), tones::MakeToneWav(c.name, c.folder));
        distinct.insert(onDisk);

        // 44 bytes of header, then two bytes for each mono sample.
        double seconds = (onDisk.size() - 44) / 2.0 / tones::kRate;
        if (std::string(c.folder) == "SE") {
            EXPECT_GE(seconds, 0.2) << c.name;
            EXPECT_LE(seconds, 0.6) << c.name;
        } else {
            EXPECT_GE(seconds, 2.0) << c.name;
        }
    }
    // The set drops duplicates, so equal sizes mean that no two names share a tone.
    EXPECT_EQ(distinct.size(), std::size(cases));
}

TEST(ToneTool, UnsafeClipNamesAreRecognised) {
    // Dots are refused when they are the whole name, as in "..", but not as its beginning, as in
    // "...x". Slashes and backslashes are both refused inside a name.
    for (const char* bad : {"", ".", "..", "a/b", "../x", "a\\b"}) EXPECT_TRUE(tones::IsUnsafeClipName(bad)) << bad;
    for (const char* ok : {"naku_ short", "bell.m4a", "...x", "リモコン"}) EXPECT_FALSE(tones::IsUnsafeClipName(ok)) << ok;
}

}  // namespace
}  // namespace veyra
