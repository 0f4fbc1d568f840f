/*
 * Simulates playback by bookkeeping alone: Play claims a free channel of the group and stamps its
 * end time, and Update releases the channels whose end has passed. A voice therefore stays busy
 * past its end until the next Update.
 */
#include "engine/audio/FakeMixer.h"

#include <limits>

#include "engine/time/Time.h"

namespace veyra {

Voice FakeMixer::Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    if (!clip || clip->Frames() == 0 || clip->sampleRate <= 0) return {};
    int channel = FindFree(params.group);
    if (channel < 0) return {};
    Voice v = Claim(channel, clip, params);
    // One second of audio at 44100 Hz and pitch 2 shrinks to 22050 frames, giving 0.5 s. A loop
    // gets an infinite end instead, so only Stop frees its channel.
    double seconds = static_cast<double>(PitchedFrames(clip->Frames(), params.pitch)) / clip->sampleRate;
    channels_[static_cast<size_t>(channel)].endTime =
        params.loop ? std::numeric_limits<double>::infinity() : Time::Current().unscaledTime + seconds;
    played_.push_back({clip->name, params.volume, params.pitch, params.loop, params.group, channel});
    return v;
}

void FakeMixer::Stop(Voice voice) {
    if (Find(voice)) Release(voice.channel);
}

void FakeMixer::SetVolume(Voice voice, float volume) {
    if (Channel* c = Find(voice)) c->params.volume = volume;
}

float FakeMixer::ChannelVolume(int channel) const {
    const Channel& c = channels_.at(static_cast<size_t>(channel));
    return c.busy ? c.params.volume : -1.0f;
}

void FakeMixer::Update() {
    double now = Time::Current().unscaledTime;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].busy && channels_[i].endTime <= now) Release(static_cast<int>(i));
}

}  // namespace veyra
