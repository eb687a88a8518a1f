/*
 * Small scalar helpers for clamping, blending, stepping and comparing floats, and for converting
 * between degrees and radians.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;

inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float InverseLerp(float a, float b, float v) {
    // The range may run downwards: from 10 to 0, the value 4 gives 0.6. An empty range gives 0 and
    // avoids the division by zero.
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning the target itself prevents overshooting and swinging around it.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Signed shortest difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference is -340, which becomes 20.
    float d = std::fmod(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, with a floor of 1e-7 for values near zero.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}

}  // namespace engine::Mathf
