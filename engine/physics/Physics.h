#pragma once
// The physics queries the game asks, against the current engine's scene.
// Layer masks hold one bit per layer (bit L for layer L, -1 for all). A query
// first brings the world up to date with every transform, so it sees what
// the game has moved this frame. Triggers are passed by default (see
// SetQueriesHitTriggers); each query can say otherwise. A ray that starts
// inside a collider does not hit that collider. With no physics in the
// engine yet, every query answers nothing.
#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Whether queries that do not say otherwise see trigger colliders; off
    // unless the game turns it on.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseWorldSetting);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseWorldSetting);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseWorldSetting);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseWorldSetting);

    // Whether anything lies on the segment from `start` to `end`.
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::UseWorldSetting);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::UseWorldSetting);

    // Every collider touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseWorldSetting);
    // The same into `results` (cleared first; its storage is reused); returns the count.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, std::vector<Collider*>& results,
                                     int layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::UseWorldSetting);

    // The point of `collider` nearest to `point`; `point` itself when inside.
    static Vector3 ClosestPoint(Vector3 point, const Collider& collider);

    // Brings the world up to date with every transform now (queries do this themselves).
    static void SyncTransforms();
};

}  // namespace engine
