#pragma once

#include "engine/base/Math.h"

// The measurements that the rules' scene and the sky's models share. The camera looks along +z at the plane z = 0,
// in which the helicopters fly.
namespace kb::Rerazadir {

inline constexpr float kViewHalfHeight = 10;
inline constexpr float kSeaTop = -7.0f;         // The spikes' "Limit" ends here,
inline constexpr float kCloudBottom = 7.5f;     // and the storm's begins here.
inline constexpr float kSideLimit = 36;         // Stray shots burst this far out, beyond any screen's wrap lines.
inline constexpr float kSceneryHalfWidth = 40;  // Wider than a 21:9 screen.

inline constexpr float kHeliScale = 1.3f;
// The helicopter's box, nose along -x.
inline constexpr Vec3 kHeliSize{3.0f, 1.75f, 1.5f};  // Within the rotor's and the skids' tips.
inline constexpr float kShotRadius = 0.28f;

}  // namespace kb::Rerazadir
