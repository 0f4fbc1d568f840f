#pragma once
/// All sound of the game: music on a main and a sub player, effects on 16 voices, by clip
/// name. Callers name clips through the constants below, one per named row of
/// tools/data/clips.tsv.
///
///     SoundManager::instance()->PlaySe(SoundManager::ITEM_GET, 1.0f);
///     SoundManager::instance()->PlayBgm(SoundManager::BGM_GAME1);
///
/// Every clip of the built-in folders "Audio/SE" and "Audio/BGM" is loaded once, when the
/// manager is created; nothing is loaded at play time. The saved volumes ("BGM", "SE", 0 to
/// 100) are read at creation and when music starts; the live `volume` record is applied to
/// every player each frame.
///
/// Rules every caller can rely on:
/// - a clip requested twice in the same frame plays once (the second call gets the first
///   call's handle), whatever order the components of that frame run in;
/// - effects are refused (null handle) while the saved "SE" is 0 or all 16 voices are busy;
///   nothing is stopped to make room, and every caller goes on without the handle.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SoundClips.gen.h"

namespace veyra::game {

class SoundManager : public PersistentSingleton<SoundManager> {
    VEYRA_COMPONENT(SoundManager)
public:
    /// The clip-name constants (`BGM_TITLE` = "bgm_title", ...); names beginning with BGM are music.
#define VEYRA_SOUND_CLIP_CONSTANT(id, clip) static constexpr const char* id = clip;
    VEYRA_SOUND_CLIPS(VEYRA_SOUND_CLIP_CONSTANT)
#undef VEYRA_SOUND_CLIP_CONSTANT

    struct ClipConstant {
        const char* id;
        const char* clip;
    };
    /// Every clip constant in declaration order (for data checks).
    static const std::vector<ClipConstant>& ClipConstants();

    /// The live volume record; the settings window writes `bgm` and `se` directly.
    struct SoundVolume {
        float bgm = 1.0f;  ///< 0..1
        float se = 1.0f;   ///< 0..1
        bool mute = false;
        void Reset() { *this = SoundVolume{}; }
    };

    /// The state of one player or voice, handed to callers. Handles belong to their player
    /// and are reused (reset) when it starts another clip.
    struct Handle {
        float volume = 1.0f;  ///< the caller's volume factor
        float fadeSpeed = 1.0f;
        uint64_t frame = 0;  ///< frame the clip was started in
        std::string clipName;
        void ResetParams() { *this = Handle{}; }
    };
    /// Null when a request was refused.
    using HandlePtr = std::shared_ptr<Handle>;

    static constexpr int cNumChannel = 16;
    /// Music plays at this share of the music setting.
    static constexpr float kBgmScale = 0.4f;

    SoundVolume volume;

    /// Starts music on the main player; it loops unless it is `BGM_CLEAR`. Music already
    /// holding that clip keeps playing and its handle is returned. An unknown name is
    /// logged and gives null.
    HandlePtr PlayBgm(const std::string& name);
    /// Music by position among the loaded music clips; null when out of range.
    HandlePtr PlayBgm(int index);
    /// Starts music on the sub player at `volume.bgm` x `vol` (restarting it even when it
    /// plays that clip); from the next frame the per-frame rule sets its volume. Null for an
    /// unknown name (logged).
    HandlePtr PlayBgmSub(const std::string& name, float vol);
    /// Fades both music players to silence over `fadeOutTime` seconds, then stops them.
    void StopBgm(float fadeOutTime);
    /// The main player is playing.
    bool IsBgmPlaying() const;

    /// Plays an effect at `_volume` (0..1 factor of the effects setting).
    HandlePtr PlaySe(const std::string& name, float _volume = 1.0f);
    /// The voice allocator; see the class comment for the refusals and the same-frame rule.
    HandlePtr PlaySe(int index, float _volume, const std::string& name);
    /// Plays the effect `delay` seconds of game time from now (a routine of this manager).
    void PlaySe(const std::string& name, float _volume, float delay);
    /// The position of an effect clip; an unknown name is logged and gives 0 (the first clip).
    int GetSeIndex(const std::string& name) const;
    /// Sets the volume factor of every voice started as `name`.
    void SetSeVolume(const std::string& name, float _volume);
    /// Stops every voice.
    void StopSe();
    /// Stops the first voice, in voice order, playing that clip.
    void StopSe(const std::string& name);

    /// The frame number handles are stamped with: the engine's frame count, which moves on
    /// once per frame before any component runs.
    static uint64_t FrameCounter();

    // Read access for tools and tests.
    const std::vector<std::shared_ptr<AudioClip>>& SeClips() const { return seClips_; }
    const std::vector<std::shared_ptr<AudioClip>>& BgmClips() const { return bgmClips_; }
    AudioSource* BgmSource() const { return bgmSource_.Get(); }
    AudioSource* BgmSourceSub() const { return bgmSourceSub_.Get(); }
    AudioSource* SeSource(int voice) const;
    const HandlePtr& BgmHandle() const { return bgmHandle_; }
    const HandlePtr& BgmHandleSub() const { return bgmHandleSub_; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    struct SeVoice {
        Ref<AudioSource> source;
        HandlePtr handle;
    };

    static void LoadFolder(const std::string& folder, std::vector<std::shared_ptr<AudioClip>>& clips,
                           std::map<std::string, int, std::less<>>& indexes);
    static int FindIndex(const std::map<std::string, int, std::less<>>& indexes, std::string_view name);
    AudioSource* MakeSource(AudioGroup group, bool loop);
    void FadeOutAndStop(Ref<AudioSource> source, Tween& fade, float seconds);
    Routine DelayedSe(std::string name, float _volume, float delay);

    std::vector<std::shared_ptr<AudioClip>> seClips_;
    std::vector<std::shared_ptr<AudioClip>> bgmClips_;
    std::map<std::string, int, std::less<>> seIndexes_;
    std::map<std::string, int, std::less<>> bgmIndexes_;
    Ref<AudioSource> bgmSource_;
    Ref<AudioSource> bgmSourceSub_;
    HandlePtr bgmHandle_ = std::make_shared<Handle>();
    HandlePtr bgmHandleSub_ = std::make_shared<Handle>();
    /// Fade-outs of `StopBgm`; while one runs the per-frame pass leaves that player alone.
    Tween bgmFade_;
    Tween bgmFadeSub_;
    std::vector<SeVoice> seVoices_;  ///< in voice order, the search order
};

}  // namespace veyra::game
