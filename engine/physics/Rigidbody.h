#pragma once
// A body the physics step moves by its velocity, with the colliders on its
// object and below. There is no collision response and no gravity: the game
// decides where its bodies may go and pushes them out of walls itself. An
// active and enabled Rigidbody also lets the colliders it carries meet
// triggers.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsIds.h"

namespace engine {

class PhysicsSystem;

class Rigidbody final : public Component {
  public:
    // World units per second.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    // The world's handle while the body is in the world; empty otherwise.
    BodyId id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem;
    Vector3 velocity_;
    PhysicsSystem* system_ = nullptr;
    BodyId id_;
    size_t index_ = 0;
    uint64_t syncedVersion_ = 0;
};

}  // namespace engine
