/*
 * Implements the rotation, angle and colour functions that are too long for the headers. Rotations
 * are computed with glm quaternions and matrices, and degrees are converted to radians on the way
 * in and back on the way out. Degenerate input gets a fixed answer instead of NaN: a zero axis or
 * forward gives the identity, and an angle with a zero vector is 0. Euler and EulerAngles are a
 * pair and must keep the same turning order.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float c = std::clamp(Dot(from, to) / denom, -1.f, 1.f);
    return std::acos(c) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    glm::quat qx = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return Quaternion(glm::normalize(qy * qx * qz));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // Normalized returns zero for an axis shorter than 1e-5, which has no usable direction, so the
    // result is no rotation.
    if (n.SqrMagnitude() == 0) return {};
    return Quaternion(glm::angleAxis(degrees * Mathf::Deg2Rad, glm::vec3(n)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0) return {};
    // The order of the operands sets the handedness: up (0,1,0) crossed with forward (0,0,1) gives
    // right (1,0,0).
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0) {
        // Looking straight along `up`: pick any right axis perpendicular to it.
        r = Vector3::Cross(Vector3::forward(), f).Normalized();
        // Reached when both `up` and the forward direction lie along Z, so that the second cross
        // product vanishes as well.
        if (r.SqrMagnitude() == 0) r = Vector3::right();
    }
    // Needs no normalising, as f and r are already unit length and perpendicular.
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 m{glm::vec3(r), glm::vec3(u), glm::vec3(f)};
    return Quaternion(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return Quaternion(glm::slerp(a.q, b.q, Mathf::Clamp01(t)));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::fabs(glm::dot(a.q, b.q)), 1.f);
    // Treats angles under roughly 0.16 degrees as 0, the same threshold operator== uses.
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero below and lands exactly on the target.
    if (angle == 0) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A limit beyond the remaining angle stops
    // at the target.
    return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Vector3 Quaternion::operator*(Vector3 v) const {
    return Vector3(q * glm::vec3(v));
}

bool Quaternion::operator==(const Quaternion& o) const {
    return std::fabs(glm::dot(q, o.q)) > 1.f - 1e-6f;
}

// fmod keeps the sign, so -90 stays -90 and becomes 270. Values within 1e-4 of 360 become 0, so
// that rounding doesn't show a tiny negative angle as a full turn.
static float Wrap360(float deg) {
    float w = std::fmod(deg, 360.f);
    if (w < 0) w += 360.f;
    if (w >= 360.f - 1e-4f) w = 0;
    return w;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz. Read pitch from the forward axis and
    // yaw and roll from the rest of the basis.
    glm::mat3 m = glm::mat3_cast(q);
    // Columns are the rotated axes: m[0] right, m[1] up, m[2] forward.
    float sx = -m[2][1];  // forward.y = -sin(pitch)
    sx = std::clamp(sx, -1.f, 1.f);
    float pitch = std::asin(sx);
    float yaw, roll;
    // Within about 0.8 degrees of straight up or down, the terms used for yaw and roll shrink
    // towards zero and their atan2 becomes unreliable.
    if (std::fabs(sx) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all turning into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        // Only the combined turn can be recovered here: Euler(90, 30, 10) reads back as (90, 20,
        // 0), the same rotation.
        roll = 0;
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float ch[4] = {0, 0, 0, 1};
    // Seven characters give three pairs and leave alpha at 1; nine give four.
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        int v = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[1 + i * 2 + k])));
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            // "80" becomes 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
            v = v * 16 + d;
        }
        ch[i] = v / 255.f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::optional<Color> Color::FromName(std::string_view name) {
    struct Named {
        const char* name;
        Color c;
    };
    // These values differ from the Color constants of the same name in places: "green" is half
    // bright here and "lime" is the full green.
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"pink", {1, 0.753f, 0.796f, 1}},
    };
    std::string lower(name);
    // Lowercasing makes "Red" match. The cast matters because tolower is undefined for negative
    // char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : kNames)
        if (lower == n.name) return n.c;
    return std::nullopt;
}

}  // namespace engine
