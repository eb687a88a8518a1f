/*
 * Sizes the sphere by the largest absolute scale axis: radius 0.5 under scale (1, -3, 2) becomes
 * 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

ColliderShape SphereCollider::ScaledShape(Vector3 s) const {
    return ColliderShape::Sphere(radius_ * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}));
}

}  // namespace engine
