#pragma once

// For the physics' source files only: no header may include this.

#include "engine/core/Quaternion.h"

#include <LinearMath/btTransform.h>

namespace Engine {

inline btVector3 ToBullet(Vector3 v) { return {v.X, v.Y, v.Z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.X, q.Y, q.Z, q.W}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline btTransform ToBullet(Vector3 position, const Quaternion& rotation)
{
    return btTransform(ToBullet(rotation), ToBullet(position));
}

} // namespace Engine
