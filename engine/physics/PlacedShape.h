#pragma once
// A collider's shape at its place in the world, with the exact answers the
// queries need: where a ray enters it and which of its points lies nearest to
// a point. Exact, so a ray along a wall gets the wall's own normal even next
// to an edge, and a ray that starts inside the shape never reports it.
#include "engine/math/Quaternion.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

struct ShapeRayHit {
    float distance = 0;
    Vector3 normal;
};

class PlacedShape {
  public:
    PlacedShape() = default;
    PlacedShape(const ColliderShape& shape, Vector3 position, Quaternion rotation);

    const ColliderShape& shape() const { return shape_; }
    Vector3 position() const { return position_; }
    Quaternion rotation() const { return rotation_; }

    // Where a ray from `origin` along the unit vector `direction` first enters
    // the shape within `maxDistance`. False when it misses, and when `origin`
    // lies inside the shape (a ray leaving a shape does not hit it).
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, ShapeRayHit& hit) const;
    // The point of the shape nearest to `point`; `point` itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;

  private:
    bool RaycastBox(Vector3 o, Vector3 d, float maxDistance, ShapeRayHit& hit) const;
    bool RaycastCapsule(Vector3 o, Vector3 d, float maxDistance, ShapeRayHit& hit) const;
    Vector3 ToLocal(Vector3 world) const { return inverseRotation_ * (world - position_); }
    Vector3 ToWorldDirection(Vector3 local) const { return rotation_ * local; }

    ColliderShape shape_;
    Vector3 position_;
    Quaternion rotation_;
    Quaternion inverseRotation_;
};

}  // namespace engine
