#pragma once

#include "engine/scene/Scene.h"

namespace kb::ZuduvIriru {

// A fenced patch of tilled earth under the moon, with pumpkins, lanterns and dark woods all round. The ground is flat
// at y = 0, and the fence stands just outside a playfield of this half width and depth around the origin.
void AddPumpkinPatch(Scene& scene, Vec2 halfSize, float fenceMargin);

}  // namespace kb::ZuduvIriru
