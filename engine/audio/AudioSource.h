#pragma once
/// Plays one clip at a time on a mixer channel.
///
/// `volume` and `mute` reach a playing sound in the same frame they change (the audio pass
/// runs after tweens, so a volume tween is heard as it runs). `pitch`, `loop` and `group`
/// take effect at the next `Play`.
///
/// A source that is disabled, switched off or destroyed stops. `playOnAwake` plays the clip
/// each time the source becomes enabled on an active object.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace veyra {

class AudioSource : public Component {
    VEYRA_COMPONENT(AudioSource)
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnAwake = false;
    AudioGroup group = AudioGroup::Other;

    /// Starts the clip from its beginning (stopping what this source played). Nothing plays,
    /// and `IsPlaying` stays false, when there is no clip, the source is not active and
    /// enabled (logged), or the group has no free channel (ask `Mixer::HasFreeVoice`).
    void Play();
    void Stop();
    /// From `Play` until the clip's duration at its pitch has run out, or `Stop`; a looped
    /// source plays until stopped.
    bool IsPlaying() const;
    /// Seconds into the clip (at pitch 1 scale), wrapping for a looped source; 0 when stopped.
    float Time() const;

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Applies volume and mute of every playing source to its channel (the audio pass runs
    /// this each frame, after the mixer has retired ended sounds).
    static void SyncPlaying();

private:
    Voice voice_;
    double startTime_ = 0;
    float playPitch_ = 1;
};

}  // namespace veyra
