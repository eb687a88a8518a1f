/*
 * Answers ray and nearest-point queries for one placed sphere, box or capsule. Spheres are solved
 * in world space. For boxes and capsules the query is first turned into local space, where the box
 * is axis-aligned and the capsule runs along Y; the resulting normal or point is then turned back.
 * Rotation keeps lengths, so a distance found locally holds in the world, provided the caller
 * passes a unit direction.
 */
#include "engine/physics/PlacedShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float& Axis(Vector3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
float Axis(const Vector3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Entry distance of a ray into a sphere the ray starts outside of.
bool RaySphere(Vector3 o, Vector3 d, Vector3 centre, float radius, float& t) {
    const Vector3 oc = o - centre;
    const float b = Vector3::Dot(oc, d);
    const float c = Vector3::Dot(oc, oc) - radius * radius;
    // With a unit d the quadratic is t² + 2bt + c = 0. Radius 1 at the origin, o = (-3, 0, 0), d =
    // (1, 0, 0): b = -3, c = 8, disc = 1, so t = 3 - 1 = 2.
    const float disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

// The inverse is taken from the normalized rotation_, so rotation_ must stay declared before
// inverseRotation_: members initialize in declaration order.
PlacedShape::PlacedShape(const ColliderShape& shape, Vector3 position, Quaternion rotation)
    : shape_(shape.Sanitized()),
      position_(position),
      rotation_(glm::normalize(rotation.q)),
      inverseRotation_(Quaternion::Inverse(rotation_)) {}

bool PlacedShape::Raycast(Vector3 origin, Vector3 direction, float maxDistance, ShapeRayHit& hit) const {
    switch (shape_.kind) {
        case ColliderShape::Kind::Sphere: {
            const Vector3 oc = origin - position_;
            if (oc.SqrMagnitude() < shape_.radius * shape_.radius) return false;
            float t = 0;
            if (!RaySphere(origin, direction, position_, shape_.radius, t) || t > maxDistance) return false;
            hit.distance = t;
            hit.normal = (origin + direction * t - position_).Normalized();
            if (hit.normal == Vector3::zero()) hit.normal = -direction;  // a sphere of radius 0
            return true;
        }
        case ColliderShape::Kind::Box:
            return RaycastBox(ToLocal(origin), inverseRotation_ * direction, maxDistance, hit);
        case ColliderShape::Kind::Capsule:
            return RaycastCapsule(ToLocal(origin), inverseRotation_ * direction, maxDistance, hit);
    }
    return false;
}

// Clips the ray against three slabs; it is in the box from the latest entry to the earliest exit.
// Half extents 1, o = (-2.2, -1.8, 0), d = (0.6, 0.8, 0): x spans 2 to 5.33, y spans 1 to 3.5, so
// it enters at 2 through the -X face.
bool PlacedShape::RaycastBox(Vector3 o, Vector3 d, float maxDistance, ShapeRayHit& hit) const {
    const Vector3 h = shape_.halfExtents;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float oi = Axis(o, i), di = Axis(d, i), hi = Axis(h, i);
        if (std::abs(di) < 1e-12f) {
            if (std::abs(oi) > hi) return false;  // parallel to this slab and outside it
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        // Strictly greater, so a ray meeting an edge exactly keeps the normal of the earlier axis.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // tEnter below zero: the origin is inside (or the box lies behind it).
    if (enterAxis < 0 || tEnter < 0 || tEnter > maxDistance) return false;
    Vector3 n;
    Axis(n, enterAxis) = Axis(d, enterAxis) > 0 ? -1.f : 1.f;
    hit.distance = tEnter;
    hit.normal = ToWorldDirection(n);
    return true;
}

bool PlacedShape::RaycastCapsule(Vector3 o, Vector3 d, float maxDistance, ShapeRayHit& hit) const {
    const float r = shape_.radius, hs = shape_.CapsuleHalfSegment();
    const Vector3 onAxis{0, std::clamp(o.y, -hs, hs), 0};
    if ((o - onAxis).SqrMagnitude() < r * r) return false;  // starts inside

    // Stays infinite when no part is met, which a finite maxDistance then rejects.
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestNormal;
    // The straight middle: an infinite cylinder around Y, cut to the segment.
    const float a = d.x * d.x + d.z * d.z;
    if (a > 1e-12f) {
        const float b = o.x * d.x + o.z * d.z;
        const float c = o.x * o.x + o.z * o.z - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0) {
            // Dropping Y leaves a direction shorter than unit length, hence the division by a.
            // Only the near root counts, since the origin is outside the capsule.
            const float t = (-b - std::sqrt(disc)) / a;
            const float y = o.y + d.y * t;
            if (t >= 0 && y >= -hs && y <= hs) {
                best = t;
                bestNormal = Vector3{o.x + d.x * t, 0, o.z + d.z * t}.Normalized();
            }
        }
    }
    // The two caps.
    for (float capY : {-hs, hs}) {
        const Vector3 centre{0, capY, 0};
        float t = 0;
        // Whole spheres are tested, not halves: a ray reaching a sphere's inner half has already
        // entered the capsule elsewhere at a smaller t, so the nearest result is still right.
        if (RaySphere(o, d, centre, r, t) && t < best) {
            best = t;
            bestNormal = (o + d * t - centre).Normalized();
        }
    }
    if (best > maxDistance) return false;
    if (bestNormal == Vector3::zero()) bestNormal = -d;  // a capsule of radius 0
    hit.distance = best;
    hit.normal = ToWorldDirection(bestNormal);
    return true;
}

Vector3 PlacedShape::ClosestPoint(Vector3 point) const {
    switch (shape_.kind) {
        case ColliderShape::Kind::Sphere: {
            const Vector3 d = point - position_;
            const float m = d.Magnitude();
            if (m <= shape_.radius) return point;
            // Scales the offset back to the surface: radius 2 and distance 5 give a factor of 0.4.
            return position_ + d * (shape_.radius / m);
        }
        case ColliderShape::Kind::Box: {
            const Vector3 l = ToLocal(point), h = shape_.halfExtents;
            const Vector3 c{std::clamp(l.x, -h.x, h.x), std::clamp(l.y, -h.y, h.y),
                            std::clamp(l.z, -h.z, h.z)};
            // Clamping changed nothing, so the point is inside; returning it as given avoids
            // rounding from the trip through local space.
            if (c.x == l.x && c.y == l.y && c.z == l.z) return point;
            return position_ + ToWorldDirection(c);
        }
        case ColliderShape::Kind::Capsule: {
            const Vector3 l = ToLocal(point);
            const float hs = shape_.CapsuleHalfSegment();
            const Vector3 onAxis{0, std::clamp(l.y, -hs, hs), 0};
            const Vector3 d = l - onAxis;
            const float m = d.Magnitude();
            if (m <= shape_.radius) return point;
            return position_ + ToWorldDirection(onAxis + d * (shape_.radius / m));
        }
    }
    return point;
}

}  // namespace engine
