#pragma once
// Rotations. Euler angles are in degrees and follow one convention everywhere:
// a rotation (x, y, z) turns first about Z (roll), then about X (pitch, positive
// looks down), then about Y (yaw, positive turns right), all about world axes.
// So yaw 90 turns the forward axis (0,0,1) into the right axis (1,0,0).
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
    glm::quat q{1, 0, 0, 0};  // w, x, y, z

    Quaternion() = default;
    explicit Quaternion(const glm::quat& g) : q(g) {}

    static Quaternion identity() { return {}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward axis is `forward` and whose up axis leans towards
    // `up` (world up by default). A zero forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion r) { return Quaternion(glm::inverse(r.q)); }

    Vector3 EulerAngles() const;  // each in [0, 360)
    Quaternion operator*(Quaternion o) const { return Quaternion(q * o.q); }
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion& o) const;  // same rotation within a small angle
};

}  // namespace engine
