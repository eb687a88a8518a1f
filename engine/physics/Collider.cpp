/*
 * Passes a collider's state to the physics system it is registered with. Trigger and static
 * changes go there at once, while a new center only raises the shape-changed flag.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PlacedShape.h"

namespace engine {

void Collider::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    if (system_) system_->world().SetTrigger(id_, isTrigger);
}

void Collider::SetStatic(bool isStatic) {
    if (isStatic_ == isStatic) return;
    // Runs while isStatic_ still holds the old value, so Restow can see both the old kind and the
    // new one.
    if (system_) system_->Restow(*this, isStatic);
    isStatic_ = isStatic;
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    MarkShapeChanged();
}

PlacedShape Collider::Placement() const {
    const Transform& t = transform();
    return PlacedShape(ScaledShape(t.lossyScale()), t.TransformPoint(center_), t.rotation());
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return Placement().ClosestPoint(position);
}

void Collider::OnEnable() {
    PhysicsSystem::Of(Engine::Instance()).Register(*this);
}

void Collider::OnDisable() {
    // system_ is null when the collider is not registered, and then there is nothing to undo.
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
