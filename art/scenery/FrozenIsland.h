#pragma once

#include "engine/scene/Scene.h"

namespace kb::art {

// A rink of ice blocks on an island in a winter lake, with forest to the horizon and falling snow. The floor is flat
// at y = 0, and holds a playfield of this half width and depth (about 20 by 11) around the origin.
// It adds no camera, light or collider.
Object& AddFrozenIsland(Scene& scene, Vec2 halfSize);

}  // namespace kb::art
