#pragma once

#include "engine/base/Math.h"

// The measurements that the rules' scene and the models share.
namespace kb::ZuvurAruroz {

// The top view shows this much of the plane on either side of the middle, up and down; across, as much as the
// screen's shape gives.
inline constexpr float kViewHalfHeight = 9.5f;
inline constexpr float kCameraHeight = 40;
// Below the ships and shots, which all fly at a height of 0.
inline constexpr float kSpaceDepth = -3;

// The ship's model is drawn this much larger than it is built.
inline constexpr float kShipScale = 1.45f;
inline constexpr Vec3 kShipSize = Vec3{1.5f, 0.8f, 1.7f} * kShipScale;  // Wing tip to wing tip, and nose to tail.
inline constexpr float kBulletRadius = 0.26f;
// Ships pass through the limits beyond the wrap lines, which are there for the shots alone.
inline constexpr int kShipLayer = 9;
inline constexpr int kLimitLayer = 10;

inline constexpr float kPickupRadius = 0.45f;  // At a scale of 1; the spawner doubles it.

}  // namespace kb::ZuvurAruroz
