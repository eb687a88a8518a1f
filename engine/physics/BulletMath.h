#pragma once
// Conversions between the engine's math types and Bullet's. Only the physics
// sources include this; no public header names a Bullet type.
#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"

namespace engine {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quaternion r) {
    return {r.q.x, r.q.y, r.q.z, r.q.w};
}
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine
