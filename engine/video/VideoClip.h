#pragma once
/// A video asset: the file and what its container says about it.
///
/// Loading only reads the container (size, duration, frame rate, whether it has sound);
/// pictures are decoded by a `VideoDecoder` while a player runs, and the soundtrack is
/// decoded to PCM the first time a player needs it, then kept with the clip.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/video/MediaModule.h"

namespace veyra {

class AudioClip;

/// What a video file holds, read from its container.
using VideoInfo = media::ClipInfo;

class VideoClip {
public:
    static constexpr AssetKind kKind = AssetKind::Video;

    std::string key;
    std::filesystem::path path;
    VideoInfo info;

    /// Reads a file's container. False, with `error` set, when the file can't be opened,
    /// has no picture stream, no decoder for it, or no positive duration.
    static bool Probe(const std::filesystem::path& path, VideoInfo& info, std::string& error);

    /// The soundtrack as PCM in the mixer format, decoded once. Null for a silent clip or
    /// when the sound can't be decoded (logged).
    std::shared_ptr<AudioClip> Soundtrack();

private:
    std::shared_ptr<AudioClip> soundtrack_;
    bool soundtrackTried_ = false;
};

/// The asset loader for `AssetKind::Video`.
std::shared_ptr<void> LoadVideoClip(const ManifestEntry& entry, const std::filesystem::path& path,
                                    std::string& error);

}  // namespace veyra
