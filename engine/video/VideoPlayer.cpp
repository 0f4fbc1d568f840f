/*
 * Runs a clip as a state machine of stopped, playing and paused, driven by Update. Play loads the
 * clip and shows its first picture; Update then moves the clock, which picture and sound both
 * follow: ShowFrame decodes up to it, and SyncAudio compares the wanted output with the running
 * one. Pause, Stop and a loop end the sound outright, and SyncAudio starts it again from the
 * clock's position. Load and decode errors go through Fail, which stops the player and leaves the
 * end event to a later Update.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace veyra {

VideoPlayer::VideoPlayer() = default;
// Defined here, where the decoder type held by unique_ptr is complete.
VideoPlayer::~VideoPlayer() = default;

double VideoPlayer::Length() const { return loaded_ ? loaded_->info.duration : 0.0; }

void VideoPlayer::Reflect(FieldVisitor& f) {
    f.AssetKey(VEYRA_FIELD(clip), AssetKind::Video);
    f.Field(VEYRA_FIELD(_target), Binding::Optional);
    f.Field(VEYRA_FIELD(playOnAwake));
    f.Field(VEYRA_FIELD(isLooping));
    f.Field(VEYRA_FIELD(audioOutputMode));
    f.Field(VEYRA_FIELD(audioSource), Binding::Optional);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        LogWarning("VideoPlayer on " + gameObject()->Path() + " can't play while it is switched off");
        return;
    }
    if (state_ == State::Playing) return;
    // Recorded for a resume too, so an Update later in this frame doesn't add time from before the
    // call.
    playFrame_ = veyra::Time::FrameCount();
    if (state_ == State::Paused) {
        state_ = State::Playing;  // the sound restarts from here in the next update
        return;
    }
    std::string error;
    if (!Load(error)) return Fail(error);
    time_ = 0;
    // Set before the first picture is shown: if that fails, Fail puts the state back to stopped
    // and must have the last word.
    state_ = State::Playing;
    ShowFrame(0);
}

void VideoPlayer::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    StopAudio();
}

void VideoPlayer::Stop() {
    state_ = State::Stopped;
    time_ = 0;
    // Drops an end event still owed by a failure, so stopping in between silences it.
    failPending_ = false;
    StopAudio();
}

bool VideoPlayer::Load(std::string& error) {
    if (!loaded_ || loadedKey_ != clip) {
        decoder_.reset();
        loaded_ = AssetManager::Current().LoadNow<VideoClip>(clip, &error);
        // Stays empty after a failed load, so the next Play tries again.
        loadedKey_ = loaded_ ? clip : std::string();
        return loaded_ != nullptr;
    }
    // Same clip again: pictures restart from the first one.
    if (decoder_ && !decoder_->Rewind(error)) decoder_.reset();
    // A decoder that couldn't rewind has been dropped, and ShowFrame opens the file afresh, so
    // this still counts as success.
    return true;
}

void VideoPlayer::Fail(const std::string& reason) {
    LogError("Failed to play video " + clip + ": " + reason);
    Stop();
    // Must come after Stop, which clears this flag.
    failPending_ = true;
    failFrame_ = veyra::Time::FrameCount();
}

void VideoPlayer::RaiseEnd() {
    auto listeners = loopPointReached;  // a listener may add or remove listeners
    for (auto& listener : listeners)
        if (listener) listener(*this);
}

RawImage* VideoPlayer::Target() const {
    if (RawImage* target = _target.Get()) return target;
    return gameObject() ? gameObject()->GetComponent<RawImage>() : nullptr;
}

bool VideoPlayer::ShowFrame(double seconds) {
    RawImage* target = Target();
    // Having nowhere to show pictures is no failure: the clock and the sound go on without
    // decoding.
    if (!target || !loaded_) return true;
    std::string error;
    if (!decoder_) {
        decoder_ = std::make_unique<VideoDecoder>();
        if (!decoder_->Open(loaded_->path, error)) {
            decoder_.reset();
            Fail(error);
            return false;
        }
        // The texture outlives the decoder and is reused for later clips; it starts as opaque
        // black.
        if (!texture_) texture_ = std::make_shared<Texture>(decoder_->Width(), decoder_->Height(), Rgba{0, 0, 0, 255});
        texture_->key = loadedKey_;
    }
    // Same and End both pass as success and leave the last picture in place.
    if (decoder_->ShowFrameAt(seconds, *texture_, error) == VideoDecoder::Result::Error) {
        Fail(error);
        return false;
    }
    if (target->texture != texture_) target->texture = texture_;
    return true;
}

void VideoPlayer::Update() {
    const int frame = veyra::Time::FrameCount();
    if (failPending_) {
        // Waits for a later frame than the failure, so listeners are not called from inside Play.
        if (frame > failFrame_) {
            failPending_ = false;
            RaiseEnd();
        }
        return;
    }
    if (state_ != State::Playing || frame == playFrame_) return;
    // Comes before the clock moves, so a sound that starts or resumes here begins at the position
    // already on show.
    SyncAudio();
    time_ += veyra::Time::DeltaTime();
    const double length = Length();
    // A long frame can pass several ends: with a length of 2, a time of 6.5 becomes 4.5, 2.5 and
    // 0.5, raising the event three times. The state is tested again because a listener may pause
    // or stop the player.
    while (state_ == State::Playing && time_ >= length) {
        if (!isLooping) {
            time_ = length;
            // On failure the end event is already pending, so raising it here as well would fire
            // it twice.
            if (!ShowFrame(length)) return;
            StopAudio();
            // Stopped before the listeners run, so one of them can call Play to start again. The
            // time stays at the length.
            state_ = State::Stopped;
            RaiseEnd();
            return;
        }
        time_ -= length;
        StopAudio();  // restarted below from the top
        if (decoder_) {
            std::string error;
            if (!decoder_->Rewind(error)) return Fail(error);
        }
        RaiseEnd();
    }
    // Restarts the sound that a loop stopped, at the time left over after the wrap.
    if (state_ == State::Playing && ShowFrame(time_)) SyncAudio();
}

void VideoPlayer::SyncAudio() {
    VideoAudioOutputMode want = state_ == State::Playing ? audioOutputMode : VideoAudioOutputMode::None;
    AudioSource* source = want == VideoAudioOutputMode::AudioSource ? audioSource.Get() : nullptr;
    // Without a live source this mode counts as silence, so a source that goes away ends the
    // output.
    if (want == VideoAudioOutputMode::AudioSource && !source) want = VideoAudioOutputMode::None;
    // The source is part of the comparison, so swapping it in mid-clip moves the sound to the new
    // one.
    if (want != output_.mode || source != output_.source.Get()) {
        StopAudio();
        if (want != VideoAudioOutputMode::None) StartAudio(want, source);
    }
    ApplyDirectVolume();
}

void VideoPlayer::ApplyDirectVolume() {
    if (output_.mode != VideoAudioOutputMode::Direct || output_.volume == DirectVolume()) return;
    output_.volume = DirectVolume();
    Mixer::Current().SetVolume(output_.voice, output_.volume);
}

void VideoPlayer::StartAudio(VideoAudioOutputMode mode, AudioSource* source) {
    // Recorded even when there is nothing to play, so a silent clip isn't retried each frame.
    output_.mode = mode;
    // StopAudio and the next SyncAudio compare against this record, so it is written before the
    // early returns below.
    output_.source = source;
    std::shared_ptr<AudioClip> sound = loaded_ ? loaded_->Soundtrack() : nullptr;
    if (!sound || sound->channels <= 0) return;
    // Resuming or switching outputs part-way: play the rest of the sound from here.
    const size_t from = static_cast<size_t>(std::llround(time_ * sound->sampleRate));
    // The sound may be shorter than the picture; past its end there is nothing left to play.
    if (from >= sound->Frames()) return;
    if (from > 0) {
        // Samples are interleaved, so frames are multiplied by channels: 2.5 s at 48000 Hz is
        // frame 120000, which in stereo is sample 240000.
        auto first = sound->Samples().begin() + static_cast<std::ptrdiff_t>(from * sound->channels);
        sound = AudioClip::FromPcm(sound->name, sound->sampleRate, sound->channels,
                                   std::vector<int16_t>(first, sound->Samples().end()));
    }
    output_.clip = sound;
    if (mode == VideoAudioOutputMode::Direct) {
        output_.volume = DirectVolume();
        output_.voice = Mixer::Current().Play(sound, {output_.volume, 1.0f, false, AudioGroup::Other});
        if (!output_.voice.Valid()) LogWarning("No free audio channel for video " + clip);
    } else if (source) {
        source->clip = sound;
        // Update restarts the sound at each loop; a source looping by itself would drift from the
        // pictures.
        source->loop = false;
        source->Play();
    }
}

void VideoPlayer::StopAudio() {
    if (output_.mode == VideoAudioOutputMode::Direct && output_.voice.Valid()) {
        Mixer::Current().Stop(output_.voice);
    } else if (AudioSource* source = output_.source.Get(); source && output_.clip && source->clip == output_.clip) {
        source->Stop();  // only if it still plays our sound
    }
    // Back to mode None, which makes the next SyncAudio see a difference and start the sound anew
    // if it is wanted.
    output_ = {};
}

bool VideoPlayer::CheckTrack(int track, const char* operation) const {
    if (track == 0) return true;
    LogWarning(std::string("VideoPlayer::") + operation + ": video " + clip + " has no audio track " +
               std::to_string(track));
    return false;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (CheckTrack(track, "SetTargetAudioSource")) audioSource = source;
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (CheckTrack(track, "SetDirectAudioMute")) directMute_ = mute;
    ApplyDirectVolume();
}

// Tracks other than 0 read as not muted, and below as volume 0.
bool VideoPlayer::GetDirectAudioMute(int track) const { return track == 0 && directMute_; }

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    // NaN would pass through clamp unchanged, so non-finite values become 0, infinity included.
    if (CheckTrack(track, "SetDirectAudioVolume"))
        directVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyDirectVolume();
}

float VideoPlayer::GetDirectAudioVolume(int track) const { return track == 0 ? directVolume_ : 0.0f; }

void RegisterVideoComponents() {
    ComponentRegistry::Register<VideoPlayer>();
    AssetManager::Current().RegisterLoader(AssetKind::Video, LoadVideoClip);
}

}  // namespace veyra
