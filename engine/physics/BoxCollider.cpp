#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    MarkShapeChanged();
}

ColliderShape BoxCollider::ScaledShape(Vector3 s) const {
    return ColliderShape::Box(Vector3::Scale(size_, s) * 0.5f);  // Box() takes sizes as positive
}

}  // namespace engine
