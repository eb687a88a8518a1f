/*
 * Drives a particle emitter with fixed frames and checks how many particles live, how they move
 * and change colour, and that they leave the shared random numbers alone. The fixture hangs one
 * emitter on a lamp at {2, 4, 0} and strips out chance, so counts and positions can be worked out
 * by hand. Play has to come first; frames then reach the emitter through the engine's Step, or
 * directly through Advance.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

class ParticleEmitterTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* lamp = Make("lamp");
        lamp->transform().SetPosition({2, 4, 0});
        sparks = lamp->AddComponent<ParticleEmitter>();
        sparks->spawnRate = 120;
        sparks->duration = 0.25f;
        // Equal bounds give each particle exactly 0.5 s, and the zero velocity and spread below
        // make it start at rest at the lamp.
        sparks->shortestLife = sparks->longestLife = 0.5f;
        sparks->velocity = {0, 0, 0};
        sparks->spread = 0;
        sparks->gravity = {0, -10, 0};
        sparks->startColor = {1, 1, 0.5f, 1};
        sparks->endColor = {1, 0, 0, 0};
        sparks->maxParticles = 1000;
    }
    ParticleEmitter* sparks = nullptr;
};

TEST_F(ParticleEmitterTest, APlayEmitsAtItsRateForItsDurationAndEachParticleDiesAtTheEndOfItsLife) {
    EXPECT_FALSE(sparks->IsAlive());
    EXPECT_EQ(RenderRegistry::Of(eng()).particleEmitters().size(), 1u);
    sparks->Play();
    Step(kFrame, 15);  // the quarter second it emits for
    // 120 per second is two per frame, so 15 frames give 30.
    EXPECT_NEAR(static_cast<float>(sparks->particles().size()), 120 * 0.25f, 1.5f);
    Step(kFrame, 12);  // the first are 0.45 s old, short of their half second
    EXPECT_NEAR(static_cast<float>(sparks->particles().size()), 30, 1.5f) << "no more once it is over";
    Step(kFrame, 18);  // the last were born 0.5 s ago
    EXPECT_TRUE(sparks->particles().empty());
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticleEmitterTest, ParticlesFallUnderGravityAndRunFromStartToEndColourOverTheirLife) {
    sparks->Play();
    sparks->Advance(kFrame);
    ASSERT_FALSE(sparks->particles().empty());
    for (int i = 0; i < 15; ++i) sparks->Advance(kFrame);  // the first ones are 0.25 s old
    const Particle& first = sparks->particles().front();
    // Falling from rest for 0.25 s in 1/60 s steps: a little under g t^2 / 2.
    EXPECT_NEAR(first.velocity.y, -10 * first.age, 0.01f);
    EXPECT_NEAR(first.position.y, 4 - 0.5f * 10 * first.age * first.age, 0.04f);
    EXPECT_FLOAT_EQ(first.position.x, 2);
    const Color halfway = sparks->ColorOf(first);
    // Green and alpha both run from 1 to 0, so each equals the share of life left.
    EXPECT_NEAR(halfway.g, 1 - first.age / 0.5f, 1e-4f);
    EXPECT_NEAR(halfway.a, 1 - first.age / 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sparks->ColorOf(Particle{{}, {}, 0, 0.5f}).b, 0.5f);
}

TEST_F(ParticleEmitterTest, ItKeepsToItsLimitAndLeavesTheGamesRandomSequenceAlone) {
    sparks->maxParticles = 10;
    sparks->spread = 3;
    Random::SeedForTests(5);
    // Takes the first draw after seed 5 as the reference. The seed is then set again, so a single
    // shared draw by the emitter would change the number compared at the end.
    const float expected = [] {
        Random::SeedForTests(5);
        return Random::Range(0.f, 1.f);
    }();
    Random::SeedForTests(5);
    sparks->Play();
    Step(kFrame, 12);
    // Twelve frames would give 24 and none is old enough to die, so the limit alone holds it at
    // ten.
    EXPECT_EQ(sparks->particles().size(), 10u);
    for (const Particle& p : sparks->particles()) EXPECT_LE(Vector3::Dot(p.velocity, p.velocity), 1e3f);
    EXPECT_FLOAT_EQ(Random::Range(0.f, 1.f), expected) << "sparks draw on their own generator";
}

}  // namespace
