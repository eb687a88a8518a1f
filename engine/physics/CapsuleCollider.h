#pragma once
// A capsule collider standing along the object's Y axis: `height` end to end
// (caps included), scaled by the object's Y scale; `radius` scaled by the
// larger of its X and Z scales.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height) : radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    ColliderShape ScaledShape(Vector3 lossyScale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.f;
};

}  // namespace engine
