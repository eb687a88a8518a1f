#pragma once
// Where a ray met a collider of the scene.
#include "engine/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit length, out of the collider, against the ray
    float distance = 0;
    Collider* collider = nullptr;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
