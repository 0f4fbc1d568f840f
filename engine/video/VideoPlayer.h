#pragma once
/// Plays a video clip into a RawImage, with its sound sent to an AudioSource or straight to
/// the mixer.
///
/// Playback follows the engine clock (`Time::DeltaTime`), in a window and headless alike:
/// `Play` shows the first picture at once and the clip's time starts running with the next
/// frame. When the time reaches the clip's length the end event `loopPointReached` fires,
/// once per play; a looping player starts over and fires it again at every loop.
///
/// A clip that can't be played (unknown key, missing file, a file that fails to open or to
/// decode) logs "Failed to play video <key>: <reason>" and still fires the end event, in
/// the next frame, so that nothing waits on it forever.
///
/// Pictures are decoded only while there is a RawImage to show them: `_target`, or else a
/// RawImage on the player's own object. The sound is decoded when an output wants it.
///
/// A player that is disabled, switched off or destroyed stops. `playOnAwake` plays the
/// clip each time the player becomes enabled on an active object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace veyra {

class AudioClip;
class AudioSource;
class RawImage;
class Texture;
class VideoClip;
class VideoDecoder;

/// Where a video's sound goes.
enum class VideoAudioOutputMode {
    None,         ///< silent
    AudioSource,  ///< played by `audioSource`, at that source's volume and mute
    Direct,       ///< played on a mixer channel at the player's direct volume and mute
};
VEYRA_ENUM_NAMES(VideoAudioOutputMode, None, AudioSource, Direct)

class VideoPlayer : public Component {
    VEYRA_COMPONENT(VideoPlayer)
public:
    using EndListener = std::function<void(VideoPlayer&)>;

    VideoPlayer();
    ~VideoPlayer() override;

    /// The video's asset key. A new key takes effect at the next `Play` from stopped.
    std::string clip;
    /// Where the pictures go; when null, a RawImage on this object (if any).
    Ref<RawImage> _target;
    bool playOnAwake = true;
    bool isLooping = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    /// The source that plays the sound in `AudioSource` mode. Its clip is replaced while the
    /// video plays.
    Ref<AudioSource> audioSource;
    /// End-of-clip listeners, called with this player.
    std::vector<EndListener> loopPointReached;

    void AddEndListener(EndListener listener) { loopPointReached.push_back(std::move(listener)); }

    /// Starts from the beginning, or resumes when paused; does nothing while playing.
    /// @warning A player that is not active and enabled does not play (logged).
    void Play();
    /// Holds the picture and the time; `Play` resumes.
    void Pause();
    /// Stops and goes back to the start; the last picture stays on the target.
    void Stop();
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip.
    double Time() const { return time_; }
    /// The clip's length in seconds; 0 until a clip has been loaded by `Play`.
    double Length() const;
    /// The clip loaded by the last `Play`, or null.
    const std::shared_ptr<VideoClip>& LoadedClip() const { return loaded_; }
    /// The picture the player draws into (given to the target); null until the first frame.
    const std::shared_ptr<Texture>& OutputTexture() const { return texture_; }

    /// Sets the source for a sound track in `AudioSource` mode. A clip carries one track, 0.
    void SetTargetAudioSource(int track, AudioSource* source);
    /// Mute and volume (0..1) of a track in `Direct` mode; changes are heard in the same frame.
    void SetDirectAudioMute(int track, bool mute);
    bool GetDirectAudioMute(int track) const;
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

    void Reflect(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    /// The sound output that is running now.
    struct Output {
        VideoAudioOutputMode mode = VideoAudioOutputMode::None;
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        Voice voice;
        float volume = -1;
    };

    bool CheckTrack(int track, const char* operation) const;
    bool Load(std::string& error);
    void Fail(const std::string& reason);
    void RaiseEnd();
    RawImage* Target() const;
    /// Brings the target's picture to `seconds`; false after a failure.
    bool ShowFrame(double seconds);
    /// Starts, switches or stops the sound output to match the mode and the state.
    void SyncAudio();
    void StartAudio(VideoAudioOutputMode mode, AudioSource* source);
    void StopAudio();
    /// Sends a changed direct volume or mute to the playing channel.
    void ApplyDirectVolume();
    float DirectVolume() const { return directMute_ ? 0.0f : directVolume_; }

    State state_ = State::Stopped;
    double time_ = 0;
    int playFrame_ = -1;  ///< the frame `Play` ran in; the time runs from the next one
    bool failPending_ = false;
    int failFrame_ = -1;
    float directVolume_ = 1;
    bool directMute_ = false;
    std::string loadedKey_;
    std::shared_ptr<VideoClip> loaded_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture> texture_;
    Output output_;
};

/// Registers the video components and the loader for `AssetKind::Video`.
void RegisterVideoComponents();

}  // namespace veyra
