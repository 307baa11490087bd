#pragma once

#include "engine/scene/Scene.h"

namespace kb::Pong {

// The air table, its four goal pockets, and the stands around it. Only for the eye: the table adds its colliders apart.
void AddStadium(Scene& scene);

}  // namespace kb::Pong
