#pragma once

#include "engine/scene/Scene.h"

namespace kb::ReriDizi {

// The lanes, between a quay with four stands and a beach.
void AddHarbour(Scene& scene);
// The people in a seat's stand. Their animators answer the bools "Won" and "Lost".
Object& AddFans(Scene& scene, int seat);

}  // namespace kb::ReriDizi
