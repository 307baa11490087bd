#pragma once

#include "engine/scene/Object.h"

namespace kb::art {

// Fills the parent with the bay's sky, its drifting clouds and rolling waves: behind the menu and the loading bar.
void AddSeaside(Object& parent);

}  // namespace kb::art
