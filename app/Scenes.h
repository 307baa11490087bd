#pragma once

#include <vector>

#include "engine/scene/Scenes.h"

namespace kb::app {

// The menu, and then the games.
std::vector<SceneEntry> Scenes();

}  // namespace kb::app
