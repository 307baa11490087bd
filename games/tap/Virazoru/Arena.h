#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace kb::Virazoru {

// The pit runs along x, with two fields at each end. Distances are from the middle.
inline constexpr float kPitHalfLength = 16.5f;
inline constexpr float kPitHalfWidth = 9;
inline constexpr float kPitDepth = 2.4f;
inline constexpr float kFieldFrom = 12.2f;  // To the end of the pit.
inline constexpr float kFuseFrom = 9.8f;    // To the field.
inline constexpr float kTankX = 14.4f;
inline constexpr float kWallThickness = 1;
// The floor falls gently from a ridge down the middle to the fields, so that the ball never rests for long.
inline constexpr float kFloorTilt = 3;  // Degrees.
inline const float kRidgeHeight = kFieldFrom * std::tan(Radians(kFloorTilt));

// The tank's model is made at 0.4 under a base that is this large.
inline constexpr float kMeshBaseScale = 4.6f;
inline constexpr float kTankScale = 0.4f;
inline constexpr float kTankRadius = 1.75f;
inline constexpr float kBallRadius = 1.3f;

}  // namespace kb::Virazoru
