#pragma once
/// The device mixer over SDL_mixer. Every sound, music included, plays as a chunk on its
/// own channel, so each source has a channel while it plays. A clip is converted to the
/// device format once per pitch and cached while the clip lives.

#include <map>
#include <memory>
#include <utility>

#include "engine/audio/Mixer.h"

namespace veyra {

class SdlMixer : public Mixer {
public:
    /// Opens the sound device; null (with a logged warning) when it can't.
    static std::unique_ptr<SdlMixer> Open(MixerLayout layout = {});
    ~SdlMixer() override;

    Voice Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void Update() override;

    struct EndReports;  ///< what the audio thread reports; see SdlMixer.cpp

private:
    struct Chunk;
    explicit SdlMixer(MixerLayout layout);
    Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip, float pitch);

    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::unique_ptr<EndReports> ends_;
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace veyra
