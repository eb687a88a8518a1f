#pragma once
// Where a ray met a collider of a PhysicsWorld.
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

struct PhysicsHit {
    Vector3 point;
    Vector3 normal;  // unit length, pointing out of the collider, against the ray
    float distance = 0;
    ColliderId collider;
};

}  // namespace engine
