#pragma once

#include "games/common/Game.h"

namespace kb::Pong {

// The table is square, so that every goal is as wide and as far from the middle as the others.
inline constexpr float kHalf = 11;                // From the middle to each goal line.
inline constexpr float kCorner = 3;               // Each corner block is this square.
inline constexpr float kMouth = kHalf - kCorner;  // Half the width of a goal.
inline constexpr float kPaddleLine = kHalf - 1.6f;
inline constexpr Vec3 kPaddleSize{5.5f, 1.1f, 0.9f};
inline constexpr float kRun = kMouth - kPaddleSize.x / 2;  // Either way from the middle of a goal.
inline constexpr float kBallRadius = 0.75f;
inline constexpr float kBallHeight = 0.8f;  // The ball floats on the air.
inline constexpr float kBumperRadius = 0.9f;
inline constexpr float kBumperSpot = 3.6f;  // Along x and z, about the middle.
inline constexpr float kRimHeight = 1.2f;

// Seats go anticlockwise from the bottom goal, each beside its own corner of the screen.
// The facing is the heading from the goal towards the middle.
inline constexpr PerSeat<float> kFacing{0, -90, 180, 90};

inline Vec3 GoalCentre(int seat, float distance) {
    switch (seat) {
        case 0: return {0, 0, -distance};
        case 1: return {distance, 0, 0};
        case 2: return {0, 0, distance};
        default: return {-distance, 0, 0};
    }
}

}  // namespace kb::Pong
