#pragma once
// Our vectors and rotations as Bullet's and back. Both use the same component order and the
// same rotation sense, so the values pass through unchanged.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

inline btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(Vector3 p, Quaternion q) { return btTransform(toBullet(q), toBullet(p)); }
inline Vector3 fromBullet(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quaternion fromBullet(const btQuaternion& q) { return {float(q.x()), float(q.y()), float(q.z()), float(q.w())}; }

}  // namespace engine
