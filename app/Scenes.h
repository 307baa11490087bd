#pragma once

#include <vector>

#include "core/GameInfoSO.h"
#include "engine/scene/Scenes.h"

namespace kb::app {

// The description of every game, in the order of their scenes.
std::vector<GameInfoSO> Catalogue();
// The menu, and then the games.
std::vector<SceneEntry> Scenes();

}  // namespace kb::app
