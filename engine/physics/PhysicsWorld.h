#pragma once
// The engine's collision world: colliders (box, sphere, capsule) placed in a
// Bullet collision world with a dynamic-tree broadphase, the queries the game
// asks of it, bodies whose velocity moves their colliders each fixed step, and
// the trigger contacts of each step.
//
// Rules every query keeps:
// - A collider on layer L (0..31) answers a query only when bit (1 << L) is set
//   in the query's layer mask.
// - Disabled colliders answer nothing.
// - Triggers answer a query only when the query asks for them, or follows the
//   world's setting and that setting is on. The setting starts off.
// - A ray that starts inside a collider does not hit that collider.
//
// Queries walk Bullet's broadphase tree nearest box first and meet each
// candidate with its exact shape (PlacedShape); trigger contacts use Bullet's
// narrow phase, which knows every pair of shapes.
//
// Bodies have no collision response and no gravity: Step moves each body (and
// the colliders attached to it) by velocity * dt, and the game pushes its own
// bodies out of walls.
//
// Trigger contacts are found once per Step for every pair that holds a trigger
// and in which at least one collider is attached to a body; colliders of one
// body never touch each other. A pair that starts touching reports Enter, then
// Stay every step it still touches, then Exit in the first step it does not.
// Disabling or removing a collider ends its contacts without an Exit.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/TriggerContact.h"
#include "engine/physics/TriggerPairs.h"

class btCollisionObject;
class btCollisionWorld;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
struct btDbvtBroadphase;
class btNullPairCache;

namespace engine {

class TreeWalk;

struct ColliderDesc {
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation;
    int layer = 0;  // 0..31
    bool isTrigger = false;
    bool enabled = true;
    void* userData = nullptr;  // not owned; handed back by userData()
};

class PhysicsWorld {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Rays asked to reach "forever" reach this far (the school is 150 units across).
    static constexpr float kFarthestRay = 100000.f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders. Calls with a stale or empty id do nothing (and read as defaults).
    ColliderId AddCollider(const ColliderDesc& desc);
    void RemoveCollider(ColliderId id);
    bool IsValid(ColliderId id) const;
    void SetPose(ColliderId id, Vector3 position, Quaternion rotation);
    void SetShape(ColliderId id, const ColliderShape& shape);
    void SetLayer(ColliderId id, int layer);
    void SetTrigger(ColliderId id, bool isTrigger);
    void SetEnabled(ColliderId id, bool enabled);
    bool IsEnabled(ColliderId id) const;
    bool IsTrigger(ColliderId id) const;
    int Layer(ColliderId id) const;
    void* UserData(ColliderId id) const;
    // The collider's shape where it is now (default-constructed for a stale id).
    PlacedShape Placement(ColliderId id) const;
    size_t colliderCount() const { return liveColliders_; }

    // Bodies. A body carries the colliders attached to it: moving the body
    // (by Step or SetBodyPosition) moves them by the same amount.
    BodyId AddBody(Vector3 position);
    // Its colliders stay where they are, attached to nothing.
    void RemoveBody(BodyId id);
    bool IsValid(BodyId id) const;
    void SetBodyPosition(BodyId id, Vector3 position);
    Vector3 BodyPosition(BodyId id) const;
    void SetBodyVelocity(BodyId id, Vector3 velocity);
    Vector3 BodyVelocity(BodyId id) const;
    // An empty body id detaches the collider.
    void AttachCollider(ColliderId collider, BodyId body);
    BodyId AttachedBody(ColliderId collider) const;

    // Whether queries that follow the world's setting see triggers; starts off.
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }

    // The nearest collider along the ray within maxDistance (negative: none;
    // infinite: kFarthestRay). `direction` need not be unit length; a zero
    // direction hits nothing.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask, PhysicsHit& hit,
                 QueryTriggers triggers = QueryTriggers::UseWorldSetting) const;
    // Every collider along the ray, nearest first; replaces the contents of `hits`.
    void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                    std::vector<PhysicsHit>& hits,
                    QueryTriggers triggers = QueryTriggers::UseWorldSetting) const;
    // The nearest collider on the segment from `start` to `end`.
    bool Linecast(Vector3 start, Vector3 end, uint32_t layerMask, PhysicsHit& hit,
                  QueryTriggers triggers = QueryTriggers::UseWorldSetting) const;
    // Every collider that overlaps the sphere (touching counts), in id order;
    // replaces the contents of `found`.
    void OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, std::vector<ColliderId>& found,
                       QueryTriggers triggers = QueryTriggers::UseWorldSetting) const;
    // The point of the collider nearest to `point` (`point` itself when it is
    // inside, or when the id is stale). Disabled colliders answer too.
    Vector3 ClosestPoint(ColliderId id, Vector3 point) const;

    // One fixed step: bodies move, then this step's trigger contacts are found.
    void Step(float dt);
    // The contacts found by the last Step: all Enter, then Stay, then Exit,
    // each in pair order.
    const std::vector<TriggerContact>& triggerContacts() const { return contacts_; }

  private:
    struct Collider;
    struct Body;
    struct TriggerQuery;

    Collider* Find(ColliderId id);
    const Collider* Find(ColliderId id) const;
    Body* Find(BodyId id);
    const Body* Find(BodyId id) const;
    const Collider& Of(const btCollisionObject& object) const;
    bool Answers(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
    void Insert(Collider& c);
    void Withdraw(Collider& c);
    void MoveBy(Collider& c, Vector3 delta);
    void RefreshBullet(Collider& c);
    void DetachFromBody(Collider& c);
    void CastRay(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                 QueryTriggers triggers, PhysicsHit* closest, std::vector<PhysicsHit>* all) const;
    void FindTriggerPairs();
    void OptimizeTreeIfCrowded();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btNullPairCache> pairCache_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btCollisionWorld> world_;
    std::unique_ptr<TreeWalk> walk_;

    std::vector<std::unique_ptr<Collider>> colliders_;  // by slot - 1
    std::vector<uint32_t> colliderGenerations_;         // by slot - 1, kept across reuse
    std::vector<uint32_t> freeColliderSlots_;
    size_t liveColliders_ = 0;
    std::vector<Body> bodies_;
    std::vector<uint32_t> freeBodySlots_;
    size_t insertsSinceOptimize_ = 0;
    bool queriesHitTriggers_ = false;

    TriggerPairs pairs_;
    std::vector<TriggerPairs::Pair> touchingNow_;  // scratch for Step
    std::vector<ColliderId> scratchIds_;           // scratch for Step
    std::vector<Collider*> scratchMoving_;         // colliders on bodies, for Step
    std::vector<TriggerContact> contacts_;
};

}  // namespace engine
