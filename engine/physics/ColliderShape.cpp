/*
 * Builds collision shapes whose sizes are finite and not negative. Each factory fills in the
 * fields of its kind and returns the result through Sanitized.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Mirrored scales give negative sizes, so the sign is dropped: -2 becomes 2. NaN and infinity
// become 0.
float Usable(float size) {
    return std::isfinite(size) ? std::abs(size) : 0.f;
}
}  // namespace

ColliderShape ColliderShape::Box(Vector3 halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.halfExtents = halfExtents;
    return s.Sanitized();
}

ColliderShape ColliderShape::Sphere(float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s.Sanitized();
}

ColliderShape ColliderShape::Capsule(float radius, float height) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.radius = radius;
    s.height = height;
    return s.Sanitized();
}

float ColliderShape::CapsuleHalfSegment() const {
    // Half the distance between the cap centres. Height 2 with radius 0.5 gives 0.5; height 1 with
    // radius 0.8 would give -0.3, so it is held at 0 and the capsule is a sphere.
    return std::max(0.f, height * 0.5f - radius);
}

ColliderShape ColliderShape::Sanitized() const {
    ColliderShape s = *this;
    s.halfExtents = {Usable(halfExtents.x), Usable(halfExtents.y), Usable(halfExtents.z)};
    s.radius = Usable(radius);
    s.height = Usable(height);
    return s;
}

// Compares only the sizes the kind uses, and exactly. Since Sanitized removes NaN, which never
// equals itself, an unchanged shape from a factory compares equal.
bool ColliderShape::operator==(const ColliderShape& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Box:
            return halfExtents.x == o.halfExtents.x && halfExtents.y == o.halfExtents.y &&
                   halfExtents.z == o.halfExtents.z;
        case Kind::Sphere:
            return radius == o.radius;
        case Kind::Capsule:
            return radius == o.radius && height == o.height;
    }
    return false;
}

}  // namespace engine
