#pragma once
/// Start-up of the audio layer.

namespace veyra {

class Engine;

/// Opens the mixer (headless: the fake; desktop: the sound device, falling back to the fake
/// with a logged warning), registers the audio loader for `AssetKind::Audio` on the
/// engine's assets and adds the per-frame audio pass. Call once per engine.
void InstallAudio(Engine& engine, bool headless);
/// Stops every sound and closes the device. Call before SDL_Quit.
void ShutdownAudio();
/// Registers the audio components (AudioSource).
void RegisterAudioComponents();

}  // namespace veyra
