#pragma once

#include "games/common/Game.h"

namespace kb::ReriDizi {

// The race runs along +x. At five taps a second it takes 22 s, and the whale adds a few.
inline constexpr float kStartX = -49;
inline constexpr float kFinishX = 55;
// Where boats of that pace are when the whale first comes, and too far out for it to throw one over the line.
inline constexpr float kWhaleX = 23;

inline constexpr float kLaneWidth = 9.5f;
inline constexpr float kCourseWidth = kLaneWidth * kSeatCount;
inline constexpr Vec3 kBoatSize{12, 4, 6};
inline constexpr float kWhaleWidth = 12;

// The first seat's is nearest to the camera.
constexpr float LaneZ(int seat) {
    return (seat + 0.5f) * kLaneWidth - kCourseWidth / 2;
}

}  // namespace kb::ReriDizi
