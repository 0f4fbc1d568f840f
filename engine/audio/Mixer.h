#pragma once
/// The mixer: a fixed set of channels that play clips, split into groups so that effects
/// never take the channels of the music or of other media.
///
/// Each playing sound is a `Voice`: a channel plus a serial number, so a stale voice (its
/// sound ended and the channel was reused) reads as stopped and can't stop the new sound.
///
/// Two implementations: the device mixer over SDL_mixer, and `FakeMixer` (headless, or when
/// the device can't be opened), which times each sound on the engine clock.
///
/// @warning Main thread only. The device reports ended channels from its audio thread; they
/// are recorded and handled in `Update`, never acted on from the callback.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumNames.h"

namespace veyra {

/// Which share of the channels a sound uses.
enum class AudioGroup {
    Music,    ///< the two music players
    Effects,  ///< the sound-effect voices
    Other,    ///< video sound, tools and anything else
};
VEYRA_ENUM_NAMES(AudioGroup, Music, Effects, Other)

/// Channels per group; the mixer allocates their sum.
struct MixerLayout {
    int music = 2;
    int effects = 16;
    int other = 14;
    int Count(AudioGroup group) const;
    int Total() const { return music + effects + other; }
    /// First channel index of `group`.
    int First(AudioGroup group) const;
};

struct Voice {
    int channel = -1;
    uint32_t serial = 0;
    bool Valid() const { return channel >= 0; }
    bool operator==(const Voice&) const = default;
};

struct PlayParams {
    float volume = 1;  ///< 0..1; mute is folded in by the caller (0)
    float pitch = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Other;
};

class Mixer {
public:
    explicit Mixer(MixerLayout layout);
    virtual ~Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// The installed mixer; a fake one is made on first use when none was installed.
    static Mixer& Current();
    /// Replaces the installed mixer (null: none). Sounds of the old one stop.
    static void Install(std::unique_ptr<Mixer> mixer);

    /// Starts `clip` on the first free channel of its group. An invalid voice when the group
    /// is full (nothing is stopped to make room) or the clip is empty.
    virtual Voice Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) = 0;
    /// Stops a voice; a stale voice is ignored.
    virtual void Stop(Voice voice) = 0;
    /// Sets a playing voice's volume (0..1) at once.
    virtual void SetVolume(Voice voice, float volume) = 0;
    bool IsPlaying(Voice voice) const { return Find(voice) != nullptr; }
    /// Free channels in `group` right now.
    int FreeVoices(AudioGroup group) const;
    bool HasFreeVoice(AudioGroup group) const { return FreeVoices(group) > 0; }
    /// Once a frame (engine phase AfterTweens): retires ended sounds.
    virtual void Update() = 0;
    /// True for the headless fake.
    virtual bool IsFake() const { return false; }

    const MixerLayout& Layout() const { return layout_; }

protected:
    /// What the mixer knows of one channel.
    struct Channel {
        bool busy = false;
        uint32_t serial = 0;
        AudioGroup group = AudioGroup::Other;
        std::shared_ptr<AudioClip> clip;  ///< kept alive while it plays
        PlayParams params;
        double endTime = 0;  ///< engine seconds (unscaled); the fake retires the sound then
    };
    /// The first free channel of `group`, or -1.
    int FindFree(AudioGroup group) const;
    /// Marks a free channel busy with a new serial and returns its voice.
    Voice Claim(int channel, const std::shared_ptr<AudioClip>& clip, const PlayParams& params);
    /// The channel of a live voice, or null for a stale or invalid one.
    Channel* Find(Voice voice);
    const Channel* Find(Voice voice) const;
    void Release(int channel);

    MixerLayout layout_;
    std::vector<Channel> channels_;
};

}  // namespace veyra
