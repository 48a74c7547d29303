#pragma once
// Value conversions between the engine's math types and Bullet's. Quaternions convert
// componentwise: both sides use the same rotation formula, handedness only changes how angles read.
#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"

namespace platform::bt {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q.normalized()), ToBt(p)); }

}  // namespace platform::bt
