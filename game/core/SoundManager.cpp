/*
 * Plays music on two players and effects on a pool of voices, finding clips by name through
 * indexes that OnCreated fills. A play request puts a clip on a player and resets the handle that
 * goes with it. Update then works out the volumes again from the live volume record and those
 * handles, so a change to either is heard at its next pass. While a fade-out runs it owns the
 * volume of its music player, which is why starting a new clip kills the fade first.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"

namespace veyra::game {

const std::vector<SoundManager::ClipConstant>& SoundManager::ClipConstants() {
#define VEYRA_SOUND_CLIP_ENTRY(id, clip) {#id, clip},
    // Built on the first call and shared by later ones; `#id` turns the constant's name into a
    // string next to its clip name.
    static const std::vector<ClipConstant> constants{VEYRA_SOUND_CLIPS(VEYRA_SOUND_CLIP_ENTRY)};
#undef VEYRA_SOUND_CLIP_ENTRY
    return constants;
}

uint64_t SoundManager::FrameCounter() { return static_cast<uint64_t>(Time::FrameCount()); }

void SoundManager::OnCreated() {
    PersistentSingleton::OnCreated();

    // "SettingVolume" marks that the defaults were stored. Without it, a player's own choice of 0
    // for "BGM" or "SE" would be set back to 100 at the next start.
    if (DataManager::GetInt("SettingVolume", 0) == 0) {
        DataManager::SetInt("BGM", 100);
        DataManager::SetInt("SE", 100);
        DataManager::SetInt("VIBE", 1);
        DataManager::SetInt("SettingVolume", 1);
        DataManager::Save();
    }
    // A copy brought by a reloaded title scene still refreshes the live manager's volumes.
    if (SoundManager* live = instance()) {
        // Stored as a percentage, used as a factor: 70 becomes 0.7.
        live->volume.bgm = static_cast<float>(DataManager::GetInt("BGM", 100)) * 0.01f;
        live->volume.se = static_cast<float>(DataManager::GetInt("SE", 100)) * 0.01f;
    }
    // The copy is removed at the end of this frame and never plays: it makes no players and
    // loads no clips.
    if (!IsInstance()) return;

    bgmSource_ = MakeSource(AudioGroup::Music, true);
    bgmSourceSub_ = MakeSource(AudioGroup::Music, true);
    seVoices_.clear();
    for (int i = 0; i < cNumChannel; ++i)
        seVoices_.push_back({MakeSource(AudioGroup::Effects, false), std::make_shared<Handle>()});

    LoadFolder("Audio/SE", seClips_, seIndexes_);
    LoadFolder("Audio/BGM", bgmClips_, bgmIndexes_);
}

AudioSource* SoundManager::MakeSource(AudioGroup group, bool loop) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->group = group;
    source->loop = loop;
    return source;
}

void SoundManager::LoadFolder(const std::string& folder, std::vector<std::shared_ptr<AudioClip>>& clips,
                              std::map<std::string, int, std::less<>>& indexes) {
    clips.clear();
    indexes.clear();
    for (auto& [name, clip] : AudioClip::LoadFolder(folder)) {
        // The size is read before the push, so the name maps to the slot its clip is about to
        // take: 0 for the first clip, 1 for the second.
        indexes[name] = static_cast<int>(clips.size());
        clips.push_back(clip);
    }
}

// Gives -1 for an unknown name, which callers must test before indexing. The transparent
// `std::less<>` lets the map be searched with a string_view without building a string.
int SoundManager::FindIndex(const std::map<std::string, int, std::less<>>& indexes, std::string_view name) {
    auto it = indexes.find(name);
    return it == indexes.end() ? -1 : it->second;
}

AudioSource* SoundManager::SeSource(int voice) const {
    return voice >= 0 && voice < static_cast<int>(seVoices_.size()) ? seVoices_[voice].source.Get() : nullptr;
}

void SoundManager::Update() {
    AudioSource* main = bgmSource_.Get();
    AudioSource* sub = bgmSourceSub_.Get();
    // Mute is written to every player, fading or idle, so it also covers the ones whose volume is
    // left alone below.
    if (main) main->mute = volume.mute;
    if (sub) sub->mute = volume.mute;
    for (auto& voice : seVoices_)
        if (AudioSource* s = voice.source.Get()) s->mute = volume.mute;

    // A player that is fading out for StopBgm keeps the fade's volume.
    if (main && !bgmFade_.IsActive()) main->volume = volume.bgm * bgmHandle_->volume * kBgmScale;
    // With the music setting at 0.5 and a handle factor of 1, the player gets 0.5 x 1 x 0.4 = 0.2.
    if (sub && !bgmFadeSub_.IsActive()) sub->volume = volume.bgm * bgmHandleSub_->volume * kBgmScale;
    for (auto& voice : seVoices_) {
        AudioSource* s = voice.source.Get();
        // Idle voices are skipped; PlaySe sets the volume itself before it starts one.
        if (s && s->IsPlaying()) s->volume = volume.se * voice.handle->volume;
    }
}

SoundManager::HandlePtr SoundManager::PlayBgm(const std::string& name) {
    const int index = FindIndex(bgmIndexes_, name);
    if (index < 0) {
        LogError("SoundManager: BGM name '" + name + "' not found");
        return nullptr;
    }
    // The loop flag is set here because the index overload doesn't know the name; music started by
    // index keeps the flag of the last named request.
    if (AudioSource* main = bgmSource_.Get()) main->loop = name != BGM_CLEAR;
    // The saved setting replaces whatever was written to the live record since.
    volume.bgm = static_cast<float>(DataManager::GetInt("BGM", 100)) * 0.01f;
    return PlayBgm(index);
}

SoundManager::HandlePtr SoundManager::PlayBgm(int index) {
    AudioSource* main = bgmSource_.Get();
    if (!main || index < 0 || index >= static_cast<int>(bgmClips_.size())) return nullptr;
    const auto& clip = bgmClips_[index];
    if (main->clip == clip) return bgmHandle_;
    bgmFade_.Kill();  // new music outlives a fade-out that was under way
    main->Stop();
    main->clip = clip;
    main->Play();
    // The reset has to come before the stamp, since it puts `frame` back to 0.
    bgmHandle_->ResetParams();
    bgmHandle_->frame = FrameCounter();
    return bgmHandle_;
}

SoundManager::HandlePtr SoundManager::PlayBgmSub(const std::string& name, float vol) {
    AudioSource* sub = bgmSourceSub_.Get();
    const int index = FindIndex(bgmIndexes_, name);
    if (index < 0) {
        LogError("SoundManager: BGM name '" + name + "' not found");
        return nullptr;
    }
    if (!sub) return nullptr;
    // A fade left running would go on lowering the volume, and its completion would stop the new
    // clip and clear it.
    bgmFadeSub_.Kill();
    sub->clip = bgmClips_[index];
    sub->volume = volume.bgm * vol;
    sub->Play();
    bgmHandleSub_->ResetParams();
    bgmHandleSub_->clipName = name;
    return bgmHandleSub_;
}

void SoundManager::StopBgm(float fadeOutTime) {
    FadeOutAndStop(bgmSource_, bgmFade_, fadeOutTime);
    FadeOutAndStop(bgmSourceSub_, bgmFadeSub_, fadeOutTime);
}

// The callbacks hold their own copy of the Ref and test it at each use, because the player can go
// away while the fade runs. Killing the earlier fade keeps a single one per player, so a second
// StopBgm goes on from the volume reached so far.
void SoundManager::FadeOutAndStop(Ref<AudioSource> source, Tween& fade, float seconds) {
    if (!source) return;
    fade.Kill();
    fade = Tween::To<float>([source] { return source ? source->volume : 0.0f; },
                            [source](float v) {
                                if (source) source->volume = v;
                            },
                            0.0f, seconds)
               .SetLink(this)
               .OnComplete([source] {
                   if (!source) return;
                   source->Stop();
                   // With the clip cleared, the same music can be started again; PlayBgm returns
                   // early as long as the player holds the requested clip.
                   source->clip = nullptr;
               });
}

bool SoundManager::IsBgmPlaying() const {
    AudioSource* main = bgmSource_.Get();
    return main && main->IsPlaying();
}

int SoundManager::GetSeIndex(const std::string& name) const {
    const int index = FindIndex(seIndexes_, name);
    if (index >= 0) return index;
    LogError("SoundManager: SE name '" + name + "' 見つかりませんでした。ファイルを追加してください");
    return 0;
}

SoundManager::HandlePtr SoundManager::PlaySe(const std::string& name, float _volume) {
    // The name travels along with the index: the allocator picks the pitch by it and stores it for
    // SetSeVolume.
    return PlaySe(GetSeIndex(name), _volume, name);
}

SoundManager::HandlePtr SoundManager::PlaySe(int index, float _volume, const std::string& name) {
    float pitch = 1.0f;
    if (name == VANITY_BTN || name == SWITCH1 || name == DRAWER_OPEN) {
        static constexpr float kPitches[] = {1.0f, 0.9f, 1.1f};
        pitch = kPitches[Random::Range(0, 3)];
    }
    if (index < 0 || index >= static_cast<int>(seClips_.size())) return nullptr;
    // Refused by the saved setting, not by the live volume (a muted slider still plays).
    if (DataManager::GetInt("SE", 100) == 0) return nullptr;

    const auto& clip = seClips_[index];
    const uint64_t frame = FrameCounter();
    for (auto& voice : seVoices_) {
        AudioSource* s = voice.source.Get();
        // This pass comes before the search for a free voice, so a repeated request is answered
        // even when all voices are busy. The first request's volume and pitch stand. One frame
        // later the stamp differs and the clip gets another voice.
        if (s && s->clip == clip && voice.handle->frame == frame) return voice.handle;
    }
    for (auto& voice : seVoices_) {
        AudioSource* s = voice.source.Get();
        if (!s || s->IsPlaying()) continue;
        voice.handle->ResetParams();
        s->clip = clip;
        s->volume = volume.se * _volume;
        // Written on every start, so a reused voice doesn't keep the varied pitch of its last
        // clip.
        s->pitch = pitch;
        s->Play();
        voice.handle->volume = _volume;
        voice.handle->frame = frame;
        voice.handle->clipName = name;
        return voice.handle;
    }
    return nullptr;
}

void SoundManager::PlaySe(const std::string& name, float _volume, float delay) {
    StartRoutine(DelayedSe(name, _volume, delay));
}

// Takes the name by value: the routine goes on after PlaySe has returned, when a reference to the
// caller's string could dangle. Saved setting, free voices and same-frame rule are all judged
// after the delay.
Routine SoundManager::DelayedSe(std::string name, float _volume, float delay) {
    co_await WaitSeconds(delay);
    PlaySe(name, _volume);
}

// Changes just the handles; Update carries the factor to the voices that are playing. An idle
// voice keeps its last name and may match too, but its factor is reset when it starts again.
void SoundManager::SetSeVolume(const std::string& name, float _volume) {
    for (auto& voice : seVoices_)
        if (voice.handle->clipName == name) voice.handle->volume = _volume;
}

void SoundManager::StopSe() {
    for (auto& voice : seVoices_)
        if (AudioSource* s = voice.source.Get()) {
            s->Stop();
            // Lets the same effect start again within this frame. With the clip still set, PlaySe
            // would find clip and stamp matching and return the handle without playing.
            s->clip = nullptr;
        }
}

void SoundManager::StopSe(const std::string& name) {
    // Looks the name up directly instead of through GetSeIndex, whose fallback to 0 would stop the
    // first clip for an unknown name.
    const int index = FindIndex(seIndexes_, name);
    if (index < 0) return;
    for (auto& voice : seVoices_)
        if (AudioSource* s = voice.source.Get(); s && s->clip == seClips_[index]) {
            s->Stop();
            s->clip = nullptr;
            return;
        }
}

}  // namespace veyra::game
