#pragma once
/// A small particle emitter of the interface: pictures (bubbles, sparks) born at random
/// inside a box around the emitter at a steady rate, drifting with a velocity and fading in
/// and out over their life.
///
/// Seeded: the same `seed` and the same steps give the same particles, so a fast-forward
/// with `Simulate` shows on the first frame what playing that long would have shown.
///
///     emitter->Simulate(5.0f);  // five seconds at once, emitters below it too; then paused
///     emitter->Play();          // and running from there
///
/// The particles are child images named "particle", made when first needed (up to
/// `maxParticles`) and reused; they take no taps. Time enters only as the engine clock's
/// delta; `Simulate` steps in fixed 1/64 s steps.
///
/// @warning An emitter does nothing until `Play` or `Simulate` (or `playOnAwake`).

#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace veyra {

class ParticleEmitter : public Component {
    VEYRA_COMPONENT(ParticleEmitter)
public:
    static constexpr float kStep = 1.0f / 64.0f;
    static constexpr const char* kParticleName = "particle";

    /// The particles' picture by key ("" draws flat squares of `color`).
    std::string sprite;
    int maxParticles = 16;
    /// Births per second (while the box is not full).
    float rate = 4.0f;
    /// Seconds a particle lives.
    float lifetime = 3.0f;
    /// The birth box, centred on the emitter, in the emitter's units.
    glm::vec2 area{100.0f, 0.0f};
    /// Drift in units per second, and the random part added per axis (plus or minus).
    glm::vec2 velocity{0.0f, 60.0f};
    glm::vec2 velocityJitter{10.0f, 10.0f};
    /// Side of a particle at birth, plus or minus `sizeJitter`.
    float size = 24.0f;
    float sizeJitter = 0.0f;
    glm::vec4 color{1.0f};
    /// Seconds over which a particle fades in after birth and out before its end.
    float fadeIn = 0.2f;
    float fadeOut = 0.5f;
    int seed = 1;
    bool playOnAwake = false;

    /// Starts (or resumes) emitting and moving; with `withChildren`, every emitter below too.
    void Play(bool withChildren = true);
    /// Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Advances `seconds` at once and leaves the emitter paused (`Play` resumes). With
    /// `restart` it first forgets its particles and starts again from its seed.
    void Simulate(float seconds, bool withChildren = true, bool restart = false);

    bool IsPlaying() const { return playing_; }
    /// Living particles.
    int ParticleCount() const;
    /// Seconds emitted so far (simulated or played).
    float Elapsed() const { return time_; }

    void Reflect(FieldVisitor& f) override;
    void OnStarted() override;
    void Update() override;

private:
    struct Particle {
        bool alive = false;
        float age = 0.0f;
        glm::vec2 position{0.0f}, velocity{0.0f};
        float size = 0.0f;
    };

    /// The emitters below this one.
    std::vector<ParticleEmitter*> Children() const;
    void Restart();
    void Step(float dt);
    void Spawn();
    /// Writes the particles into their images.
    void Apply();
    void EnsurePool();
    float Uniform(float lo, float hi);

    std::vector<Particle> particles_;
    std::vector<Ref<GameObject>> images_;
    std::minstd_rand random_;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float debt_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace veyra
