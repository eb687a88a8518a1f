#pragma once
// The one random generator of the engine. Game code never seeds it; tests may,
// through SeedForTests, to make a run repeatable.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine::Random {

// Uniform integer in [min, max); min when the range is empty.
int Range(int min, int max);
// Uniform float in [min, max], both ends included.
float Range(float min, float max);
// Uniform float in [0, 1].
float Value();
// Uniform point inside the unit circle.
Vector2 InsideUnitCircle();

void SeedForTests(uint32_t seed);

}  // namespace engine::Random
