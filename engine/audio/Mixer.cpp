/*
 * Holds the process-wide mixer and the channel bookkeeping that concrete mixers build on. Channels
 * sit in one array, split into consecutive ranges by group, so a group never borrows from another.
 * A voice pairs a channel index with a serial and matches only while that one use of the channel
 * lasts.
 */
#include "engine/audio/Mixer.h"

#include <atomic>

#include "engine/audio/FakeMixer.h"
#include "engine/core/ProcessState.h"

namespace veyra {
namespace {
std::unique_ptr<Mixer> g_mixer;
// Serials are unique across mixers, so a voice of a replaced mixer never matches.
std::atomic<uint32_t> g_nextSerial{1};
}  // namespace

int MixerLayout::Count(AudioGroup group) const {
    switch (group) {
        case AudioGroup::Music: return music;
        case AudioGroup::Effects: return effects;
        case AudioGroup::Other: return other;
    }
    return 0;
}

// For example, with 2 music, 8 effects and 4 other channels, the groups start at 0, 2 and 10.
int MixerLayout::First(AudioGroup group) const {
    switch (group) {
        case AudioGroup::Music: return 0;
        case AudioGroup::Effects: return music;
        case AudioGroup::Other: return music + effects;
    }
    return 0;
}

Mixer::Mixer(MixerLayout layout) : layout_(layout), channels_(static_cast<size_t>(layout.Total())) {
    for (AudioGroup g : {AudioGroup::Music, AudioGroup::Effects, AudioGroup::Other})
        for (int i = 0; i < layout_.Count(g); ++i) channels_[static_cast<size_t>(layout_.First(g) + i)].group = g;
}

Mixer& Mixer::Current() {
    if (!g_mixer) g_mixer = std::make_unique<FakeMixer>();
    return *g_mixer;
}

// Destroys the mixer that earlier Current() calls returned, so a reference must not be kept across
// this call.
void Mixer::Install(std::unique_ptr<Mixer> mixer) {
    g_mixer.reset();  // the old device closes before a new one opens
    g_mixer = std::move(mixer);
}

int Mixer::FindFree(AudioGroup group) const {
    int first = layout_.First(group);
    for (int i = first; i < first + layout_.Count(group); ++i)
        if (!channels_[static_cast<size_t>(i)].busy) return i;
    // The group is full; no playing sound is cut off to make room.
    return -1;
}

int Mixer::FreeVoices(AudioGroup group) const {
    int first = layout_.First(group), free = 0;
    for (int i = first; i < first + layout_.Count(group); ++i) free += channels_[static_cast<size_t>(i)].busy ? 0 : 1;
    return free;
}

Voice Mixer::Claim(int channel, const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    c.busy = true;
    // If channel 3 held serial 7 and now gets 12, Find on the old voice {3, 7} returns null.
    c.serial = g_nextSerial++;
    c.clip = clip;
    c.params = params;
    // Zero would count as already over in the fake mixer's Update, so its Play sets the real end
    // right after claiming.
    c.endTime = 0;
    return {channel, c.serial};
}

const Mixer::Channel* Mixer::Find(Voice voice) const {
    if (voice.channel < 0 || voice.channel >= static_cast<int>(channels_.size())) return nullptr;
    const Channel& c = channels_[static_cast<size_t>(voice.channel)];
    // Release leaves the serial in place, so the busy test is what rejects the voice of a freed
    // channel.
    return c.busy && c.serial == voice.serial ? &c : nullptr;
}

Mixer::Channel* Mixer::Find(Voice voice) {
    return const_cast<Channel*>(static_cast<const Mixer*>(this)->Find(voice));
}

void Mixer::Release(int channel) {
    Channel& c = channels_[static_cast<size_t>(channel)];
    c.busy = false;
    c.clip.reset();
}

/// No mixer: the next use makes a headless one.
VEYRA_PROCESS_RESET(mixer) { Mixer::Install(nullptr); }

}  // namespace veyra
