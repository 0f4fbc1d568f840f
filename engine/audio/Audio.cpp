/*
 * Wires sound into an engine: picks a mixer, teaches the asset manager to turn audio manifest
 * entries into clips, and hooks a per-frame audio pass that runs after tweens. The mixer is
 * process-wide, so installing again replaces it for every source.
 */
#include "engine/audio/Audio.h"

#include "engine/app/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Registry.h"

namespace veyra {

void InstallAudio(Engine& engine, bool headless) {
    std::unique_ptr<Mixer> mixer;
    if (!headless) mixer = SdlMixer::Open();
    if (!mixer) mixer = std::make_unique<FakeMixer>();
    Mixer::Install(std::move(mixer));

    engine.assets().RegisterLoader(
        AssetKind::Audio, [](const ManifestEntry& entry, const std::filesystem::path& path, std::string& error) {
            if (path.empty()) {
                error = "no file for the sound '" + entry.key + "'";
                return std::shared_ptr<void>();
            }
            auto clip = AudioClip::LoadFile(path);
            if (!clip) {
                error = "can't decode " + path.string();
                return std::shared_ptr<void>();
            }
            // Replaces the file stem that LoadFile set, so a clip loaded as an asset carries its
            // manifest key.
            clip->name = entry.key;
            return std::static_pointer_cast<void>(clip);
        });

    engine.AddHook(Engine::Phase::AfterTweens, [] {
        // Ended voices are retired first, so SyncPlaying drops their sources instead of setting
        // volumes on them.
        Mixer::Current().Update();
        AudioSource::SyncPlaying();
    });
}

void ShutdownAudio() { Mixer::Install(nullptr); }

void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>(); }

}  // namespace veyra
