/*
 * Keeps the velocity in the component and forwards it to the world only while system_ is set;
 * enabling registers the body, disabling unregisters it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (system_) system_->world().SetBodyVelocity(id_, velocity);
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Of(Engine::Instance()).Register(*this);
}

void Rigidbody::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
