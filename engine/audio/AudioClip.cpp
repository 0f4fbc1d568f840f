#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/video/MediaModule.h"

namespace veyra {
namespace {

/// Where a plain 16-bit PCM WAV at the mix rate keeps its samples.
struct PlainWav {
    std::streamoff offset = 0;  ///< of the data chunk's first sample
    size_t count = 0;           ///< samples in the file (all channels)
    int channels = 0;           ///< 1 or 2
};

/// The first bytes of a file, read at once, as a source for ParsePlainWavHeader. `past`
/// tells that a read ran past them: the file itself must then decide.
struct HeadBytes {
    const unsigned char* data;
    size_t size;
    size_t at = 0;
    bool past = false;
    bool Read(void* out, size_t n) {
        if (at + n > size) {
            past = true;
            return false;
        }
        std::memcpy(out, data + at, n);
        at += n;
        return true;
    }
    void Skip(size_t n) { at += n; }
    std::streamoff At() const { return static_cast<std::streamoff>(at); }
};

/// A whole file as a source for ParsePlainWavHeader (seeks and reads a few bytes at a time).
struct StreamBytes {
    std::ifstream& in;
    bool Read(void* out, size_t n) {
        return static_cast<bool>(in.read(static_cast<char*>(out), static_cast<std::streamsize>(n)));
    }
    void Skip(size_t n) { in.seekg(static_cast<std::streamoff>(n), std::ios::cur); }
    std::streamoff At() { return in.tellg(); }
};

/// Reads the header of a plain 16-bit PCM WAV at the mix rate (the placeholder tones and
/// most effect files) from `source`, which is far cheaper than opening a decoder per file.
/// Nothing when the file is anything else, or shorter than its data chunk says; the general
/// decoder then takes it.
template <class Source>
std::optional<PlainWav> ParsePlainWavHeader(Source& source, const std::filesystem::path& path) {
    char tag[4];
    uint32_t size = 0;
    if (!source.Read(tag, 4) || std::memcmp(tag, "RIFF", 4) != 0 || !source.Read(&size, 4) || !source.Read(tag, 4) ||
        std::memcmp(tag, "WAVE", 4) != 0)
        return std::nullopt;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    while (source.Read(tag, 4) && source.Read(&size, 4)) {
        if (std::memcmp(tag, "fmt ", 4) == 0 && size >= 16) {
            uint32_t byteRate = 0;
            uint16_t align = 0;
            if (!source.Read(&format, 2) || !source.Read(&channels, 2) || !source.Read(&rate, 4) ||
                !source.Read(&byteRate, 4) || !source.Read(&align, 2) || !source.Read(&bits, 2))
                return std::nullopt;
            source.Skip(size - 16 + (size & 1));
            haveFormat = true;
        } else if (std::memcmp(tag, "data", 4) == 0) {
            if (!haveFormat || format != 1 || bits != 16 || rate != AudioClip::kMixRate || (channels != 1 && channels != 2))
                return std::nullopt;
            PlainWav wav{source.At(), size / 2, channels};
            std::error_code ec;
            const auto length = std::filesystem::file_size(path, ec);
            if (ec || wav.offset < 0 || length < static_cast<uintmax_t>(wav.offset) + wav.count * 2) return std::nullopt;
            return wav;
        } else {
            source.Skip(static_cast<size_t>(size) + (size & 1));
        }
    }
    return std::nullopt;
}

/// ParsePlainWavHeader from one read of the file's first bytes, which hold the whole header
/// of nearly every WAV (reading the file as a stream takes a dozen system calls a file, for
/// hundreds of clips at start-up). A header that runs past those bytes is read from the file.
std::optional<PlainWav> FindPlainWav(const std::filesystem::path& path) {
    if (path.extension() != ".wav") return std::nullopt;
    unsigned char head[1024];
    size_t got = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::setvbuf(file, nullptr, _IONBF, 0);
        got = std::fread(head, 1, sizeof head, file);
        std::fclose(file);
    } else {
        return std::nullopt;
    }
    HeadBytes first{head, got};
    std::optional<PlainWav> wav = ParsePlainWavHeader(first, path);
    if (wav || !first.past) return wav;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    StreamBytes whole{in};
    return ParsePlainWavHeader(whole, path);
}

/// Reads a plain WAV's samples in the mixer format. Straight into the result: a mono file
/// goes into its upper half and is spread to both sides in place (each sample is read
/// before its slots are written).
bool ReadPlainWav(const std::filesystem::path& path, const PlainWav& wav, std::vector<int16_t>& out) {
    std::ifstream in(path, std::ios::binary);
    out.resize(wav.channels == 2 ? wav.count : wav.count * 2);
    int16_t* read = out.data() + (wav.channels == 2 ? 0 : wav.count);
    if (!in.seekg(wav.offset) || !in.read(reinterpret_cast<char*>(read), static_cast<std::streamsize>(wav.count * 2))) {
        out.clear();
        return false;
    }
    if (wav.channels == 1)
        for (size_t i = 0; i < wav.count; ++i) {
            const int16_t sample = read[i];
            out[2 * i] = out[2 * i + 1] = sample;
        }
    return true;
}

/// Any other sound file goes through the video module's decoder.
bool Decode(const std::filesystem::path& path, std::vector<int16_t>& out, std::string& error) {
    const media::Api* api = media::Library(error);
    return api && api->decodeSound(path.c_str(), AudioClip::kMixRate, AudioClip::kMixChannels, out, error);
}

}  // namespace

