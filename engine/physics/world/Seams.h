#pragma once

#include <vector>

#include "engine/physics/world/Pair.h"

namespace kb::physics {

// Where two floor tiles or two lengths of wall meet, the edge of the next would trip whatever slides along them.
// Marks the pairs whose fixed side lies wholly behind a surface that the moving side already leans on.
void SmoothSeams(const std::vector<Pair*>& pairs);

// The same within one mesh: whether the point is a triangle's edge in the plane of the pair's deepest point.
bool IsMeshSeam(const Pair& pair, const btManifoldPoint& point);

}  // namespace kb::physics
