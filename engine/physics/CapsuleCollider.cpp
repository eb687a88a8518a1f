/*
 * Sizes a capsule from its object's scale, ignoring signs: the default radius 0.5 and height 2
 * under scale (2, 3, -4) give 2 and 6.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(Vector3 s) const {
    return ColliderShape::Capsule(radius_ * std::max(std::abs(s.x), std::abs(s.z)), height_ * std::abs(s.y));
}

}  // namespace engine
