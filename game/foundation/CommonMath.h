#pragma once
// Geometry helpers. Distance tests compare SquareDistance with squared tuning
// values instead of taking roots.
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"

namespace game::CommonMath {

float SquareDistance(engine::Vector3 a, engine::Vector3 b);
float SquareLength(engine::Vector3 vector);
float FloatDistance(float x, float y);
// Distance of `p` from the ray from `a` along `v`; -1 when `p` lies behind the start.
float DistanceFromPointToRay(engine::Vector3 p, engine::Vector3 a, engine::Vector3 v);
float DistanceFromPointToRay(engine::Vector3 p, const engine::Ray& ray);
// Degrees (0 to 90) between the vector and its shadow on the floor; 0 for a zero vector.
float AngleBetweenRotatedVectorAndXZPlane(engine::Vector3 rotatedVector);
// p1 * (1 - weight) + p2 * weight, without clamping the weight.
engine::Vector3 GetPointOnLine(engine::Vector3 p1, engine::Vector3 p2, float weight);
// The leading decimal digit; numbers below 10 (negative ones too) come back unchanged.
int GetFirstDigit(int number);

}  // namespace game::CommonMath
