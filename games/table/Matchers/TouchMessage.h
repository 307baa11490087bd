#pragma once

#include "engine/base/Math.h"

namespace kb::Matchers {

// Where no pick has hit since the last release.
inline constexpr Vec3 kNoPoint{999, 999, 999};

// Goes with "OnTouchDown" and "OnTouchExit" to the toy that a finger has taken up.
struct TouchMessage {
    int touchId = 0;
    Vec3 touchPoint = kZero;       // Where the finger's cast met the toy in that frame.
    Vec3 prevStaticPoint = kZero;  // Where the latest pick hit, or kNoPoint.
    Vec3 releasePoint = kZero;     // The screen point, at a depth of 0.
};

// One finger that holds a toy.
struct TouchCarryInfo {
    int touchID = 0;
    bool isCarrying = true;
};

}  // namespace kb::Matchers
