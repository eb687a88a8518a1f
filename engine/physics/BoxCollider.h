#pragma once
// A box collider: `size` along the object's own axes, before its scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size) : size_(size) {}

    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    ColliderShape ScaledShape(Vector3 lossyScale) const override;

  private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
