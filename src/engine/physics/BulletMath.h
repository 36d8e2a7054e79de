#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

// Conversions to and from Bullet's types, for this folder's sources only. Bullet's arithmetic does not
// depend on handedness, so no axis is flipped.

namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace engine
