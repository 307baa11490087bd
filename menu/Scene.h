#pragma once

#include <vector>

#include "core/GameInfoSO.h"
#include "engine/scene/Scene.h"

namespace kb::MainMenu {

// The launcher for these games, and the GameSettings that outlives it.
void BuildScene(Scene& scene, const std::vector<GameInfoSO>& games);

}  // namespace kb::MainMenu
