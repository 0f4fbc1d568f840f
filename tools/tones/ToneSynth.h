#pragma once
/// Placeholder sounds: a short tone per clip name, the same bytes for the same name on
/// every run. The name's hash picks the waveform, pitch, rhythm and length, so clips sound
/// different from each other. Effects last 0.2 to 0.6 s; music is a few seconds of
/// arpeggio whose notes all fade to silence at their ends, so it loops without a click.
///
/// Header-only so the tool and its tests share it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veyra::tones {

inline constexpr int kRate = 44100;

inline uint64_t HashName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

/// One period of waveform `kind` (0 sine, 1 soft square, 2 triangle, 3 saw) at phase 0..1.
inline double Wave(int kind, double phase) {
    constexpr double kTau = 6.283185307179586;
    phase -= std::floor(phase);
    switch (kind) {
        case 1: return std::tanh(4.0 * std::sin(kTau * phase)) * 0.7;
        case 2: return 1.0 - 4.0 * std::abs(phase - 0.5);
        case 3: return (2.0 * phase - 1.0) * 0.6;
        default: return std::sin(kTau * phase);
    }
}

inline double Semitones(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

/// Adds one enveloped note to `pcm` from `start` for `length` samples (faded to 0 at both ends).
inline void AddNote(std::vector<double>& pcm, size_t start, size_t length, double freq, int kind, double gain,
                    double decay) {
    const size_t attack = kRate / 200;  // 5 ms
    for (size_t i = 0; i < length && start + i < pcm.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::exp(-decay * t);
        if (i < attack) env *= static_cast<double>(i) / attack;
        if (length - i < attack) env *= static_cast<double>(length - i) / attack;
        pcm[start + i] += gain * env * Wave(kind, freq * t);
    }
}

inline std::vector<int16_t> ToPcm16(const std::vector<double>& pcm) {
    std::vector<int16_t> out(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) out[i] = static_cast<int16_t>(std::lround(std::clamp(pcm[i], -1.0, 1.0) * 32000));
    return out;
}

inline std::vector<int16_t> SynthEffect(std::string_view name) {
    const uint64_t h = HashName(name);
    const double seconds = 0.2 + static_cast<double>(h % 401) / 1000.0;
    const int kind = static_cast<int>((h >> 10) % 4);
    const double base = Semitones(220.0, static_cast<int>((h >> 14) % 36));
    const int notes = 1 + static_cast<int>((h >> 20) % 3);
    static constexpr int kSteps[8] = {0, 3, 4, 5, 7, 12, -5, -12};
    std::vector<double> pcm(static_cast<size_t>(seconds * kRate));
    const size_t noteLength = pcm.size() / static_cast<size_t>(notes);
    int step = 0;
    for (int n = 0; n < notes; ++n) {
        AddNote(pcm, noteLength * static_cast<size_t>(n), noteLength, Semitones(base, step), kind, 0.5, 6.0);
        step += kSteps[(h >> (24 + 3 * n)) % 8];
    }
    return ToPcm16(pcm);
}

inline std::vector<int16_t> SynthMusic(std::string_view name) {
    const uint64_t h = HashName(name);
    const int bpm = 90 + static_cast<int>(h % 5) * 10;
    const size_t beat = static_cast<size_t>(kRate) * 60 / static_cast<size_t>(bpm) / 2;  // eighth notes
    const double root = Semitones(110.0, static_cast<int>((h >> 8) % 12));
    const bool minor = (h >> 12) & 1;
    const int chord[4] = {0, minor ? 3 : 4, 7, 12};
    const int kind = static_cast<int>((h >> 13) % 3);
    std::vector<double> pcm(beat * 16);
    for (int i = 0; i < 16; ++i) {
        int degree = chord[(h >> (16 + 2 * (i % 8))) % 4];
        AddNote(pcm, beat * static_cast<size_t>(i), beat, Semitones(root * 2, degree), kind, 0.3, 3.0);
        if (i % 4 == 0) AddNote(pcm, beat * static_cast<size_t>(i), beat * 4, root, 0, 0.25, 1.0);
    }
    return ToPcm16(pcm);
}

/// A mono 16-bit WAV file holding `pcm`.
inline std::string EncodeWav(const std::vector<int16_t>& pcm) {
    std::string out;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    out += "RIFF";
    u32(36 + bytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(bytes);
    for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
    return out;
}

/// The placeholder file for a clip of `folder` ("SE" or "BGM").
inline std::string MakeToneWav(std::string_view name, std::string_view folder) {
    return EncodeWav(folder == "BGM" ? SynthMusic(name) : SynthEffect(name));
}

/// Names that must not become file names: empty, ".", "..", or holding a slash or a NUL.
inline bool IsUnsafeClipName(std::string_view name) {
    return name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
           name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos;
}

}  // namespace veyra::tones
