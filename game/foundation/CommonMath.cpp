/*
 * Plain vector and number helpers that keep no state. The squared forms skip the root, so their
 * results compare only with squared limits: a reach of 3 is tested as 9.
 */
#include "game/foundation/CommonMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::CommonMath {

using engine::Vector3;

float SquareDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

float SquareLength(Vector3 vector) {
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}

float FloatDistance(float x, float y) {
    return std::fabs(x - y);
}

// The cross product's length is the distance times the length of v, so v need not be a unit
// vector. For p (3,4,0), a at the origin and v (2,0,0) it is 8 / 2 = 4.
float DistanceFromPointToRay(Vector3 p, Vector3 a, Vector3 v) {
    const Vector3 d = p - a;
    if (Vector3::Dot(d, v) < 0) return -1;
    return Vector3::Cross(d, v).Magnitude() / v.Magnitude();
}

float DistanceFromPointToRay(Vector3 p, const engine::Ray& ray) {
    return DistanceFromPointToRay(p, ray.origin, ray.direction);
}

float AngleBetweenRotatedVectorAndXZPlane(Vector3 rotatedVector) {
    const Vector3 flat(rotatedVector.x, 0, rotatedVector.z);
    const double lengths = static_cast<double>(rotatedVector.Magnitude()) * flat.Magnitude();
    if (lengths < 1e-15) return 0;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const double cosine =
        std::clamp(static_cast<double>(Vector3::Dot(rotatedVector, flat)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

Vector3 GetPointOnLine(Vector3 p1, Vector3 p2, float weight) {
    return p1 * (1 - weight) + p2 * weight;
}

int GetFirstDigit(int number) {
    while (number >= 10) number /= 10;
    return number;
}

}  // namespace game::CommonMath
