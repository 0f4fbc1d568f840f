#pragma once
/// A sound held in memory as 16-bit PCM.
///
/// Files are decoded once, at load, into the mixer format (`kMixRate` Hz, `kMixChannels`
/// channels, interleaved signed 16-bit), so nothing is decoded while the game plays. A
/// plain WAV already in that format (the placeholder tones, most effects) only has its
/// header read at load; its samples are read on first use, so that a start loading
/// hundreds of clips reads none it does not play.
/// Clips made with `FromPcm` keep the rate and channel count they were given; the mixer
/// converts them when they are first played.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace veyra {

class AudioClip {
public:
    static constexpr AssetKind kKind = AssetKind::Audio;
    static constexpr int kMixRate = 44100;
    static constexpr int kMixChannels = 2;

    std::string name;
    int sampleRate = kMixRate;
    int channels = kMixChannels;

    /// Interleaved, `channels` values per frame; `Frames()` frames. Reads a WAV file's
    /// samples on the first call (a read that fails then is logged and gives silence).
    const std::vector<int16_t>& Samples() const;
    /// Sample frames (one value per channel each), known without reading the samples.
    size_t Frames() const { return frames_; }
    /// Seconds at pitch 1.
    float Length() const;

    static std::shared_ptr<AudioClip> FromPcm(std::string name, int sampleRate, int channels,
                                              std::vector<int16_t> samples);
    /// Decodes a WAV, OGG, MP3 (anything the installed decoders read) into the mixer
    /// format. The clip's name is the file's stem. Null, with a logged error, on failure.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);
    /// Every file of a built-in folder ("Audio/SE"), keyed by the file name without its last
    /// extension, kept exactly: "bell.m4a.wav" gives "bell.m4a", "naku_ short.wav" gives
    /// "naku_ short". Files that fail to decode are logged and left out.
    static std::map<std::string, std::shared_ptr<AudioClip>> LoadFolder(const std::string& builtinFolder);

private:
    struct Deferred;
    mutable std::vector<int16_t> samples_;
    mutable std::shared_ptr<const Deferred> deferred_;  ///< a WAV file still to read
    size_t frames_ = 0;
};

/// `clip` played at `pitch`: resampled by linear interpolation to `PitchedFrames` frames,
/// so 1.1 is higher and shorter, 0.9 lower and longer. Pitch 1 (or a bad pitch) copies.
std::vector<int16_t> ResamplePitch(const AudioClip& clip, float pitch);
/// Frames of `frames` played at `pitch` (at least 1 for a non-empty clip).
size_t PitchedFrames(size_t frames, float pitch);

}  // namespace veyra
