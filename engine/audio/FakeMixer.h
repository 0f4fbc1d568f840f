#pragma once
/// The headless mixer: plays nothing, but keeps each sound on its channel for the clip's
/// real duration at its pitch, on the engine clock (unscaled), so voices run out and free
/// up as on a device. It records every sound started, for tests.

#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace veyra {

class FakeMixer : public Mixer {
public:
    struct PlayRecord {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        AudioGroup group;
        int channel;
    };

    explicit FakeMixer(MixerLayout layout = {}) : Mixer(layout) {}

    Voice Play(const std::shared_ptr<AudioClip>& clip, const PlayParams& params) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void Update() override;
    bool IsFake() const override { return true; }

    const std::vector<PlayRecord>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    /// The current volume of a busy channel, or -1 when it is free.
    float ChannelVolume(int channel) const;

private:
    std::vector<PlayRecord> played_;
};

}  // namespace veyra
