/*
 * Turns a manifest entry into a clip by probing its container through the media module, and leaves
 * the sound to a later request.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/video/MediaModule.h"

namespace veyra {

bool VideoClip::Probe(const std::filesystem::path& path, VideoInfo& info, std::string& error) {
    const media::Api* api = media::Library(error);
    return api && api->probe(path.c_str(), info, error);
}

std::shared_ptr<AudioClip> VideoClip::Soundtrack() {
    if (!soundtrackTried_) {
        // Set before the attempt, so a failed decode isn't repeated at each call.
        soundtrackTried_ = true;
        if (info.hasAudio) soundtrack_ = AudioClip::LoadFile(path);  // logs its own failure
        if (soundtrack_) soundtrack_->name = key;
    }
    return soundtrack_;
}

std::shared_ptr<void> LoadVideoClip(const ManifestEntry& entry, const std::filesystem::path& path,
                                    std::string& error) {
    if (path.empty()) {
        error = "file not found: " + entry.file;
        return nullptr;
    }
    auto clip = std::make_shared<VideoClip>();
    // A failed probe drops the half-made clip; key and path are filled in only after it succeeds.
    if (!VideoClip::Probe(path, clip->info, error)) return nullptr;
    clip->key = entry.key;
    clip->path = path;
    return clip;
}

}  // namespace veyra
