/*
 * Stores colliders and bodies in reusable slots and answers rays, overlaps and trigger contacts
 * about them. Bullet supplies the tree of bounding boxes and the contact tests for triggers; rays
 * and sphere overlaps take candidates from the tree and are decided by PlacedShape. Bodies have no
 * forces or collision response: they move by velocity and carry their attached colliders along. A
 * step moves bodies first, then rebuilds the tree if needed, then looks for trigger pairs, so
 * contacts reflect the new positions. Methods resolve handles through Find, and a stale handle
 * leads to no change or a default answer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/TreeWalk.h"

namespace engine {

// The placed shape is what rays and overlaps are measured against; the Bullet shape and object
// mirror it and must be updated with it. The object points at the shape without owning it, so the
// shape is declared first and destroyed last.
struct PhysicsWorld::Collider {
    ColliderId id;
    PlacedShape placed;
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    void* userData = nullptr;
    BodyId body;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

// Stays in its slot after removal, with live set to false, so that the generation can go on
// counting. The collider list and each collider's body field are two ends of one link and change
// together.
struct PhysicsWorld::Body {
    BodyId id;
    bool live = false;
    Vector3 position;
    Vector3 velocity;
    std::vector<ColliderId> colliders;
};

namespace {

// Bullet keeps a few pooled blocks for the contact tests; one test runs at a
// time here, so small pools are plenty.
constexpr int kBulletPoolSize = 256;

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBullet(s.halfExtents));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Capsule:
            // Bullet's capsule height is the distance between the cap centres, not the full
            // height. With radius 0.5 and height 2, the half segment is 0.5 and Bullet is given 1.
            return std::make_unique<btCapsuleShape>(s.radius, 2 * s.CapsuleHalfSegment());
    }
    // Reached only by a kind outside the enum; a sphere of radius zero keeps the result from being
    // null.
    return std::make_unique<btSphereShape>(0.f);
}

// Wraps the layer into 0 to 31 so the shift stays defined: layer 33 becomes 1 and gives the value
// 2.
int FilterBit(int layer) {
    return static_cast<int>(1u << (layer & 31));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kBulletPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kBulletPoolSize;
    // The order of creation matters: the dispatcher takes the configuration, the broadphase takes
    // the pair cache, and the world takes all but the cache, each as a plain pointer.
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    // Nothing here asks the broadphase for overlapping pairs (triggers run
    // their own contact tests), so it keeps none and never pairs on a move.
    pairCache_ = std::make_unique<btNullPairCache>();
    broadphase_ = std::make_unique<btDbvtBroadphase>(pairCache_.get());
    // With this set, creating or moving a box does not start a search for overlapping pairs.
    broadphase_->m_deferedcollide = true;
    world_ = std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get());
    // Boxes are kept current one at a time by RefreshBullet and Insert.
    world_->setForceUpdateAllAabbs(false);
    walk_ = std::make_unique<TreeWalk>(*broadphase_);
}

// Bullet's world holds plain pointers to the objects, so they are taken out before their owners
// free them. Disabled colliders were already withdrawn.
PhysicsWorld::~PhysicsWorld() {
    for (auto& c : colliders_)
        if (c && c->enabled) world_->removeCollisionObject(c->object.get());
}

// ---- colliders ---------------------------------------------------------

PhysicsWorld::Collider* PhysicsWorld::Find(ColliderId id) {
    // Slots count from 1, so slot 0 is rejected before the subtraction. Comparing the whole id
    // below also checks the generation, which turns away handles to an earlier occupant of the
    // slot.
    if (id.slot == 0 || id.slot > colliders_.size()) return nullptr;
    Collider* c = colliders_[id.slot - 1].get();
    return c && c->id == id ? c : nullptr;
}

const PhysicsWorld::Collider* PhysicsWorld::Find(ColliderId id) const {
    return const_cast<PhysicsWorld*>(this)->Find(id);
}

// Reuses a freed slot when there is one and raises its generation. If slot 3 was freed at
// generation 1, the next collider there is {3, 2}, and the old handle {3, 1} no longer matches in
// Find.
ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) {
    uint32_t slot;
    uint32_t generation = 1;
    if (!freeColliderSlots_.empty()) {
        slot = freeColliderSlots_.back();
        freeColliderSlots_.pop_back();
        generation = colliderGenerations_[slot - 1] + 1;
    } else {
        colliders_.emplace_back();
        // Kept as long as colliders_, and outside the collider itself, so the count survives when
        // the collider is freed.
        colliderGenerations_.push_back(0);
        slot = static_cast<uint32_t>(colliders_.size());
    }
    colliderGenerations_[slot - 1] = generation;
    auto c = std::make_unique<Collider>();
    c->id = {slot, generation};
    c->placed = PlacedShape(desc.shape, desc.position, desc.rotation);
    c->layer = desc.layer & 31;
    c->trigger = desc.isTrigger;
    c->enabled = desc.enabled;
    c->userData = desc.userData;
    // Built from the placed shape rather than the description, so Bullet and the exact tests work
    // with the same sizes.
    c->shape = MakeBulletShape(c->placed.shape());
    c->object = std::make_unique<btCollisionObject>();
    c->object->setCollisionShape(c->shape.get());
    // The zero-based slot is the way back from a Bullet object to its collider; Of depends on it.
    c->object->setUserIndex(static_cast<int>(slot - 1));
    c->object->setWorldTransform(ToBullet(c->placed.position(), c->placed.rotation()));
    // The reference stays good after the move below, which hands over the pointer and leaves the
    // collider where it is.
    Collider& added = *c;
    colliders_[slot - 1] = std::move(c);
    ++liveColliders_;
    if (added.enabled) Insert(added);
    return added.id;
}

// Every link to the collider is cut before it is freed: Bullet's plain pointer, the remembered
// trigger pairs and the entry in its body's list. The slot becomes reusable only after that.
void PhysicsWorld::RemoveCollider(ColliderId id) {
    Collider* c = Find(id);
    if (!c) return;
    if (c->enabled) Withdraw(*c);
    pairs_.Forget(id);
    DetachFromBody(*c);
    colliders_[id.slot - 1].reset();
    freeColliderSlots_.push_back(id.slot);
    --liveColliders_;
}

bool PhysicsWorld::IsValid(ColliderId id) const {
    return Find(id) != nullptr;
}

void PhysicsWorld::Insert(Collider& c) {
    // The group holds the layer's bit and the mask accepts every group. Query masks are applied in
    // Answers, not by Bullet. The count that follows tells OptimizeTreeIfCrowded how much the tree
    // has been added to.
    world_->addCollisionObject(c.object.get(), FilterBit(c.layer), -1);
    ++insertsSinceOptimize_;
}

void PhysicsWorld::Withdraw(Collider& c) {
    world_->removeCollisionObject(c.object.get());
}

// To be called after every change of the placed pose. A disabled collider has no box in the tree,
// so only its transform is updated; Insert works out the box from that transform later.
void PhysicsWorld::RefreshBullet(Collider& c) {
    c.object->setWorldTransform(ToBullet(c.placed.position(), c.placed.rotation()));
    // A moved leaf only goes back into the tree when it leaves its padded box.
    if (c.enabled) world_->updateSingleAabb(c.object.get());
}

void PhysicsWorld::SetPose(ColliderId id, Vector3 position, Quaternion rotation) {
    Collider* c = Find(id);
    if (!c) return;
    c->placed = PlacedShape(c->placed.shape(), position, rotation);
    RefreshBullet(*c);
}

// Shifts without turning, unlike SetPose, which sets the whole pose. Bodies use it to carry their
// colliders.
void PhysicsWorld::MoveBy(Collider& c, Vector3 delta) {
    c.placed = PlacedShape(c.placed.shape(), c.placed.position() + delta, c.placed.rotation());
    RefreshBullet(c);
}

void PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    Collider* c = Find(id);
    // PhysicsSystem::Sync passes the shape on every move, so this test spares an unchanged
    // collider from leaving and re-entering the tree. Sizes are compared sanitized: a radius of
    // -0.5 equals a stored 0.5.
    if (!c || c->placed.shape() == shape.Sanitized()) return;
    // Out of Bullet's world while the shape is swapped, because assigning the new shape frees the
    // one the object points to. Insert then computes the box from the new shape.
    if (c->enabled) Withdraw(*c);
    c->placed = PlacedShape(shape, c->placed.position(), c->placed.rotation());
    c->shape = MakeBulletShape(c->placed.shape());
    c->object->setCollisionShape(c->shape.get());
    if (c->enabled) Insert(*c);
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    Collider* c = Find(id);
    if (!c) return;
    c->layer = layer & 31;
    // Changes the group in place instead of inserting again. A disabled collider has no broadphase
    // handle to change and gets its group from Insert.
    if (c->enabled) c->object->getBroadphaseHandle()->m_collisionFilterGroup = FilterBit(c->layer);
}

void PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
    Collider* c = Find(id);
    if (!c || c->trigger == isTrigger) return;
    c->trigger = isTrigger;
    // Pairs remembered under the old role no longer apply, so the next step starts afresh for this
    // collider.
    pairs_.Forget(id);
}

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    Collider* c = Find(id);
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    if (enabled) {
        Insert(*c);
    } else {
        Withdraw(*c);
        pairs_.Forget(id);
    }
}

bool PhysicsWorld::IsEnabled(ColliderId id) const {
    const Collider* c = Find(id);
    return c && c->enabled;
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const Collider* c = Find(id);
    return c && c->trigger;
}

int PhysicsWorld::Layer(ColliderId id) const {
    const Collider* c = Find(id);
    return c ? c->layer : 0;
}

void* PhysicsWorld::UserData(ColliderId id) const {
    const Collider* c = Find(id);
    return c ? c->userData : nullptr;
}

PlacedShape PhysicsWorld::Placement(ColliderId id) const {
    const Collider* c = Find(id);
    return c ? c->placed : PlacedShape();
}

// ---- bodies ------------------------------------------------------------

PhysicsWorld::Body* PhysicsWorld::Find(BodyId id) {
    if (id.slot == 0 || id.slot > bodies_.size()) return nullptr;
    Body& b = bodies_[id.slot - 1];
    // The id alone is not enough: a removed body keeps it until the slot is used again, so live
    // has to be checked too.
    return b.live && b.id == id ? &b : nullptr;
}

const PhysicsWorld::Body* PhysicsWorld::Find(BodyId id) const {
    return const_cast<PhysicsWorld*>(this)->Find(id);
}

// May grow the vector and move every body, so a Body pointer or reference must not be kept across
// this call.
BodyId PhysicsWorld::AddBody(Vector3 position) {
    uint32_t slot;
    if (!freeBodySlots_.empty()) {
        slot = freeBodySlots_.back();
        freeBodySlots_.pop_back();
    } else {
        bodies_.emplace_back();
        slot = static_cast<uint32_t>(bodies_.size());
    }
    Body& b = bodies_[slot - 1];
    // A new slot starts from generation 0, so its first body gets 1; a reused slot continues from
    // its last body.
    b.id = {slot, b.id.generation + 1};
    b.live = true;
    b.position = position;
    b.velocity = {};
    b.colliders.clear();
    return b.id;
}

void PhysicsWorld::RemoveBody(BodyId id) {
    Body* b = Find(id);
    if (!b) return;
    // Carried colliders stay in the world where they are and merely lose their body.
    for (ColliderId cid : b->colliders)
        if (Collider* c = Find(cid)) c->body = {};
    b->colliders.clear();
    b->live = false;
    freeBodySlots_.push_back(id.slot);
}

bool PhysicsWorld::IsValid(BodyId id) const {
    return Find(id) != nullptr;
}

void PhysicsWorld::SetBodyPosition(BodyId id, Vector3 position) {
    Body* b = Find(id);
    if (!b) return;
    // Colliders move by the difference, which keeps their offsets. If the body goes from x = 2 to
    // x = 5, a collider at x = 3 ends at 6.
    const Vector3 delta = position - b->position;
    b->position = position;
    for (ColliderId cid : b->colliders)
        if (Collider* c = Find(cid)) MoveBy(*c, delta);
}

Vector3 PhysicsWorld::BodyPosition(BodyId id) const {
    const Body* b = Find(id);
    return b ? b->position : Vector3{};
}

void PhysicsWorld::SetBodyVelocity(BodyId id, Vector3 velocity) {
    if (Body* b = Find(id)) b->velocity = velocity;
}

Vector3 PhysicsWorld::BodyVelocity(BodyId id) const {
    const Body* b = Find(id);
    return b ? b->velocity : Vector3{};
}

void PhysicsWorld::DetachFromBody(Collider& c) {
    // An empty or stale body handle finds nothing, so detaching an unattached collider does no
    // harm.
    if (Body* b = Find(c.body)) std::erase(b->colliders, c.id);
    c.body = {};
}

void PhysicsWorld::AttachCollider(ColliderId collider, BodyId body) {
    Collider* c = Find(collider);
    // Attaching to the same body again is a no-op, which keeps its remembered trigger pairs.
    // PhysicsSystem may ask for this repeatedly.
    if (!c || c->body == body) return;
    DetachFromBody(*c);
    // When the handle names no live body, the collider simply remains detached.
    if (Body* b = Find(body)) {
        c->body = body;
        b->colliders.push_back(collider);
    }
    // Whether a pair may touch depends on the bodies; let the next step decide afresh.
    pairs_.Forget(collider);
}

BodyId PhysicsWorld::AttachedBody(ColliderId collider) const {
    const Collider* c = Find(collider);
    return c ? c->body : BodyId{};
}

// ---- step --------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is caught along with negative values. With dt at zero
    // nothing moves, but trigger pairs are still looked for.
    if (!(dt > 0)) dt = 0;
    for (Body& b : bodies_) {
        if (!b.live || b.velocity == Vector3::zero()) continue;
        const Vector3 delta = b.velocity * dt;
        b.position += delta;
        for (ColliderId cid : b.colliders)
            if (Collider* c = Find(cid)) MoveBy(*c, delta);
    }
    OptimizeTreeIfCrowded();
    FindTriggerPairs();
}

// Needs at least 64 inserts and at least half the number of live colliders: with 100 live it runs
// after 64, with 1000 live after 500. Re-enabling a collider or changing its shape counts as an
// insert as well.
void PhysicsWorld::OptimizeTreeIfCrowded() {
    // Leaves inserted one by one make a lopsided tree; after a level load (or
    // after many colliders came and went) rebuild it once, top down.
    if (insertsSinceOptimize_ < 64 || insertsSinceOptimize_ * 2 < liveColliders_) return;
    broadphase_->optimize();
    insertsSinceOptimize_ = 0;
}

// ---- queries -----------------------------------------------------------

bool PhysicsWorld::Answers(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const {
    // The stored layer is already within 0 to 31, so the shift is defined. A mask of 0 matches no
    // collider.
    if (!c.enabled || (layerMask & (1u << c.layer)) == 0) return false;
    if (!c.trigger) return true;
    return triggers == QueryTriggers::Hit ||
           (triggers == QueryTriggers::UseWorldSetting && queriesHitTriggers_);
}

const PhysicsWorld::Collider& PhysicsWorld::Of(const btCollisionObject& object) const {
    // Valid only for objects made by AddCollider whose slot is still occupied, since neither is
    // checked here.
    return *colliders_[static_cast<size_t>(object.getUserIndex())];
}

// Serves both kinds of ray query: with closest set the search narrows as hits are found, with all
// set every hit is kept in the order the tree yields it.
void PhysicsWorld::CastRay(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                           QueryTriggers triggers, PhysicsHit* closest, std::vector<PhysicsHit>* all) const {
    const Vector3 unit = direction.Normalized();
    // A direction that normalizes to zero gives no line to follow. The negated comparison also
    // turns away a NaN distance, while a distance of 0 is allowed.
    if (unit == Vector3::zero() || !(maxDistance >= 0)) return;
    bool found = false;
    // The limit replaces the default infinite distance with kFarthestRay.
    walk_->Ray(origin, unit, std::min(maxDistance, kFarthestRay),
               [&](const btCollisionObject& object, float& reach) {
                   const Collider& c = Of(object);
                   ShapeRayHit h;
                   // The tree only reports colliders whose boxes the ray may cross; the placed
                   // shape decides whether it is really hit within the current reach.
                   if (!Answers(c, layerMask, triggers) || !c.placed.Raycast(origin, unit, reach, h)) return;
                   const PhysicsHit hit{origin + unit * h.distance, h.normal, h.distance, c.id};
                   if (all) all->push_back(hit);
                   // On equal distances the lower id takes the place, so the choice does not rest
                   // on which was visited first. The found flag matters because a cleared hit has
                   // distance 0, which no real hit could beat.
                   if (closest && (!found || h.distance < closest->distance ||
                                   (h.distance == closest->distance && c.id < closest->collider))) {
                       *closest = hit;
                       found = true;
                       reach = h.distance;  // nothing farther can be the nearest any more
                   }
               });
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                           PhysicsHit& hit, QueryTriggers triggers) const {
    // A cleared hit has collider slot 0, so the handle tells afterwards whether CastRay found
    // something.
    hit = {};
    CastRay(origin, direction, maxDistance, layerMask, triggers, &hit, nullptr);
    return static_cast<bool>(hit.collider);
}

void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                              std::vector<PhysicsHit>& hits, QueryTriggers triggers) const {
    hits.clear();
    CastRay(origin, direction, maxDistance, layerMask, triggers, nullptr, &hits);
    // The id breaks ties, giving hits at equal distance a fixed order.
    std::sort(hits.begin(), hits.end(), [](const PhysicsHit& a, const PhysicsHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
    });
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, uint32_t layerMask, PhysicsHit& hit,
                            QueryTriggers triggers) const {
    return Raycast(start, end - start, (end - start).Magnitude(), layerMask, hit, triggers);
}

// Collects the colliders Bullet's narrow phase finds touching a trigger.
struct PhysicsWorld::TriggerQuery : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld& world;
    const Collider& trigger;
    std::vector<ColliderId>& found;

    // Holds references only, so the world, the trigger and the list must outlive the query.
    TriggerQuery(const PhysicsWorld& w, const Collider& t, std::vector<ColliderId>& out)
        : world(w), trigger(t), found(out) {}

    // Replaces Bullet's own group and mask test, so layers have no say in trigger contacts.
    // contactTest asks this for each candidate; contactPairTest does not, and there
    // FindTriggerPairs keeps the rule through its choice of colliders.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& other = world.Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // A trigger meets any collider, as long as something in the pair
        // moves as a body; a body's own colliders never meet each other.
        if (!trigger.body && !other.body) return false;
        return trigger.body != other.body;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports near misses within its contact margin.
        if (point.getDistance() > 0) return 0;
        // The trigger may be passed as either object, so the other one is picked by comparing
        // pointers.
        const btCollisionObject* other = a->getCollisionObject() == trigger.object.get()
                                             ? b->getCollisionObject()
                                             : a->getCollisionObject();
        const ColliderId id = world.Of(*other).id;
        // A touching pair can report several points in a row; comparing with the last entry keeps
        // one id for them.
        if (found.empty() || found.back() != id) found.push_back(id);
        return 0;
    }
};

void PhysicsWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask,
                                 std::vector<ColliderId>& found, QueryTriggers triggers) const {
    found.clear();
    // NaN, negative and infinite radii find nothing. A radius of 0 is allowed and finds colliders
    // that contain or touch the point.
    if (!(radius >= 0) || !std::isfinite(radius)) return;
    const Vector3 reach{radius, radius, radius};
    // The box around the sphere only narrows the candidates. For radius 1, a collider whose
    // closest point is (0.9, 0.9, 0) from the centre lies in the box, but its squared distance of
    // 1.62 exceeds 1, so it is left out.
    walk_->Box(centre - reach, centre + reach, [&](const btCollisionObject& object) {
        const Collider& c = Of(object);
        if (!Answers(c, layerMask, triggers)) return;
        // Exact, and the same answer ClosestPoint gives: touching counts.
        if ((c.placed.ClosestPoint(centre) - centre).SqrMagnitude() <= radius * radius) found.push_back(c.id);
    });
    // Ordered by id so the result does not depend on the shape of the tree.
    std::sort(found.begin(), found.end());
}

Vector3 PhysicsWorld::ClosestPoint(ColliderId id, Vector3 point) const {
    const Collider* c = Find(id);
    // A stale handle returns the point itself, the same answer as for a point inside a collider.
    return c ? c->placed.ClosestPoint(point) : point;
}

void PhysicsWorld::FindTriggerPairs() {
    touchingNow_.clear();
    // A pair only counts with a body on one side, and bodies are few (the
    // player, the walkers): a trigger without a body is tested against the
    // bodies' colliders whose boxes overlap it, not against the whole school.
    scratchMoving_.clear();
    for (auto& c : colliders_)
        if (c && c->enabled && c->body) scratchMoving_.push_back(c.get());
    for (auto& c : colliders_) {
        if (!c || !c->enabled || !c->trigger) continue;
        scratchIds_.clear();
        TriggerQuery query(*this, *c, scratchIds_);
        if (c->body) {
            // A trigger with a body may meet any collider, moving or not, so it is tested through
            // the tree.
            world_->contactTest(c->object.get(), query);
        } else {
            btVector3 triggerMin, triggerMax;
            // Computed from the shape and the current transform, not read from the tree, whose
            // boxes may be padded. The cheap overlap test below then spares most distant pairs the
            // contact test.
            c->object->getCollisionShape()->getAabb(c->object->getWorldTransform(), triggerMin, triggerMax);
            for (Collider* moving : scratchMoving_) {
                btVector3 movingMin, movingMax;
                moving->object->getCollisionShape()->getAabb(moving->object->getWorldTransform(), movingMin,
                                                             movingMax);
                if (TestAabbAgainstAabb2(triggerMin, triggerMax, movingMin, movingMax))
                    world_->contactPairTest(c->object.get(), moving->object.get(), query);
            }
        }
        // Two triggers touching each other can be found once from either side, so the same two
        // colliders may be listed twice.
        for (ColliderId other : scratchIds_) touchingNow_.push_back(TriggerPairs::Of(c->id, other));
    }
    // Runs even when nothing touches, so that pairs from the previous step can be seen to have
    // ended.
    pairs_.Update(touchingNow_, contacts_);
}

}  // namespace engine
