/*
 * Runs a set of particle slots and mirrors each slot into a child image. Play and Simulate seed
 * the emitter through Restart on first use; Step then ages, moves and spawns, and Apply copies the
 * slots into the images. While `playing_` is set, Update does one Step and one Apply per frame;
 * Simulate does many Steps and a single Apply. `emitting_` gates births only, so a stopped emitter
 * still moves its living particles.
 */
#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace veyra {

void ParticleEmitter::Reflect(FieldVisitor& f) {
    f.AssetKey("sprite", sprite, AssetKind::Picture);
    f.Field(VEYRA_FIELD(maxParticles));
    f.Field(VEYRA_FIELD(rate));
    f.Field(VEYRA_FIELD(lifetime));
    f.Field(VEYRA_FIELD(area));
    f.Field(VEYRA_FIELD(velocity));
    f.Field(VEYRA_FIELD(velocityJitter));
    f.Field(VEYRA_FIELD(size));
    f.Field(VEYRA_FIELD(sizeJitter));
    f.Field(VEYRA_FIELD(color));
    f.Field(VEYRA_FIELD(fadeIn));
    f.Field(VEYRA_FIELD(fadeOut));
    f.Field(VEYRA_FIELD(seed));
    f.Field(VEYRA_FIELD(playOnAwake));
}

void ParticleEmitter::OnStarted() {
    if (playOnAwake && !playing_) Play(false);
}

void ParticleEmitter::Update() {
    if (!playing_) return;
    Step(Time::DeltaTime());
    Apply();
}

std::vector<ParticleEmitter*> ParticleEmitter::Children() const {
    std::vector<ParticleEmitter*> found;
    for (ParticleEmitter* e : gameObject()->GetComponentsInChildren<ParticleEmitter>(true))
        if (e != this) found.push_back(e);
    return found;
}

void ParticleEmitter::Play(bool withChildren) {
    // Seeds only on the first start; after a Stop or Simulate, the particles, clock and random
    // sequence carry on from where they were.
    if (!seeded_) Restart();
    playing_ = true;
    emitting_ = true;
    // Children() already lists the deeper emitters too, so each is told not to recurse.
    if (withChildren)
        for (ParticleEmitter* child : Children()) child->Play(false);
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    // `playing_` is left as it was: Update must keep running for the living particles to finish.
    emitting_ = false;
    if (clear) {
        for (Particle& p : particles_) p.alive = false;
        // Needed here because Update draws nothing while the emitter is paused.
        Apply();
    }
    if (withChildren)
        for (ParticleEmitter* child : Children()) child->Stop(false, clear);
}

void ParticleEmitter::Simulate(float seconds, bool withChildren, bool restart) {
    if (restart || !seeded_) Restart();
    emitting_ = true;
    playing_ = false;
    // 5 s makes 320 steps; 0.02 s makes one of 1/64 s and one of about 0.0044 s. The 1e-6 bound
    // skips a rounding leftover.
    for (float left = seconds; left > 1e-6f; left -= kStep) Step(std::min(kStep, left));
    Apply();
    if (withChildren)
        for (ParticleEmitter* child : Children()) child->Simulate(seconds, false, restart);
}

int ParticleEmitter::ParticleCount() const {
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void ParticleEmitter::Restart() {
    random_.seed(static_cast<uint32_t>(seed) == 0 ? 1u : static_cast<uint32_t>(seed));
    seeded_ = true;
    // A changed maxParticles takes effect only here. A negative count is raised to 0 before it
    // becomes a size_t.
    particles_.assign(static_cast<size_t>(std::max(0, maxParticles)), Particle{});
    debt_ = 0.0f;
    time_ = 0.0f;
}

float ParticleEmitter::Uniform(float lo, float hi) {
    const float u = static_cast<float>(random_() - random_.min()) / static_cast<float>(random_.max() - random_.min());
    return lo + (hi - lo) * u;
}

void ParticleEmitter::Spawn() {
    for (Particle& p : particles_) {
        if (p.alive) continue;
        p.alive = true;
        p.age = 0.0f;
        // Each birth takes five random draws, even with a zero area or jitter, so changing those
        // values does not shift the sequence.
        p.position = {Uniform(-0.5f, 0.5f) * area.x, Uniform(-0.5f, 0.5f) * area.y};
        p.velocity =
            velocity + glm::vec2(Uniform(-1.0f, 1.0f) * velocityJitter.x, Uniform(-1.0f, 1.0f) * velocityJitter.y);
        p.size = std::max(0.0f, size + Uniform(-1.0f, 1.0f) * sizeJitter);
        return;
    }
}

void ParticleEmitter::Step(float dt) {
    if (dt <= 0.0f) return;
    time_ += dt;
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        p.position += p.velocity * dt;
        if (p.age >= lifetime) p.alive = false;
    }
    // Births come after the ageing pass, so a newborn is first shown at age 0, in its birth place.
    if (!emitting_) return;
    // Carries fractions of a birth between steps: at rate 4, a 1/64 s step adds 0.0625, giving one
    // birth every 16 steps. With no free slot the debt is still paid and that birth is dropped, so
    // no burst builds up.
    debt_ += rate * dt;
    while (debt_ >= 1.0f) {
        debt_ -= 1.0f;
        Spawn();
    }
}

void ParticleEmitter::EnsurePool() {
    images_.erase(std::remove_if(images_.begin(), images_.end(), [](const Ref<GameObject>& o) { return !o; }),
                  images_.end());
    while (images_.size() < particles_.size()) {
        GameObject* o = GameObject::Create(kParticleName, gameObject());
        o->AddComponent<RectTransform>();
        Image* image = o->AddComponent<Image>();
        image->raycastTarget = false;
        if (!sprite.empty()) image->LoadSprite(sprite);
        o->SetActive(false);
        images_.emplace_back(o);
    }
}

void ParticleEmitter::Apply() {
    EnsurePool();
    // Runs over the images, not the particles, so images beyond a reduced particle count get
    // hidden.
    for (size_t i = 0; i < images_.size(); ++i) {
        GameObject* o = images_[i].Get();
        const Particle* p = i < particles_.size() ? &particles_[i] : nullptr;
        if (!p || !p->alive) {
            if (o->ActiveSelf()) o->SetActive(false);
            continue;
        }
        float alpha = 1.0f;
        // The smaller fade wins. With fadeOut 0.5 and lifetime 3, age 2.75 gives 0.5. A zero fade
        // time is skipped, which also avoids dividing by zero.
        if (fadeIn > 0.0f) alpha = std::min(alpha, p->age / fadeIn);
        if (fadeOut > 0.0f) alpha = std::min(alpha, (lifetime - p->age) / fadeOut);
        alpha = std::clamp(alpha, 0.0f, 1.0f);
        RectTransform* rect = o->GetComponent<RectTransform>();
        rect->SetAnchoredPosition(p->position);
        rect->SetSizeDelta({p->size, p->size});
        Image* image = o->GetComponent<Image>();
        image->color = Color(color.r, color.g, color.b, color.a * alpha);
        if (!o->ActiveSelf()) o->SetActive(true);
    }
}

}  // namespace veyra
