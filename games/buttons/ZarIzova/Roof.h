#pragma once

#include "games/common/Game.h"

namespace kb::ZarIzova {

// The measurements that the rules' scene and the models share. The roof is level with y = 0.
inline constexpr float kRoofHalfWidth = 12;  // Along x.
inline constexpr float kRoofHalfDepth = 8;   // Along z.
inline constexpr float kRoofThickness = 1;
inline constexpr float kStartX = 8.5f;  // Each car starts towards its own corner, facing the middle.
inline constexpr float kStartZ = 5;
inline constexpr Vec3 kCarSize{1.45f, 1.35f, 2.4f};

}  // namespace kb::ZarIzova
