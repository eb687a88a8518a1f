#pragma once
// The engine's physics: the world of the current engine, kept in step with the
// Collider and Rigidbody components of the scene.
//
// Before every fixed step and before every query, colliders and bodies whose
// transform (or layer, size, centre) changed since they were last seen are
// brought up to date; colliders marked static only before the fixed step. The fixed step (after the
// FixedUpdate hooks, before the after-physics callbacks) moves each body by its velocity, writes the new
// position back into its transform, then hands this step's trigger contacts to
// the components of both objects: OnTriggerEnter, OnTriggerStay, OnTriggerExit
// with the other object's collider. A contact whose collider left the world
// during the hand-out (disabled, deactivated) is not delivered any more.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

class PhysicsSystem : public EngineSystem {
  public:
    // The engine's physics, created on first use.
    static PhysicsSystem& Of(Engine& engine);
    // The current engine's physics, or null when there is none yet.
    static PhysicsSystem* Current();

    PhysicsWorld& world() { return world_; }
    // The component behind a world collider, or null.
    Collider* ColliderOf(ColliderId id) const;
    // Brings the world up to date with every transform but those of static
    // colliders (the fixed step checks those).
    void SyncTransforms();
    // The colliders the world's OverlapSphere finds, appended to `out`.
    void OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, QueryTriggers triggers,
                       std::vector<Collider*>& out);

    void FixedStep(float dt) override;

  private:
    friend class Collider;
    friend class Rigidbody;
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Restow(Collider& c, bool isStatic);
    void Unlist(Collider& c);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    bool Sync(Collider& c);
    void SyncStatics();
    std::vector<Collider*>& ListOf(const Collider& c);
    void Attach(Collider& c);
    void Deliver(const TriggerContact& contact);

    PhysicsWorld world_;
    std::vector<Collider*> colliders_;  // checked before every query
    std::vector<Collider*> statics_;    // checked before every fixed step
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> scratchColliders_;
    std::vector<ColliderId> scratchIds_;
};

}  // namespace engine
