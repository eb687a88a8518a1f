/*
 * The constructor normalises the direction, so GetPoint's distance is a true length along the ray.
 */
#pragma once
#include "engine/math/Vector.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // kept normalised
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
