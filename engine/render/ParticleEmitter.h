#pragma once
// A small particle effect: while it emits, it spawns particles at its
// transform at `spawnRate` a second, each living a random `life`, flying off
// with `velocity` plus a random `spread` and pulled by `gravity`, its colour
// and size running from start to end over its life. It only describes what
// to draw; the renderer draws every emitter's particles as camera-facing
// quads in one batch. Its randomness is its own, so a spark never changes
// what the game's generator deals next.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderComponent.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float life = 1;
};

class ParticleEmitter : public RenderComponent {
  public:
    ParticleEmitter() : RenderComponent(Kind::Particles) {}

    float spawnRate = 60;   // particles a second while emitting
    float duration = 0.3f;  // seconds one Play emits for
    float shortestLife = 0.3f, longestLife = 0.6f;
    Vector3 velocity;  // world units a second
    float spread = 1;  // up to this speed more, in any direction
    Vector3 gravity{0, -9.81f, 0};
    Color startColor = Color::white(), endColor = Color::clear();
    float startSize = 0.05f, endSize = 0.02f;  // a quad's side, world units
    int maxParticles = 64;
    std::uint32_t seed = 1;

    // Emits for `duration` from now on (again from now, if it already does).
    void Play() { emitting_ = duration; }
    // Whether it emits, or particles it emitted still fly.
    bool IsAlive() const { return emitting_ > 0 || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void Update() override;
    // Moves the effect on by `seconds`: ageing, moving, spawning.
    void Advance(float seconds);

  private:
    float Uniform(float lo, float hi);
    Vector3 RandomInBall(float radius);
    std::vector<Particle> particles_;
    float emitting_ = 0;
    float owed_ = 0;  // a part of a particle spawned later
    std::uint32_t state_ = 0;
};

}  // namespace engine
