#pragma once
// The solid a collider occupies, in its own frame: a box centred on the
// origin, a sphere, or a capsule standing along its local Y axis.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

struct ColliderShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                    // sphere and capsule
    float height = 2.f;                     // capsule, end to end, caps included

    static ColliderShape Box(Vector3 halfExtents);
    static ColliderShape Sphere(float radius);
    static ColliderShape Capsule(float radius, float height);

    // Half the length of the capsule's straight middle; zero when the caps
    // alone are taller than `height` (the capsule is then a sphere).
    float CapsuleHalfSegment() const;
    // Sizes made usable: negative sizes count as positive, and anything that
    // is not a finite number as zero.
    ColliderShape Sanitized() const;
    bool operator==(const ColliderShape& other) const;
};

}  // namespace engine
