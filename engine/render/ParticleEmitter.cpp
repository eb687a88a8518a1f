/*
 * Steps a particle burst frame by frame: Update feeds the frame time to Advance, which ages and
 * moves what flies, drops what has expired and spawns new particles from the emitter's own random
 * generator. Play only sets the emission time left, so nothing spawns before the next Advance.
 * ColorOf and SizeOf work a particle's look out from its age on demand.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
float Share(const Particle& p) {
    return p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1.f;
}
}  // namespace

Color ParticleEmitter::ColorOf(const Particle& p) const {
    const float t = Share(p);
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return startSize + (endSize - startSize) * Share(p);
}

void ParticleEmitter::Update() {
    if (IsAlive()) Advance(Time::deltaTime());
}

float ParticleEmitter::Uniform(float lo, float hi) {
    // Zero is a fixed point of xorshift: each draw would return lo and RandomInBall would loop
    // forever, so a zero seed becomes 1.
    if (state_ == 0) state_ = seed ? seed : 1;
    // xorshift32: enough for where a spark flies.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleEmitter::RandomInBall(float radius) {
    for (;;) {
        const Vector3 v{Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
        if (Vector3::Dot(v, v) <= 1) return v * radius;
    }
}

void ParticleEmitter::Advance(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_ <= 0) return;
    // A step can outlast the emission: with 0.1 s left at 60 a second, a 0.5 s step owes 6
    // particles, not 30.
    const float emitted = std::min(seconds, emitting_);
    emitting_ -= seconds;
    owed_ += spawnRate * emitted;
    const Vector3 origin = transform().position();
    while (owed_ >= 1) {
        owed_ -= 1;
        // At the cap the debt is still paid off, so no backlog bursts out once places free up.
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        particles_.push_back(
            {origin, velocity + RandomInBall(spread), 0, Uniform(shortestLife, longestLife)});
    }
    if (emitting_ <= 0) owed_ = 0;
}

}  // namespace engine
