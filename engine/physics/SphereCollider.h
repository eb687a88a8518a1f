#pragma once
// A sphere collider; the largest axis of the object's scale sizes it.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape ScaledShape(Vector3 lossyScale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
