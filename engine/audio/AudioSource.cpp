/*
 * Ties a source to one mixer voice and works out the playback position from the unscaled clock.
 * Play claims a voice and enters the source in a shared list; the audio pass walks that list,
 * pushes volume and mute to the mixer, and drops sources that are gone or finished.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace veyra {
namespace {
std::vector<Ref<AudioSource>> g_playing;  // sources that started a sound, pruned each frame
}  // namespace

void AudioSource::Play() {
    // Comes before the checks, so a Play that then fails still silences the earlier sound.
    Stop();
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        LogWarning("Can't play a disabled audio source (" + gameObject()->name + ")");
        return;
    }
    PlayParams params{mute ? 0.0f : volume, pitch, loop, group};
    voice_ = Mixer::Current().Play(clip, params);
    if (!voice_.Valid()) return;
    startTime_ = veyra::Time::Current().unscaledTime;
    // Fixed at the start because pitch may change while the sound plays; zero or less counts as 1,
    // as in PitchedFrames.
    playPitch_ = pitch > 0.0f ? pitch : 1.0f;
    // A source replayed before the next pass is still listed, so it is not added twice.
    if (std::find(g_playing.begin(), g_playing.end(), Ref<AudioSource>(this)) == g_playing.end())
        g_playing.emplace_back(this);
}

void AudioSource::Stop() {
    if (voice_.Valid()) Mixer::Current().Stop(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const { return voice_.Valid() && Mixer::Current().IsPlaying(voice_); }

float AudioSource::Time() const {
    if (!IsPlaying() || !clip) return 0.0f;
    double t = (veyra::Time::Current().unscaledTime - startTime_) * playPitch_;
    double length = clip->Length();
    // A looped 2 s clip at pitch 1.5, 3 s after Play: t is 4.5, which wraps to 0.5.
    if (loop && length > 0) t = std::fmod(t, length);
    return static_cast<float>(std::min(t, length));
}

void AudioSource::SyncPlaying() {
    std::erase_if(g_playing, [](const Ref<AudioSource>& ref) {
        AudioSource* s = ref.Get();
        if (!s || !s->IsPlaying()) return true;
        Mixer::Current().SetVolume(s->voice_, s->mute ? 0.0f : s->volume);
        return false;
    });
}

void AudioSource::Reflect(FieldVisitor& f) {
    f.Field(VEYRA_FIELD(loop));
    f.Field(VEYRA_FIELD(volume));
    f.Field(VEYRA_FIELD(pitch));
    f.Field(VEYRA_FIELD(mute));
    f.Field(VEYRA_FIELD(playOnAwake));
    f.Field(VEYRA_FIELD(group));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

VEYRA_PROCESS_RESET(playing_sources) { g_playing.clear(); }

}  // namespace veyra
