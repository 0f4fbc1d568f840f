/*
 * Plays clips through SDL_mixer, whose functions are looked up in the shared library at run time.
 * `Open` brings up the device and hooks the end callback; `Play` takes a free channel, fetches the
 * clip's converted samples from a cache and starts them. Ends travel the other way: the callback
 * queues a channel and serial under a mutex, and `Update` empties that queue on the main thread.
 * `Update` has to keep running, since a channel whose sound ended by itself stays busy until then.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace veyra {

namespace {

/// SDL_mixer, opened when the sound device first opens (see SharedLibrary.h): headless runs
/// never load it and the many decoders it brings.
struct MixFunctions {
    // `decltype` takes the signature from the header without using the symbol, so these pointers
    // create no link dependency on the library.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
};
MixFunctions g_mix;

/// Binds `g_mix` once; false, with `error` set, when SDL_mixer can't be loaded.
bool LoadMixFunctions(std::string& error) {
    // Both statics live for the whole run: the lookup happens once, and after a failure later
    // calls give the same message without trying again.
    static std::string failure;
    static const bool loaded = [] {
        void* library = OpenSharedLibrary("libSDL2_mixer-2.0.so.0", failure);
        return library &&
               FindFunction(library, "Mix_OpenAudio", g_mix.OpenAudio, failure) &&
               FindFunction(library, "Mix_QuerySpec", g_mix.QuerySpec, failure) &&
               FindFunction(library, "Mix_AllocateChannels", g_mix.AllocateChannels, failure) &&
               FindFunction(library, "Mix_ChannelFinished", g_mix.ChannelFinished, failure) &&
               FindFunction(library, "Mix_HaltChannel", g_mix.HaltChannel, failure) &&
               FindFunction(library, "Mix_CloseAudio", g_mix.CloseAudio, failure) &&
               FindFunction(library, "Mix_FreeChunk", g_mix.FreeChunk, failure) &&
               FindFunction(library, "Mix_QuickLoad_RAW", g_mix.QuickLoad_RAW, failure) &&
               FindFunction(library, "Mix_Volume", g_mix.Volume, failure) &&
               FindFunction(library, "Mix_PlayChannel", g_mix.PlayChannel, failure);
    }();
    if (!loaded) error = "SDL_mixer: " + failure;
    return loaded;
}

}  // namespace

struct SdlMixer::Chunk {
    // Weak, so the cache doesn't keep a clip alive; `Update` drops the entry once the clip has
    // expired.
    std::weak_ptr<AudioClip> clip;
    // The samples that `chunk` points into. They must stay put and outlive it, because SDL_mixer's
    // quick load doesn't copy them.
    std::vector<Uint8> pcm;
    Mix_Chunk* chunk = nullptr;
    // The body runs before the members are destroyed, so the SDL chunk goes before the samples it
    // points to.
    ~Chunk() {
        if (chunk) g_mix.FreeChunk(chunk);
    }
};

// Ended channels, reported by SDL_mixer from its audio thread. The callback only records
// (channel, serial of the sound then on it); the main thread acts on them in Update.
struct SdlMixer::EndReports {
    // Guards `ended` alone; the serials are atomics because `Play` writes them while the audio
    // thread may read them.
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

// Scales 0..1 to SDL_mixer's 0..128, so 0.5 gives 64 and 1.7 is held at 128. The clamp matters
// below zero too: SDL_mixer takes a negative volume as a query and would leave the old one set.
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
    // Must succeed before anything is called through `g_mix`, whose pointers are null until then.
    // Each failure from here on gives back the audio subsystem started above.
    if (std::string error; !LoadMixFunctions(error)) {
        LogWarning("Can't open the sound device (" + error + "); sound is off.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (g_mix.OpenAudio(AudioClip::kMixRate, AUDIO_S16SYS, AudioClip::kMixChannels, 1024) != 0) {
        LogWarning(std::string("Can't open the sound device (") + SDL_GetError() + "); sound is off.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // `new` because the constructor is private, out of reach of `make_unique`.
    std::unique_ptr<SdlMixer> mixer(new SdlMixer(layout));
    // The device may have opened with another format than requested; `ChunkFor` converts to what
    // is read here.
    g_mix.QuerySpec(&mixer->deviceRate_, &mixer->deviceFormat_, &mixer->deviceChannels_);
    // One SDL channel for each index of the layout: the default 2 + 16 + 14 gives 32.
    g_mix.AllocateChannels(layout.Total());
    mixer->ends_ = std::make_unique<EndReports>();
    mixer->ends_->serial = std::make_unique<std::atomic<uint32_t>[]>(static_cast<size_t>(layout.Total()));
    // Set before the callback is registered, so the first report already finds its queue and
    // serials.
    g_ends = mixer->ends_.get();
    g_mix.ChannelFinished(&OnChannelFinished);
    return mixer;
}

SdlMixer::~SdlMixer() {
    // Unhooked first, so halting the channels makes no reports. The chunks are then freed while
    // SDL_mixer is still open.
    g_mix.ChannelFinished(nullptr);
    g_mix.HaltChannel(-1);
    chunks_.clear();
    g_mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_ends = nullptr;  // the audio thread has stopped
}

SdlMixer::Chunk* SdlMixer::ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Pitch is keyed in thousandths: 1.5 becomes 1500, while 1.0 and 1.0004 share entry 1000.
    auto key = std::make_pair(clip.get(), static_cast<int>(std::lround(pitch * 1000.0f)));
    auto& slot = chunks_[key];
    // The key is a bare address, which a new clip can get after an old one is freed. Comparing the
    // locked pointer tells them apart; on a mismatch the entry is rebuilt and replaced below.
    if (slot && slot->clip.lock() == clip) return slot.get();

    std::vector<int16_t> pitched = ResamplePitch(*clip, pitch);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        LogError("Can't convert the sound " + clip->name + ": " + SDL_GetError());
        // `chunks_[key]` above may have made an empty slot. It can't stay, since `Update`
        // dereferences the entries it walks.
        chunks_.erase(key);
        return nullptr;
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->clip = clip;
    cvt.len = static_cast<int>(pitched.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // samples are 2000 bytes, and a `len_mult` of 2 makes that 4000.
    chunk->pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    SDL_memcpy(chunk->pcm.data(), pitched.data(), static_cast<size_t>(cvt.len));
    cvt.buf = chunk->pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        LogError("Can't convert the sound " + clip->name + ": " + SDL_GetError());
        chunks_.erase(key);
        return nullptr;
    }
    // Cut to the real length before the pointer is handed over; the spare room would otherwise be
    // played as sound.
    chunk->pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    chunk->chunk = g_mix.QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(chunk->pcm.size()));
    if (!chunk->chunk) {
        chunks_.erase(key);
        return nullptr;
    }
    slot = std::move(chunk);
    return slot.get();
}

Voice SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) {
    if (!clip || clip->Frames() == 0 || clip->sampleRate <= 0) return {};
    // Looked up before the conversion, so a full group costs none. The channel is claimed only
    // after `ChunkFor` succeeds, so a failed conversion leaves it free.
    int channel = FindFree(params.group);
    if (channel < 0) return {};
    Chunk* chunk = ChunkFor(clip, params.pitch);
    if (!chunk) return {};
    Voice v = Claim(channel, clip, params);
    ends_->serial[channel] = v.serial;  // before playing: an end report carries this serial
    g_mix.Volume(channel, ToMixVolume(params.volume));
    // SDL_mixer counts repeats: -1 loops without end, 0 plays once.
    if (g_mix.PlayChannel(channel, chunk->chunk, params.loop ? -1 : 0) < 0) {
        LogWarning("Can't play the sound " + clip->name + ": " + SDL_GetError());
        // Nothing started, so no end report would come to free the channel.
        Release(channel);
        return {};
    }
    return v;
}

void SdlMixer::Stop(Voice voice) {
    if (!Find(voice)) return;
    Release(voice.channel);  // first, so the end report this halt makes is seen as stale
    g_mix.HaltChannel(voice.channel);
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    if (Channel* c = Find(voice)) {
        c->params.volume = volume;
        g_mix.Volume(voice.channel, ToMixVolume(volume));
    }
}

void SdlMixer::Update() {
    std::vector<std::pair<int, uint32_t>> ended;
    {
        // Held just for the swap, so the audio thread hardly waits.
        std::lock_guard lock(ends_->mutex);
        ended.swap(ends_->ended);
    }
    // If channel 3 ended with serial 7 but now carries serial 8, the report (3, 7) finds no voice
    // and the newer sound keeps its channel.
    for (auto [channel, serial] : ended)
        if (Find(Voice{channel, serial})) Release(channel);
    // Chunks of clips that are gone (nothing plays them: a playing channel keeps its clip).
    for (auto it = chunks_.begin(); it != chunks_.end();)
        it = it->second->clip.expired() ? chunks_.erase(it) : std::next(it);
}

}  // namespace veyra
