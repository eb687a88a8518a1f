/*
 * Turns the game's static query calls into calls on the current engine's PhysicsWorld, and its
 * handles back into Collider pointers. The ray, line and overlap queries pass through Synced(),
 * which copies pending transform changes before the world is read. Overloads funnel into one
 * implementation per kind of query: lines become rays, and rays end in the Raycast that fills a
 * hit. No state is kept here; it lives in the PhysicsSystem.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// The current physics, up to date with every transform; null when there is none.
PhysicsSystem* Synced() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (physics) physics->SyncTransforms();
    return physics;
}

// The conversion keeps the bit pattern: -1 becomes 0xFFFFFFFF, so all 32 layers pass, and bit 31
// is an ordinary bit rather than a sign.
uint32_t Bits(int layerMask) {
    return static_cast<uint32_t>(layerMask);
}

// The handle must come from this same system's world, and be resolved before its collider is
// removed; afterwards ColliderOf gives null.
RaycastHit ToSceneHit(const PhysicsSystem& physics, const PhysicsHit& h) {
    return {h.point, h.normal, h.distance, physics.ColliderOf(h.collider)};
}

}  // namespace

bool Physics::queriesHitTriggers() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    return physics && physics->world().queriesHitTriggers();
}

// Creates the physics system if the engine has none yet, so a setting made before the first
// collider is kept. The getter creates nothing and answers false instead.
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsSystem::Of(Engine::Instance()).world().SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    // Cleared before any early return, so a miss never leaves the hit of an earlier call in a
    // reused variable.
    hit = {};
    PhysicsSystem* physics = Synced();
    if (!physics) return false;
    PhysicsHit h;
    if (!physics->world().Raycast(origin, direction, maxDistance, Bits(layerMask), h, triggers)) return false;
    hit = ToSceneHit(*physics, h);
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    PhysicsSystem* physics = Synced();
    if (!physics) return out;
    std::vector<PhysicsHit> hits;
    physics->world().RaycastAll(origin, direction, maxDistance, Bits(layerMask), hits, triggers);
    out.reserve(hits.size());
    for (const PhysicsHit& h : hits) out.push_back(ToSceneHit(*physics, h));
    return out;
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggers triggers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggers triggers) {
    // The direction need not have unit length, because the world normalizes it; the length goes in
    // as the reach. From (0,0,0) to (0,0,4) this casts along (0,0,4) with a maximum distance of 4.
    return Raycast(start, end - start, hit, (end - start).Magnitude(), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    OverlapSphereNonAlloc(position, radius, out, layerMask, triggers);
    return out;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggers triggers) {
    // Must come before the call below, which appends, and before the early return, so that without
    // physics the caller gets an empty list along with the 0.
    results.clear();
    PhysicsSystem* physics = Synced();
    if (!physics) return 0;
    physics->OverlapSphere(position, radius, Bits(layerMask), triggers, results);
    return static_cast<int>(results.size());
}

Vector3 Physics::ClosestPoint(Vector3 point, const Collider& collider) {
    return collider.ClosestPoint(point);
}

void Physics::SyncTransforms() {
    Synced();
}

}  // namespace engine