float AudioClip::Length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(Frames()) / sampleRate) : 0.0f;
}

struct AudioClip::Deferred {
    std::filesystem::path path;
    PlainWav wav;
};

const std::vector<int16_t>& AudioClip::Samples() const {
    if (auto deferred = std::move(deferred_)) {
        if (!ReadPlainWav(deferred->path, deferred->wav, samples_)) {
            LogError("Can't read the sound " + deferred->path.string() + "; it plays as silence");
            samples_.assign(frames_ * static_cast<size_t>(channels), 0);
        }
    }
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, int sampleRate, int channels,
                                              std::vector<int16_t> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->samples_ = std::move(samples);
    clip->frames_ = channels > 0 ? clip->samples_.size() / static_cast<size_t>(channels) : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
    if (auto wav = FindPlainWav(path)) {
        auto clip = FromPcm(path.stem().string(), kMixRate, kMixChannels, {});
        clip->frames_ = wav->count / static_cast<size_t>(wav->channels);
        clip->deferred_ = std::make_shared<const Deferred>(Deferred{path, *wav});
        return clip;
    }
    std::vector<int16_t> pcm;
    std::string error;
    if (!Decode(path, pcm, error)) {
        LogError("Can't load the sound " + path.string() + ": " + error);
        return nullptr;
    }
    return FromPcm(path.stem().string(), kMixRate, kMixChannels, std::move(pcm));
}

std::map<std::string, std::shared_ptr<AudioClip>> AudioClip::LoadFolder(const std::string& builtinFolder) {
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    for (const auto& file : AssetManager::Current().ListBuiltin(builtinFolder))
        if (auto clip = LoadFile(file)) clips.emplace(clip->name, std::move(clip));
    return clips;
}

size_t PitchedFrames(size_t frames, float pitch) {
    if (frames == 0) return 0;
    if (!(pitch > 0.0f) || pitch == 1.0f) return frames;
    return std::max<size_t>(1, static_cast<size_t>(std::llround(static_cast<double>(frames) / pitch)));
}

std::vector<int16_t> ResamplePitch(const AudioClip& clip, float pitch) {
    const size_t frames = clip.Frames();
    const size_t outFrames = PitchedFrames(frames, pitch);
    const std::vector<int16_t>& samples = clip.Samples();  // may read the file now
    if (outFrames == frames) return samples;
    const size_t ch = static_cast<size_t>(clip.channels);
    std::vector<int16_t> out(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * pitch;
        size_t a = std::min(static_cast<size_t>(at), frames - 1);
        size_t b = std::min(a + 1, frames - 1);
        double t = at - static_cast<double>(a);
        for (size_t c = 0; c < ch; ++c) {
            double v = samples[a * ch + c] * (1.0 - t) + samples[b * ch + c] * t;
            out[i * ch + c] = static_cast<int16_t>(std::lround(v));
        }
    }
    return out;
}

}  // namespace veyra
