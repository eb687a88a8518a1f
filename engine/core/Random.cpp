/*
 * Draws all numbers from one generator, created on first use, so a seed fixes the sequence for
 * every function here.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <limits>
#include <random>

namespace engine::Random {

static std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Range(float min, float max) {
    if (max <= min) return min;
    // Closed range: the upper end can come up too.
    float upper = std::nextafter(max, std::numeric_limits<float>::infinity());
    float v = std::uniform_real_distribution<float>(min, upper)(Generator());
    return v > max ? max : v;
}

float Value() {
    return Range(0.f, 1.f);
}

Vector2 InsideUnitCircle() {
    float angle = Range(0.f, 6.2831853f);
    // The root spreads points evenly by area: a value of 0.25 gives radius 0.5, whose circle holds
    // a quarter of the area.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void SeedForTests(uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace engine::Random
