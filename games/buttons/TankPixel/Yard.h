#pragma once

#include "engine/base/Math.h"

// The measurements that the rules' scene and the yard's models share.
namespace kb::TankPixel {

// Crates land in the strip between the two obstacle pieces, and the yard is laid out around that strip.
inline constexpr float kCrateLeft = -3.25f;
inline constexpr float kCrateRight = 2.5f;
inline constexpr float kCrateNear = -5.6f;
inline constexpr float kCrateFar = 6;
inline constexpr Vec3 kCentre{(kCrateLeft + kCrateRight) / 2, 0, (kCrateNear + kCrateFar) / 2};

// Half the yard's inner width and depth, about its centre.
inline constexpr float kHalfWidth = 13;
inline constexpr float kHalfDepth = 7.6f;
inline constexpr float kWallThickness = 1.2f;
inline constexpr float kWallHeight = 1.1f;

// From the centre to each obstacle piece.
inline constexpr float kObstacleOffset = 7.4f;

// The tank's box, at the scale at which it plays.
inline constexpr float kTankScale = 1.1f;
inline constexpr Vec3 kTankSize{1.9f * kTankScale, 1.3f * kTankScale, 2 * kTankScale};
inline constexpr float kBulletRadius = 0.22f;
inline constexpr float kShotHeight = 1.0f;

}  // namespace kb::TankPixel
