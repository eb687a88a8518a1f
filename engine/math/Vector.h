/*
 * Provides the two- and three-component arithmetic that the rotations, rays and input code build
 * on. Values are plain floats passed by copy, and operations return new vectors except for the
 * compound assignments, which change the left side. Conversions to and from glm are implicit, so a
 * vector can go into a glm call and its result can come back without a helper. Lengths and
 * directions all derive from SqrMagnitude.
 */
#pragma once
// Small game-facing vector types. Equality is approximate on purpose: two
// vectors are equal when the squared length of their difference is below 1e-10,
// and normalising anything shorter than 1e-5 yields zero.
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
    operator glm::vec2() const { return {x, y}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }

    // Saves the square root where only a comparison or a ratio is needed, as in operator== and
    // ProjectOnPlane.
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Returns zero for very short vectors, so callers can test for a missing direction instead
        // of meeting NaN or infinity.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Not transitive: x values of 0, 0.8e-5 and 1.6e-5 are equal to their neighbours, but the
    // first and last differ. That makes it unfit for hashing or for grouping equal vectors.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    operator glm::vec3() const { return {x, y, z}; }

    // +X right, +Y up, +Z forward: the game's world axes.
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the operands flips the result: right crossed with up gives forward, up crossed with
    // right gives back.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Keeps the result between the two ends; LerpUnclamped leaves this out, so t = 2 goes as
        // far again beyond b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // Returns the exact target once it is within reach, so repeated steps do finish. The zero
        // test matters for a negative maxDelta, where the first test fails and the division below
        // would be by zero.
        if (m <= maxDelta || m == 0) return target;
        // Going from 0 to 10 along one axis with maxDelta 3 gives 3, 6, 9 and then 10.
        return current + d / m * maxDelta;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
        float sq = normal.SqrMagnitude();
        // A normal shorter than 1e-6 defines no plane, so the vector comes back unchanged.
        if (sq < 1e-12f) return v;
        // Dividing by the squared length lets the normal have other lengths than 1. For v (1,2,3)
        // and normal (0,2,0) the factor is 4 / 4 = 1, leaving (1,0,3).
        return v - normal * (Dot(v, normal) / sq);
    }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector3 from, Vector3 to);

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Compares squared lengths, so 1e-10 here means a distance of 1e-5, the same length below
    // which Normalized gives zero.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
// Lets the scalar stand on the left, which a member operator can't do.
inline Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
