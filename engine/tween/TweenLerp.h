/*
 * Supplies the interpolation ValueTween uses for each value type; a type without a specialization
 * does not compile, since the primary template is only declared.
 */
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

namespace engine {

template <>
struct TweenLerp<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
};
template <>
struct TweenLerp<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};
template <>
struct TweenLerp<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
};
template <>
struct TweenLerp<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        // slerp negates one end when the dot product is negative, which gives the shorter arc;
        // normalizing removes rounding drift.
        return Quaternion(glm::normalize(glm::slerp(a.q, b.q, t)));
    }
};
template <>
struct TweenLerp<Color> {
    static Color Lerp(Color a, Color b, float t) {
        // Alpha blends like the other channels, with no premultiplying.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

}  // namespace engine
