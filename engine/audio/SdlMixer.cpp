#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace veyra {

struct SdlMixer::Chunk {
    std::weak_ptr<AudioClip> clip;
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Ended channels, reported by SDL_mixer from its audio thread. The callback only records
// (channel, serial of the sound then on it); the main thread acts on them in Update.
struct SdlMixer::EndReports {
    std::mutex mutex;
    std::vector<std::pair<int, uint32_t>> ended;
    std::unique_ptr<std::atomic<uint32_t>[]> serial;  ///< per channel
};

namespace {

// The open mixer's reports. A plain pointer, so it outlives every static destructor.
SdlMixer::EndReports* g_ends = nullptr;

void OnChannelFinished(int channel) {
    if (!g_ends) return;
    uint32_t serial = g_ends->serial[channel].load();
    std::lock_guard lock(g_ends->mutex);
    g_ends->ended.emplace_back(channel, serial);
}

int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixer::SdlMixer(MixerLayout layout) : Mixer(layout) {}

std::unique_ptr<SdlMixer> SdlMixer::Open(MixerLayout layout) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("No sound device (") + SDL_GetError() + "); sound is off.");
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kMixRate, AUDIO_S16SYS, AudioClip::kMixChannels, 1024) != 0) {
        LogWarning(std::string("Can't open the sound device (") + Mix_GetError() + "); sound is off.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer(layout));
    Mix_QuerySpec(&mixer->deviceRate_, &mixer->deviceFormat_, &mixer->deviceChannels_);
    Mix_AllocateChannels(layout.Total());
    mixer->ends_ = std::make_unique<EndReports>();
    mixer->ends_->serial = std::make_unique<std::atomic<uint32_t>[]>(static_cast<size_t>(layout.Total()));
    g_ends = mixer->ends_.get();
    Mix_ChannelFinished(&OnChannelFinished);
    return mixer;
}

SdlMixer::~SdlMixer() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ends = nullptr;  // the audio thread has stopped
}

SdlMixer::Chunk* SdlMixer::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    auto key = std::make_pair(clip.get(), static_cast<int>(std::lround(pitch * 1000.0f)));
    auto& slot = chunks_[key];
    if (slot && slot->clip.lock() == clip) return slot.get();

    std::vector<int16_t> pitched = ResamplePitch(*clip, pitch);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        LogError("Can't convert the sound " + clip->name + ": " + SDL_GetError());
        chunks_.erase(key);
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    cvt.len = static_cast<int>(pitched.size() * sizeof(int16_t));
    chunk->pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(chunk->pcm.data(), pitched.data(), static_cast<size_t>(cvt.len));
    cvt.buf = chunk->pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        LogError("Can't convert the sound " + clip->name + ": " + SDL_GetError());
        chunks_.erase(key);
        return nullptr;
    }
    chunk->pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(chunk->pcm.size()));
    if (!chunk->chunk) {
        chunks_.erase(key);
        return nullptr;
    }
    slot = std::move(chunk);
    return slot.get();
}

Voice SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    if (!clip || clip->Frames() == 0 || clip->sampleRate <= 0) return {};
    int channel = FindFree(params.group);
    if (channel < 0) return {};
    Chunk* chunk = ChunkFor(clip, params.pitch);
    if (!chunk) return {};
    Voice v = Claim(channel, clip, params);
    ends_->serial[channel] = v.serial;  // before playing: an end report carries this serial
    Mix_Volume(channel, ToMixVolume(params.volume));
    if (Mix_PlayChannel(channel, chunk->chunk, params.loop ? -1 : 0) < 0) {
        LogWarning("Can't play the sound " + clip->name + ": " + Mix_GetError());
        Release(channel);
        return {};
    }
    return v;
}

void SdlMixer::Stop(Voice voice) {
    if (!Find(voice)) return;
    Release(voice.channel);  // first, so the end report this halt makes is seen as stale
    Mix_HaltChannel(voice.channel);
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    if (Channel* c = Find(voice)) {
        c->params.volume = volume;
        Mix_Volume(voice.channel, ToMixVolume(volume));
    }
}

void SdlMixer::Update() {
    std::vector<std::pair<int, uint32_t>> ended;
    {
        std::lock_guard lock(ends_->mutex);
        ended.swap(ends_->ended);
    }
    for (auto [channel, serial] : ended)
        if (Find(Voice{channel, serial})) Release(channel);
    // Chunks of clips that are gone (nothing plays them: a playing channel keeps its clip).
    for (auto it = chunks_.begin(); it != chunks_.end();)
        it = it->second->clip.expired() ? chunks_.erase(it) : std::next(it);
}

}  // namespace veyra
