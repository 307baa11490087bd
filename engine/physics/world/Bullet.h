#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/Math.h"

// Bullet's arithmetic is the same in a space of either hand, so nothing is mirrored on the way in or out.
namespace kb::physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace kb::physics
